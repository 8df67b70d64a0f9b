/*
 * Lays out and paints the unit. RecalcLayout rebuilds the rectangles from the client area and then
 * clamps both axis views; Refresh does the same and asks for a repaint. The drawing methods only
 * read m_layout, m_views, m_matrix, m_plan and m_palette, so a change of size, list or scroll
 * position has to go through RecalcLayout before it is painted.
 */
#include "correlation/XGXUnit.h"

#include "StatDates.h"
#include "drawing/DrawKit.h"
#include "stat_ids.h"

#include <cmath>

namespace
{
// GetMinimumSize returns this unscaled, while the legend's threshold below is scaled, so the two
// are in different units at any scale but 1.
constexpr CSize kMinimumPixels(1150, 500);
constexpr int kWidthForLegend = 1350;
constexpr int kSwatchWidth = 80;

constexpr CPoint kPlusInCorner(20, 9);
constexpr int kCaptionInCorner = 34;
/// From the first header cell of each axis, in pixels at any scale.
constexpr CSize kColumnMarkOffset(5, 10);
constexpr CSize kRowMarkOffset(5, 12);

struct Mark
{
    UINT light;
    UINT dark;

    void Draw(CDC& dc, CPoint at, const XgxPalette& palette) const
    {
        DrawKit::DrawBitmapRes(dc, at.x, at.y, palette.dark ? dark : light);
    }
};
constexpr Mark kPlus{IDB_XGX_ADD, IDB_XGX_ADD_DARK};
constexpr Mark kMoreColumns{IDB_XGX_LEFT, IDB_XGX_LEFT_DARK};
constexpr Mark kMoreRows{IDB_XGX_UP, IDB_XGX_UP_DARK};

void FillOutlined(CDC& dc, const CRect& rc, COLORREF fill, COLORREF outline)
{
    DrawKit::DrawRatioBar(dc, rc, 1.0f, outline, fill, true, false);
}
} // namespace

void CXGXUnit::SetPalette(bool dark, COLORREF background)
{
    m_palette = dark ? kDarkXgxPalette : kLightXgxPalette;
    // Must follow the copy above, which sets `back` too.
    m_palette.back = background;
}

void CXGXUnit::SetDefaultColors(bool dark)
{
    // Dark mode takes just the background, the text colour and the dark bitmaps from here; the
    // tiers, the header, the selection and the dim text keep their light colours.
    m_palette = kLightXgxPalette;
    if (dark)
    {
        m_palette.dark = true;
        m_palette.back = kDarkXgxPalette.back;
        m_palette.text = kDarkXgxPalette.text;
    }
    Repaint();
}

CSize CXGXUnit::GetMinimumSize() const
{
    return kMinimumPixels;
}

void CXGXUnit::OnResized()
{
    // Only the decision is made here. The legend's rectangle appears or empties at the next
    // RecalcLayout.
    m_showLegend = GetClientRect().Width() >= Scale(kWidthForLegend);
}

void CXGXUnit::RecalcLayout()
{
    m_layout = XgxLayout(*this, GetClientRect(), m_plans.Count(), m_showLegend);
    // Needed after any change of entry or slot count. With 6 entries and 5 slots `first` is held
    // to 6 - 5 + 2 = 3, which puts entries 3 to 5 in slots 1 to 3 and the add cell in slot 4.
    for (const XgxAxis axis : kXgxAxes)
        m_views[axis].Clamp(List(axis).Count(), SlotCount(axis));
}

void CXGXUnit::Refresh()
{
    RecalcLayout();
    Repaint();
}

void CXGXUnit::OnPaint()
{
    m_buffer.Paint(*this, {m_palette.back, m_font}, [this](CDC& dc) {
        // The order matters: DrawGrid fills the corner and the header cells, so the scroll marks
        // and the add button have to be drawn after it.
        DrawDates(dc);
        DrawLegend(dc);
        DrawGrid(dc);
        DrawScrollMarks(dc);
        DrawAddButton(dc);
    });
}

/// They show while the date control, which lies over them, is being rebuilt.
void CXGXUnit::DrawDates(CDC& dc) const
{
    const COLORREF colour = m_plan.timeKind == kCustomRange ? m_palette.text : m_palette.dim;
    DrawKit::DrawLabel(dc, m_layout.startDate, colour, kTextCenter, FormatDate(ToBarDate(m_plan.dates.first)));
    DrawKit::DrawLabel(dc, m_layout.dash, colour, kTextCenter, "--");
    DrawKit::DrawLabel(dc, m_layout.endDate, colour, kTextCenter, FormatDate(ToBarDate(m_plan.dates.second)));
}

