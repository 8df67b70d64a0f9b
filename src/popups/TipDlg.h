#pragma once

#include "PopupTools.h"
#include "TipLayout.h"
#include "framework/Dialog.h"

/// A speech balloon over the host's windows: coloured text, a close mark and perhaps a button. It is never scaled.
class CTipDlg : public CDialog
{
public:
    CTipDlg();

    /// The window belongs to the host's main frame, and starts hidden.
    bool Create();
    void SetBlock(const TipBlock& block);
    /// `position` is the top left corner on the screen.
    void SetContent(CPoint position, bool hasButton, const CString& markup);

protected:
    const MessageMap& GetMessageMap() const override;
    BOOL OnInitDialog() override;
    void OnOK() override {}

private:
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();
    void OnLButtonDown(UINT, CPoint point);
    void OnMouseMove(UINT, CPoint point);
    void OnLButtonUp(UINT, CPoint point);
    void OnCaptureChanged() { m_drag.End(); }
    void OnSetFocus(HWND) { FocusMainFrame(); }

    void Relayout();
    void ApplyRegion();

    std::uint32_t m_id = 0;
    CPoint m_position{200, 100};
    TipSide m_side = TipSide::Top;
    int m_pointerOffset = 0;
    bool m_hasButton = false;
    CString m_markup;

    TipText m_text;
    TipShape m_shape;
    CFont m_font;
    CDrawTip m_tip;
    WindowDrag m_drag;
};
