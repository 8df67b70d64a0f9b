/*
 * Converts between pixels, screen cells and places on the chart. `Arrange` lays out the grid and
 * fixes which column and box stand at its top right; `PlaceOf` and `CellOf` then translate by
 * plain subtraction, with panning added on top. Zooming, scrolling and panning only change the
 * inputs, which is why `Arrange` has to follow them.
 */
#include "point_figure/PMView.h"

#include "framework/Number.h"

namespace
{
// The side margins hold the price labels, the top strip the buttons and the bottom strip the
// dates.
constexpr int kSideMargin = 63;
constexpr int kTopStrip = 30;
constexpr int kBottomStrip = 20;
/// The cells, across and down, that arranging leaves free around the columns.
constexpr int kSpareCells = 2;

constexpr int kFirstBoxPixels = 30;
constexpr int kLeastBoxPixels = 6;
constexpr int kMostBoxPixels = 120;

struct ZoomStep
{
    int fromPixels;
    int step;
};
// Ordered from the largest size down. The entry from 0 matches any box size, so the search in
// `Zoom` always finds a step.
constexpr ZoomStep kZoomSteps[] = {{80, 16}, {40, 8}, {0, 4}};

/// The box index of the first row for `columns` in `rows` rows.
int TopBoxFor(std::span<const PMDisplayColumn> columns, int rows)
{
    int highest = std::numeric_limits<int>::min();
    int lowest = std::numeric_limits<int>::max();
    for (const PMDisplayColumn& column : columns)
    {
        for (const std::optional<PMColumn>& slot : column.slots)
        {
            highest = slot ? std::max(highest, slot->top) : highest;
            lowest = slot ? std::min(lowest, slot->bottom) : lowest;
        }
    }
    // Without any column the start values are still in place, and subtracting them would overflow.
    if (highest < lowest)
        return rows;
    // With 20 rows, boxes 5 to 14 give (20 + 14 + 5) / 2 = 19, so they fill rows 6 to 15. Boxes 5
    // to 40 are too tall: the top is 25, which puts box 5 in row 21.
    return highest - lowest <= rows ? (rows + highest + lowest) / 2 : rows + lowest;
}
} // namespace

PMView::PMView(int dpi) : m_dpi(dpi), m_boxPixels(Scale(kFirstBoxPixels)) {}

void PMView::Zoom(bool in)
{
    const auto applies = [this](const ZoomStep& zoom) { return m_boxPixels >= Scale(zoom.fromPixels); };
    // The size before the change decides the step. At design DPI 38 grows by 4 to 42, and 42
    // shrinks by 8 to 34.
    const int step = Scale(std::ranges::find_if(kZoomSteps, applies)->step);
    m_boxPixels = std::clamp(m_boxPixels + (in ? step : -step), Scale(kLeastBoxPixels), Scale(kMostBoxPixels));
}

bool PMView::Pan(CSize distance)
{
    // Division drops the fraction: with boxes of 30 pixels, a distance of 65 by 20 pans two
    // columns and no row.
    const CSize boxes(distance.cx / m_boxPixels, distance.cy / m_boxPixels);
    if (boxes == CSize())
        return false;
    m_pan = {m_pan.cx + boxes.cx, m_pan.cy + boxes.cy};
    m_moved = true;
    return true;
}

void PMView::Reset(int columnCount)
{
    m_rightmost = columnCount - 1;
    m_pan = {};
    m_moved = false;
}

void PMView::Arrange(CSize client, std::span<const PMDisplayColumn> columns)
{
    m_grid = CRect(CPoint(), client);
    m_grid.DeflateRect(Scale(kSideMargin), Scale(kTopStrip), Scale(kSideMargin), Scale(kBottomStrip));
    // Needs the new grid. A window too small for its margins gives 0 instead of a negative count.
    const int visibleColumns = std::max<int>(WholeCells().cx - kSpareCells, 0);
    const int visibleRows = std::max<int>(WholeCells().cy - kSpareCells, 0);

    const int last = static_cast<int>(columns.size()) - 1;
    // With 100 columns and 30 visible, the range is 30 to 99, so scrolling back stops at the
    // oldest column. With only 10 columns the upper bound wins and gives 9; with none it gives -1,
    // and the span below is empty.
    m_rightmost = std::min(std::max(m_rightmost, visibleColumns), last);
    m_moved = m_moved || m_rightmost != last;

    const int leftmost = std::max(m_rightmost - visibleColumns, 0);
    m_topBox = TopBoxFor(columns.subspan(leftmost, m_rightmost + 1 - leftmost), visibleRows);
}

PMCell PMView::CellAt(CPoint point) const
{
    return {(m_grid.right - point.x) / m_boxPixels + 1, (point.y - m_grid.top) / m_boxPixels + 1};
}

PMPlace PMView::PlaceOf(PMCell cell) const
{
    // Unpanned, cell column 2 shows `m_rightmost` and cell column 1 stays free to its right. Both
    // coordinates fall by one per cell, so `CellOf` can subtract from the place of cell (0, 0).
    return {m_rightmost - m_pan.cx + 2 - cell.column, m_topBox + m_pan.cy + 1 - cell.row};
}

PMCell PMView::CellOf(PMPlace place) const
{
    const PMPlace origin = PlaceOf({0, 0});
    return {origin.displayColumn - place.displayColumn, origin.boxIndex - place.boxIndex};
}

CRect PMView::RectOf(PMCell cell) const
{
    const double box = m_boxPixels;
    // With the grid's right edge at 900 and boxes of 30, cell column 2 spans 840 to 870.
    const CPoint corner(ToPixel(m_grid.right - box * cell.column), ToPixel(m_grid.top + box * (cell.row - 1)));
    return {corner, CSize(m_boxPixels, m_boxPixels)};
}
