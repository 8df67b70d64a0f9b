#include "controls/FlatButton.h"

#include "controls/MyInterface.h"
#include "drawing/MemDC.h"

namespace
{
constexpr COLORREF kDisabledText = 0x808080;
/// How far the right and the bottom line of the frame lie inside the button.
constexpr int kFrameInset = 2;
} // namespace

const MessageMap& CFlatButton::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::EraseBkgnd<&CFlatButton::OnEraseBkgnd>(),
        on::MouseMove<&CFlatButton::OnMouseMove>(),
        on::MouseLeave<&CFlatButton::OnMouseLeave>(),
        on::ReflectedDrawItem<&CFlatButton::DrawItem>(),
        // An owner-drawn button would report the second click of a quick pair as BN_DOUBLECLICKED alone.
        on::DoubleClickAsPress(),
    };
    static const MessageMap map(entries, CButton::GetMessageMap());
    return map;
}

void CFlatButton::OnMouseMove(UINT, CPoint)
{
    if (m_hot)
        return;
    Change(m_hot, true);
    TrackMouseLeave();
}

void CFlatButton::DrawItem(DRAWITEMSTRUCT* item)
{
    const CRect rect = item->rcItem;
    CDC target(item->hDC);
    const ScopedDCState state(target);
    target.IntersectClipRect(rect);
    CMemDC dc(target);

    if (m_gradient)
        g_myInterface.GradientRect(dc, rect, m_gradient->top, m_gradient->bottom, false);
    else
        dc.FillSolidRect(rect,
                         m_hot && !(item->itemState & (ODS_SELECTED | ODS_DISABLED)) ? m_hotFaceColor : m_faceColor);
    DrawCaption(dc, rect, item->itemState);
    if (!m_drawFrame)
        return;

    const CPen pen(PS_SOLID, 1, m_textColor);
    const ScopedSelect selected(dc, pen);
    const CPoint corner = rect.BottomRight() - CSize(kFrameInset, kFrameInset);
    const POINT frame[] = {
        {rect.left, rect.bottom}, rect.TopLeft(), {corner.x, rect.top}, corner, {rect.left, corner.y}};
    dc.Polyline(frame);
}

void CFlatButton::DrawCaption(CDC& dc, CRect rect, UINT state) const
{
    const CWnd* const parent = GetParent();
    const HFONT inherited = parent ? parent->GetFont() : nullptr;
    const ScopedSelect font(dc, m_font ? m_font->GetSafeHandle() : inherited);
    const COLORREF enabledText = m_useAltText ? m_altTextColor : m_textColor;
    dc.SetTextColor(state & ODS_DISABLED ? kDisabledText : enabledText);
    dc.SetBkMode(TRANSPARENT);
    if (state & ODS_SELECTED)
        rect.OffsetRect(1, 1);
    dc.DrawText(GetWindowText(), rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
