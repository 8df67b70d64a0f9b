/*
 * Lays out, draws and hit-tests a grid of varieties that grows from one heading rectangle. RectOf
 * places the cells, and VarietyCellAt reverses it for hovering and clicking. Place has to set the
 * heading before the table can show or find anything.
 */
#include "term_curve/VarietyPicker.h"

#include "Choices.h"
#include "drawing/DrawKit.h"

#include <algorithm>

namespace
{
constexpr int kHeadingRow = -1;
constexpr int kTextIndent = 5;
} // namespace

CRect VarietyPicker::RectOf(Cell cell) const
{
    CRect rect = m_firstHeading;
    // With a heading of 80 by 20 pixels, column 2 and row 0 lie 160 to the right and 20 down; row
    // -1 is the heading itself.
    rect.OffsetRect(cell.column * rect.Width(), (cell.row - kHeadingRow) * rect.Height());
    return rect;
}

CRect VarietyPicker::GetArea() const
{
    std::size_t rows = 0;
    for (const VarietyGroup& group : m_groups)
        rows = std::max(rows, group.varieties.size());
    // The longest column sets the height. The cast comes before the subtraction so that zero rows
    // give -1, which leaves just the headings.
    const CRect last = RectOf({static_cast<int>(m_groups.size()) - 1, static_cast<int>(rows) - 1});
    return {m_firstHeading.left, m_firstHeading.top, last.right, last.bottom};
}

std::optional<VarietyPicker::Cell> VarietyPicker::VarietyCellAt(POINT point) const
{
    // Being inside the area keeps the column in range, and rules out a zero-sized heading before
    // the divisions below.
    if (!m_open || !GetArea().PtInRect(point))
        return std::nullopt;
    const CSize offset = CPoint(point) - m_firstHeading.TopLeft();
    // For the same 80 by 20 heading, an offset of (170, 45) gives column 2 and row 45 / 20 - 1 =
    // 1.
    const Cell cell{offset.cx / m_firstHeading.Width(), offset.cy / m_firstHeading.Height() + kHeadingRow};
    if (cell.row == kHeadingRow || cell.row >= std::ssize(m_groups[cell.column].varieties))
        return std::nullopt;
    return cell;
}

std::optional<FuturesVarietyEntry> VarietyPicker::CloseAt(POINT point)
{
    // Looked up before closing, since a closed table has no cells to find.
    const std::optional<Cell> cell = VarietyCellAt(point);
    m_open = false;
    m_hover.reset();
    if (!cell)
        return std::nullopt;
    return m_groups[cell->column].varieties[cell->row];
}

bool VarietyPicker::Hover(std::optional<CPoint> pointer)
{
    const std::optional<Cell> cell = pointer ? VarietyCellAt(*pointer) : std::nullopt;
    return Change(m_hover, cell);
}

void VarietyPicker::Draw(CDC& dc, const PCPalette& palette) const
{
    if (!m_open)
        return;
    const CRect area = GetArea();
    DrawKit::DrawRatioBar(dc, area, 1.0f, palette.grid, palette.background, true, false);
    for (int x = m_firstHeading.right; x < area.right; x += m_firstHeading.Width())
        DrawKit::MoveLine(dc, x, area.top, x, area.bottom);
    // Drawn over the background but before the columns, so that the names stay on top.
    if (m_hover)
        DrawKit::DrawRatioBar(dc, RectOf(*m_hover), 1.0f, palette.grid, palette.accent, true, false);
    for (int column = 0; column < std::ssize(m_groups); ++column)
        DrawColumn(dc, palette, column);
}

void VarietyPicker::DrawColumn(CDC& dc, const PCPalette& palette, int column) const
{
    const VarietyGroup& group = m_groups[column];
    const CRect heading = RectOf({column, kHeadingRow});
    DrawKit::DrawFrame(dc, heading, palette.grid);
    DrawKit::DrawLabel(dc, heading, palette.text, kTextCenter, group.label);
    for (int row = 0; const FuturesVarietyEntry& variety : group.varieties)
    {
        CRect cell = RectOf({column, row++});
        cell.OffsetRect(kTextIndent, 0);
        DrawKit::DrawLabel(dc, cell, palette.text, kTextLeft, variety.name + '-' + variety.code);
    }
}
