/*
 * Computes the rectangles of the volatility view from the client area and the unit's scale. The
 * steps build on one another: the toolbar fixes where the content starts, the chart and table
 * follow from that, and the frequency panel fills the space below the table.
 */
#include "volatility/HVLayout.h"

#include "toolbar/ToolbarRow.h"

namespace
{
constexpr int kAxisWidth = 80;
constexpr int kSideWidth = 500;
constexpr int kTableBodyHeight = 200;
} // namespace

HVLayout::HVLayout(const CUnitWnd& unit, const CRect& area) : client(area)
{
    LayoutToolbar(unit);

    const int axis = unit.Scale(kAxisWidth);
    const int row = unit.Scale(ToolbarRow::kHeight);
    const int top = overlay.bottom + unit.Scale(ToolbarRow::kMargin);
    // At a scale of 1 and a right edge of 1400, the chart ends at 820 and the table runs from 900
    // to 1400, leaving 80 for the axis between them.
    chart = {axis, top + row, client.right - unit.Scale(kSideWidth + kAxisWidth), client.bottom - row};
    table = {chart.right + axis, top, client.right, chart.top + unit.Scale(kTableBodyHeight)};
    leftPanel = {0, top, table.left, client.bottom};
    readout = {axis, top, table.left, chart.top};
    LayoutFrequencyPanel(unit);
}

void HVLayout::LayoutToolbar(const CUnitWnd& unit)
{
    ToolbarRow first(unit, unit.Scale(ToolbarRow::kMargin));
    code = first.Next(5, 150);
    barPeriod = first.Next(5, 65);
    range = first.Next(10, 370);
    dateStart = first.Next(10, 90);
    dateEnd = first.Next(20, 100);
    help = first.HelpButton(client.right);

    // The second row hangs from the help button, so that has to be placed first.
    ToolbarRow second(unit, help.bottom + unit.Scale(ToolbarRow::kMargin));
    labelHV = second.Next(5, 50);
    for (CRect& edit : windowEdits)
        edit = second.Next(5, 35);
    priceKind = second.Next(10, 70);
    labelNhxs = second.Next(20, 80);
    nhxs = second.Next(0, 50);
    overlay = second.Next(30, 106);
}

void HVLayout::LayoutFrequencyPanel(const CUnitWnd& unit)
{
    const auto below = [&](int distance) { return table.bottom + unit.Scale(distance); };
    freq = {table.left, below(10), client.right, chart.bottom};
    bins = {client.right - unit.Scale(60), below(35), client.right - unit.Scale(20), below(57)};
    // The plot starts under the bins box, 57 + 7 = 64 units below the table.
    freqPlot = {freq.left + unit.Scale(50), bins.bottom + unit.Scale(7), freq.right - unit.Scale(20), freq.bottom};

    const int top = below(35) + unit.Scale(3);
    const int bottom = below(50) + unit.Scale(3);
    int left = table.left;
    for (int k = 0; k < kWindowCount; ++k)
    {
        selBoxes[k] = {left, top, left + unit.Scale(15), bottom};
        selLabels[k] = {selBoxes[k].right + unit.Scale(2), top, selBoxes[k].right + unit.Scale(62), bottom};
        // Each box with its label takes 15 + 2 + 60 = 77 units, so at a scale of 1 the third box
        // starts 154 from the table's left edge.
        left = selLabels[k].right;
    }
}
