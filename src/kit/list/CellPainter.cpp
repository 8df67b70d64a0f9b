/*
 * Paints a list cell into a reused buffer and copies it to the target in one go. Background, grid
 * lines, check box and text follow in that order, each on top of the one before.
 */
#include "list/CellPainter.h"

#include <algorithm>

namespace
{
constexpr COLORREF kCheckBoxFrame = RGB(0, 0, 0);
constexpr int kCheckBoxMargin = 2;
/// The tick is made of vertical strokes, which start at these offsets from the corner of the box.
constexpr CSize kTickStrokes[] = {{3, 5}, {4, 6}, {5, 7}, {6, 6}, {7, 5}, {8, 4}, {9, 3}};
constexpr CSize kTickStrokeSize{1, 3};

void DrawGrid(CDC& dc, CSize size, const CellLook& look)
{
    dc.FillSolidRect(CRect(0, 0, size.cx, 1), look.gridColour);
    if (look.leftLine)
        dc.FillSolidRect(CRect(0, 0, 1, size.cy), look.gridColour);
    if (look.rightLine)
        dc.FillSolidRect(CRect(size.cx - 1, 0, size.cx, size.cy), look.gridColour);
    if (look.bottomLine)
        dc.FillSolidRect(CRect(0, size.cy - 1, size.cx, size.cy), look.gridColour);
}

/// Answers where the text may start.
int DrawCheckBox(CDC& dc, int height, const CellLook& look)
{
    const CPoint corner(1, kCheckBoxMargin);
    // A height of 20 with a bottom line gives 20 - 4 - 1 = 15, and the box is drawn 16 pixels
    // square.
    const int side = height - 2 * kCheckBoxMargin - (look.bottomLine ? 1 : 0);
    dc.Draw3dRect(CRect(corner, CSize(side + 1, side + 1)), kCheckBoxFrame, kCheckBoxFrame);
    if (*look.checked)
    {
        for (const CSize offset : kTickStrokes)
            dc.FillSolidRect(CRect(corner + offset, kTickStrokeSize), look.checkColour);
    }
    return corner.x + side;
}
} // namespace

void CellPainter::Paint(CDC& target, const CRect& rect, const CellLook& look, HFONT font)
{
    if (rect.IsRectEmpty() || !Reserve(target, rect.Size()))
        return;

    CRect area(CPoint(), rect.Size());
    m_dc.FillSolidRect(area, look.background);
    DrawGrid(m_dc, area.Size(), look);
    // This asks whether there is a check box, not whether it is ticked. The box takes the place of
    // the indent.
    area.left = look.checked ? DrawCheckBox(m_dc, area.Height(), look) : look.indent;
    area.right -= look.rightLine ? 1 : 0;
    if (!look.text.IsEmpty())
    {
        const ScopedSelect selected(m_dc, font);
        m_dc.SetBkMode(TRANSPARENT);
        m_dc.SetTextColor(look.textColour);
        // DT_VCENTER has an effect only together with DT_SINGLELINE.
        m_dc.DrawText(look.text, area, look.format | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    target.BitBlt(rect, m_dc, CPoint());
}

// Grows each side on its own and does not shrink: a buffer of 100 by 20 asked for 80 by 30 becomes
// 100 by 30. Growing loses the old pixels, which is harmless because Paint starts by filling the
// whole cell.
bool CellPainter::Reserve(HDC target, CSize size)
{
    const CSize held = m_dc.GetArea().Size();
    if (size.cx <= held.cx && size.cy <= held.cy)
        return true;
    return m_dc.Cover(target, CRect(0, 0, std::max(size.cx, held.cx), std::max(size.cy, held.cy)));
}
