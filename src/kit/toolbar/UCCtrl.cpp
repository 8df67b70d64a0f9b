#include "toolbar/UCCtrl.h"

#include "UnitWnd.h"
#include "drawing/BackBuffer.h"

const MessageMap& UCCtrl::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Size<&UCCtrl::OnSize>(),
        on::EraseBkgnd<&UCCtrl::OnEraseBkgnd>(),
        on::Paint<&UCCtrl::OnPaint>(),
        on::LButtonDown<&UCCtrl::OnLButtonDown>(),
        on::DoubleClickAsPress(), // a control that steps counts every click; one that opens, once (Presses.h)
        on::Message<&UCCtrl::OnScaleChanged>(WM_SCALE_CHANGED),
    };
    static const MessageMap map(entries, CWnd::GetMessageMap());
    return map;
}

const char* UCCtrl::WindowClass()
{
    static const char* const name =
        AfxRegisterWndClass(CS_DBLCLKS, LoadCursorA(nullptr, IDC_HAND), GetSysColorBrush(COLOR_WINDOW));
    return name;
}

bool UCCtrl::CreateCtrl(UINT id, const CWnd* owner, const RECT& rc)
{
    m_nID = id;
    if (const auto* unit = dynamic_cast<const CUnitWnd*>(owner))
        SetDpi(unit->GetDpi());
    return Create(WindowClass(), nullptr, WS_VISIBLE | WS_TABSTOP, rc, owner, id);
}

void UCCtrl::SetDpi(int dpi)
{
    m_nDpi = dpi != 0 ? dpi : kDesignDpi;
    m_font.DeleteObject();
    if (!m_hWnd)
        return;
    RecalcLayout();
    Invalidate();
}

void UCCtrl::SetDark(bool dark)
{
    m_dark = dark;
    m_clrBack = Palette().back;
    Invalidate();
}

void UCCtrl::SetBackColor(COLORREF colour)
{
    m_clrBack = colour;
    Invalidate();
}

void UCCtrl::Notify(UINT message, LPARAM value) const
{
    if (const CWnd* const parent = GetParent())
        parent->SendMessage(message, m_nID, value);
}

HFONT UCCtrl::UiFont() const
{
    if (!m_font)
        m_font = CreateUiFont(m_nDpi);
    return m_font;
}

CRect UCCtrl::InclusiveClientRect() const
{
    return {m_rcClient.left, m_rcClient.top, m_rcClient.right - 1, m_rcClient.bottom - 1};
}

void UCCtrl::OnSize(UINT, int, int)
{
    RecalcLayout();
    Invalidate();
}

void UCCtrl::OnPaint()
{
    PaintBuffered(*this, {m_clrBack, UiFont()}, [this](CDC& dc) { Draw(dc); });
}

void UCCtrl::OnLButtonDown(UINT, CPoint point)
{
    // A field that loses the focus reports its entry, upon which the owner may rebuild its controls.
    const WindowWatch alive(this);
    SetFocus();
    if (alive)
        OnPress(point);
}

LRESULT UCCtrl::OnScaleChanged(WPARAM wParam, LPARAM)
{
    SetDpi(ScaleChange::FromWParam(wParam).newDpi);
    return 0;
}
