#include "controls/ClrStatic.h"

#include "framework/ColorDialog.h"

namespace
{
constexpr COLORREF kDisabledColour = 0xC8D0D4;
constexpr POINT kCorner{10, 10};
} // namespace

const MessageMap& CClrStatic::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Paint<&CClrStatic::OnPaint>(),
        on::Message<&CClrStatic::OnEnable>(WM_ENABLE),
        on::LButtonDown<&CClrStatic::OnLButtonDown>(),
        on::DoubleClickAsPress(),
    };
    static const MessageMap map(entries, CStatic::GetMessageMap());
    return map;
}

COLORREF CClrStatic::SetColor(COLORREF colour)
{
    Invalidate();
    return std::exchange(m_clrColor, colour);
}

void CClrStatic::OnPaint()
{
    CPaintDC dc(this);
    if (!IsWindowEnabled())
        SetROP2(dc, R2_NOT);
    DrawSwatch(dc, IsWindowEnabled() ? m_clrColor : kDisabledColour);
}

void CClrStatic::DrawSwatch(CDC& dc, COLORREF colour) const
{
    if (m_nShape == Shape::Rectangle)
        return dc.FillSolidRect(GetClientRect(), colour);
    const CBrush brush(colour);
    const ScopedSelect selected(dc, brush);
    dc.RoundRect(GetClientRect(), kCorner);
}

LRESULT CClrStatic::OnEnable(WPARAM, LPARAM)
{
    Invalidate();
    return 0;
}

void CClrStatic::OnLButtonDown(UINT, CPoint)
{
    const WindowWatch alive(this);
    CColorDialog dialog(m_clrColor);
    if (dialog.DoModal() == IDOK && alive)
        SetColor(dialog.GetColor());
}
