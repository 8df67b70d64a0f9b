#pragma once

#include "DisplayScale.h"
#include "drawing/DrawKit.h"
#include "framework/Wnd.h"
#include "toolbar/UCMessages.h"
#include "toolbar/UCPalette.h"

/// The base of the self-drawn toolbar controls. A control starts dark, and takes the DPI of an owner that is a unit.
///
/// The owner may destroy or delete a control at any time, also while it handles that control's notification.
class UCCtrl : public CWnd
{
public:
    bool CreateCtrl(UINT id, const CWnd* owner, const RECT& rc);

    /// Changes the font and the inner layout; the owner moves the window. 0 stands for 96.
    virtual void SetDpi(int dpi);
    int GetDpi() const { return m_nDpi; }
    int Scale(int value) const { return ScaleByDpi(kDesignDpi, m_nDpi, value); }

    virtual void SetDark(bool dark);
    /// Holds until the next `SetDark`.
    void SetBackColor(COLORREF colour);
    /// Whether the control is meant to stand on its owner's background rather than look like a field.
    virtual bool BlendsIn() const { return false; }

protected:
    UCCtrl() = default;

    const MessageMap& GetMessageMap() const override;
    static const char* WindowClass();

    /// Draws on the background colour, in the control's font.
    virtual void Draw(CDC& dc) const = 0;
    /// The left button went down, and the control has taken the focus.
    virtual void OnPress(CPoint point) = 0;
    /// Overrides call this first.
    virtual void RecalcLayout() { m_rcClient = GetClientRect(); }

    /// The control may be gone when this returns: call it last.
    void Notify(UINT message, LPARAM value) const;

    bool IsDark() const { return m_dark; }
    const UCPalette& Palette() const { return m_dark ? kDarkUCPalette : kLightUCPalette; }
    HFONT UiFont() const;
    /// The client rectangle for operations that include the right and bottom edge.
    CRect InclusiveClientRect() const;
    void DrawBorder(CDC& dc) const { DrawKit::DrawFrame(dc, InclusiveClientRect(), Palette().border); }

    CRect m_rcClient;
    COLORREF m_clrBack = kDarkUCPalette.back;
    UINT m_nID = 0;

private:
    void OnSize(UINT type, int width, int height);
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    LRESULT OnScaleChanged(WPARAM wParam, LPARAM);

    int m_nDpi = kDesignDpi;
    bool m_dark = true;
    mutable CFont m_font; ///< made when it is first needed
};

/// Where part `index` of `count` equal parts of `from` to `to` starts.
constexpr int EqualPartStart(int from, int to, int index, int count)
{
    return from + static_cast<int>(static_cast<long long>(to - from) * index / count);
}