void CXGXUnit::DrawLegend(CDC& dc) const
{
    if (m_layout.legend.IsRectEmpty())
        return;
    CRect swatch = m_layout.legend;
    // Runs from the highest tier at the right edge to tier 0 at the left; the test sees 4 and the
    // body 3. Each swatch ends where the previous one began, and tier 0 takes whatever width is
    // left, including any rounding from the scale.
    for (std::size_t tier = kXgxTiers.size(); tier-- > 0; swatch.right = swatch.left)
    {
        swatch.left = tier > 0 ? swatch.right - Scale(kSwatchWidth) : m_layout.legend.left;
        DrawKit::FillBar(dc, swatch, m_palette.tiers[tier]);
        DrawKit::DrawLabel(dc, swatch, m_palette.text, kTextCenter, kXgxTiers[tier].label);
    }
}

void CXGXUnit::DrawGrid(CDC& dc) const
{
    const CRect& grid = m_layout.grid;
    // Only whole cells are drawn later, so these three fills are what shows in the strips left
    // over at the right and bottom edges.
    FillOutlined(dc, grid, m_palette.tiers.front(), m_palette.back);
    FillOutlined(dc, {grid.TopLeft(), CSize(grid.Width(), m_layout.cell.cy)}, m_palette.header, m_palette.back);
    FillOutlined(dc, {grid.TopLeft(), CSize(m_layout.cell.cx, grid.Height())}, m_palette.header, m_palette.back);

    DrawCell(dc, {0, 0}, m_palette.header);
    for (const XgxAxis axis : kXgxAxes)
    {
        for (int slot = 1; slot < SlotCount(axis); ++slot)
            DrawHeader(dc, axis, slot);
    }
    for (int column = 1; column < m_layout.Columns(); ++column)
    {
        for (int row = 1; row < m_layout.Rows(); ++row)
            DrawValue(dc, {column, row});
    }
}

void CXGXUnit::DrawHeader(CDC& dc, XgxAxis axis, int slot) const
{
    const XgxList& list = List(axis);
    const int entry = m_views[axis].EntryAt(slot);
    // The entry equal to Count() is the add cell and gets the dots; slots beyond it stay blank.
    const CString text = list.Has(entry) ? list[entry].name : CString(entry == list.Count() ? "....." : "");
    DrawCell(dc, HeaderCell(axis, slot), m_views[axis].IsSelected(slot) ? m_palette.selected : m_palette.header, text);
}

void CXGXUnit::DrawValue(CDC& dc, XgxCell cell) const
{
    // The binding relies on kColumnAxis being 0 and kRowAxis 1.
    const auto& [columns, rows] = m_views;
    const int x = columns.EntryAt(cell.column);
    const int y = rows.EntryAt(cell.row);
    // The matrix can be empty or smaller than the grid, for instance after LoadPlanSettings has
    // cleared it. The row is tested first because the second test indexes with it.
    if (y >= std::ssize(m_matrix) || x >= std::ssize(m_matrix[y]))
        return DrawCell(dc, cell, m_palette.tiers.front());

    const float value = m_matrix[y][x];
    const bool selected = columns.IsSelected(cell.column) && rows.IsSelected(cell.row);
    // The colour shows strength without sign, so -0.85 and 0.85 look alike. Only an exact 0 prints
    // as dashes; 0.0004 prints as 0.000.
    DrawCell(dc, cell, selected ? m_palette.selected : m_palette.GetCellColor(std::abs(value)),
             value == 0 ? CString("---") : FormatText("%.3f", value));
}

void CXGXUnit::DrawCell(CDC& dc, XgxCell cell, COLORREF colour, const CString& text) const
{
    const CRect rc = m_layout.CellRect(cell);
    FillOutlined(dc, rc, colour, m_palette.back);
    if (!text.IsEmpty())
        DrawKit::DrawLabel(dc, rc, m_palette.text, kTextCenter, text);
}

void CXGXUnit::DrawScrollMarks(CDC& dc) const
{
    // A mark in the first header cell tells that entries are scrolled out of sight before it.
    if (m_views[kColumnAxis].first > 0)
        kMoreColumns.Draw(dc, m_layout.CellRect({1, 0}).TopLeft() + kColumnMarkOffset, m_palette);
    if (m_views[kRowAxis].first > 0)
        kMoreRows.Draw(dc, m_layout.CellRect({0, 1}).TopLeft() + kRowMarkOffset, m_palette);
}

void CXGXUnit::DrawAddButton(CDC& dc) const
{
    CRect corner = m_layout.CellRect({0, 0});
    kPlus.Draw(dc, corner.TopLeft() + CSize(Scale(kPlusInCorner.x), Scale(kPlusInCorner.y)), m_palette);
    // Shifts the whole rectangle, which keeps its full width, to clear the plus bitmap.
    corner.OffsetRect(Scale(kCaptionInCorner), 0);
    DrawKit::DrawLabel(dc, corner, m_palette.text, kTextLeft, "添加品种");
}
