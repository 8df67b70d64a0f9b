#pragma once

#include "INFSetDlg.h"
#include "InfoLayout.h"
#include "IniSection.h"
#include "PopupTools.h"
#include "drawing/DrawKit.h"
#include "qvnrun/Exports.h"

#include <array>

struct InfColors
{
    COLORREF background;
    COLORREF value;
    COLORREF label;
    /// Of the colour classes '2' to '5'.
    std::array<COLORREF, 4> accents;
    COLORREF frame;

    /// Theme 0 is the dark one, any other the light one.
    static const InfColors& OfTheme(int theme);
    COLORREF OfClass(char colourClass) const;
};

/// A look and a place of the caller's own choosing.
struct InfConfig
{
    int designWidth;
    int trans;
    COLORREF background;
    COLORREF value;
    CPoint position;
};

/// A borderless, translucent window that shows the rows of an info file under a title. Under the mouse it is opaque,
/// and shows icons to close, lock and configure it.
class CINFDlg : public CDialog
{
public:
    static constexpr int kMinAlpha = 55;
    static constexpr int kOpaque = 255;

    /// `keptPosition` is where the user last dragged a popup of this slot, (0, 0) for nowhere; it outlives the popup.
    /// `onWindowGone` may delete the popup.
    CINFDlg(int slot, CPoint& keptPosition, std::function<void(const CINFDlg&)> onWindowGone);

    /// The window starts hidden.
    bool Create();

    /// Shows with the next content.
    void SetTitle(const CString& title) { m_title = title; }
    /// False, leaving the popup blank, when the text is no info file.
    bool LoadContent(std::string_view text);
    /// The header alone, in a window that keeps its height.
    void ResetContent();
    void SetTheme(int theme);
    void SetConfig(const InfConfig& config);
    /// Does not activate the window.
    void ShowAtSavedPos();

    int GetCfg(InfCfgItem item) const;
    void SetTrans(int alpha);
    void SetSlow(bool slow);
    void SetShow(bool show) { m_show = show; }
    void SaveCfg();

    /// The key under which the host filled the popup.
    std::uint64_t ownerKey = 0;

protected:
    const MessageMap& GetMessageMap() const override;
    BOOL OnInitDialog() override;
    /// Enter must not hide the popup without the host's knowledge.
    void OnOK() override {}
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    /// From the top.
    enum Icon
    {
        kCloseIcon,
        kLockIcon,
        kSettingsIcon,
    };

    void OnDestroy();
    LRESULT OnScaleChanged(WPARAM wParam, LPARAM);
    void LoadCfg();
    void ApplyDpi(int dpi);
    void Refill(std::vector<InfoRow> rows, bool keepHeight);
    void Relayout();
    CPoint PlaceFor(CSize size) const;
    bool HasKeptPosition() const { return m_keptPosition != CPoint() && !m_drag; }

    // INFDlgInput.cpp
    void OnMouseMove(UINT, CPoint point);
    void OnMouseLeave();
    void OnLButtonDown(UINT, CPoint point);
    void OnLButtonUp(UINT, CPoint point);
    void OnCaptureChanged() { m_drag.End(); }
    void OnSetFocus(HWND);
    void OnTimer(UINT_PTR id);
    std::optional<Icon> IconAt(CPoint point) const;
    CString TipTextAt(CPoint point) const;
    void OpenSettings();
    void SetAlpha(int alpha);
    void StartFade();
    void StopFade();

    // INFDlgPaint.cpp
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();
    void DrawIcons(CDC& dc) const;
    void DrawEntry(CDC& dc, const InfoEntry& entry) const;

    CPoint& m_keptPosition;
    std::function<void(const CINFDlg&)> m_onWindowGone;
    CDrawTip m_tip;
    DrawKit m_kit;
    CFont m_font;
    WindowPtr<CINFSetDlg> m_settingsDialog;

    CString m_title;
    /// Empty while the popup is blank, without even a header.
    std::optional<std::vector<InfoRow>> m_rows;
    InfoMetrics m_metrics;
    InfoLayout m_layout;
    bool m_keepHeight = true;
    bool m_placed = false;
    InfColors m_colors = InfColors::OfTheme(0);
    int m_theme = 0;

    IniSection m_section;
    /// The alpha while the mouse is elsewhere.
    int m_trans = kOpaque;
    bool m_transUnsaved = false;
    bool m_slow = false;
    /// Only kept for the host.
    bool m_show = true;

    int m_alpha = kOpaque;
    int m_fadeTick = 0;
    WindowDrag m_drag;
    bool m_mouseOutside = true;
    bool m_locked = false;
    bool m_settingsJustOpened = false;
    bool m_handFocusBack = true;
};
