/*
 * Computes the unit's rectangles from its scale and client area: first the toolbar cells, then the
 * areas that hang below the title.
 */
#include "term_curve/PCLayout.h"

#include "term_curve/CurveDates.h"
#include "toolbar/ToolbarRow.h"

PCLayout::PCLayout(const CUnitWnd& unit, const CRect& whole) : client(whole)
{
    const auto s = [&unit](int size) { return unit.Scale(size); };
    const int margin = s(ToolbarRow::kMargin);
    const int rowHeight = s(ToolbarRow::kHeight);

    ToolbarRow row(unit, margin);
    title = row.Next(5, 125);
    priceKind = row.Next(5, 55);
    caption = row.Next(10, 70);
    // One cell is scaled and then multiplied, so the width is a whole multiple of the scaled cell.
    lookbacks = row.NextInPixels(s(5), s(5) + kCurveCount * s(50));
    custom = row.NextInPixels(s(10), s(25) + s(50));
    setDates = row.Next(5, 65);
    exportData = row.Next(10, 70);
    help = row.HelpButton(client.right, ToolbarRow::kWideHelpWidth);

    // The legend and the plot lie inside this rectangle, and the picker starts at its top left
    // corner. Redrawing `chart` therefore covers them as well.
    chart = {client.left, title.bottom + s(1), client.right, client.bottom};
    legend = {margin, title.bottom + margin, client.right, title.bottom + margin + rowHeight};
    // The room left free around the plot is 30 units on the left, 60 on the right and one toolbar
    // row at the bottom.
    plot = {s(30), legend.bottom, client.right - s(60), client.bottom - rowHeight};
    firstPickerCell = {CPoint(title.left, chart.top), CSize(s(90), s(20))};
    tipRow = {s(200), s(20)};
}
