/*
 * Implements the parts of the kit that need its red pens, a bitmap resource or the shared icons.
 */
#include "drawing/DrawKit.h"

namespace
{
constexpr COLORREF kPenColour = RGB(176, 0, 0);
}

DrawKit::DrawKit() : m_penDotted(PS_DOT, 1, kPenColour), m_penSolid(PS_SOLID, 1, kPenColour), m_images(IconSet::Share())
{
}

HGDIOBJ DrawKit::SelectPen(CDC& dc, PenIndex index) const
{
    return dc.SelectObject(index == kDottedPen ? m_penDotted : m_penSolid);
}

void DrawKit::DrawBitmapRes(CDC& dc, int x, int y, UINT id)
{
    CBitmap bitmap;
    CDC source;
    if (!bitmap.LoadBitmap(id) || !source.CreateCompatibleDC(dc))
        return;
    const CRect place(CPoint(x, y), bitmap.GetSize());
    // Declared after the bitmap and its context, so it ends first; GDI does not delete a bitmap
    // that is still selected.
    const ScopedSelect selected(source, bitmap);
    dc.BitBlt(place, source, {0, 0});
}

bool DrawKit::DrawImage(CDC& dc, int x, int y, int width, int height, int number) const
{
    // Each side falls back by itself: width 0 and height 16 draw a 32 by 32 icon at 32 by 16.
    const PngImage* const icon = m_images->Find(number);
    return icon && icon->Draw(dc, {x, y}, {width > 0 ? width : icon->size.cx, height > 0 ? height : icon->size.cy});
}
