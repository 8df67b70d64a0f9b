/*
 * Computes the rectangles of the toolbar rows, the statistics panel and the charts from the client
 * area and the settings. The work runs from top to bottom, and each step starts from a rectangle
 * the previous ones left in the object, so the order of the calls in the constructor matters.
 * Chart areas are then cut up by two helpers, one for scatter charts and one for line charts.
 */
#include "regression/HGLayout.h"

#include "toolbar/ToolbarRow.h"

namespace
{
constexpr int kPanelWidth = 300;
constexpr int kLinkWidth = 60;
constexpr int kChartGap = 50;
constexpr int kTextRow = 20;
constexpr int kTimeRow = 25;
/// The label column is this part of a chart's width.
constexpr int kLabelShare = 6;

// Stacks title, plot, ticks, values and rest. For a height of 360 the three text rows leave 300,
// so the plot gets 250 and the ticks 50; title and values take 20 each and the rest keeps 20.
ScatterAreas SplitScatterChart(const CRect& chart)
{
    const int left = chart.left + chart.Width() / kLabelShare;
    // Each area hangs on the bottom of the one passed in, so that one must be set first.
    const auto below = [&](const CRect& above, int height) {
        return CRect(left, above.bottom, chart.right, above.bottom + height);
    };
    const int unlabelledHeight = chart.Height() - 3 * kTextRow;

    ScatterAreas areas{.chart = chart, .title = {left, chart.top, chart.right, chart.top + kTextRow}};
    areas.plot = below(areas.title, 5 * unlabelledHeight / 6);
    areas.ticks = below(areas.plot, unlabelledHeight / 6);
    areas.values = below(areas.ticks, kTextRow);
    // Takes whatever remains, including pixels lost to the integer divisions above.
    areas.rest = below(areas.values, chart.bottom - areas.values.bottom);
    // Shares the top and bottom of the plot, so grid lines computed from either rectangle meet.
    areas.labels = {chart.left, areas.plot.top, left, areas.plot.bottom};
    return areas;
}

LineChartAreas SplitLineChart(const CRect& chart, int labelWidth)
{
    const int left = chart.left + labelWidth;
    const CRect plot(left, chart.top + kTextRow, chart.right, chart.bottom - kTimeRow);
    return {.labels = {chart.left, plot.top, left, plot.bottom},
            .title = {left, chart.top, chart.right, plot.top},
            .plot = plot,
            .times = {left, plot.bottom, chart.right, chart.bottom}};
}

/// The square in front of a check box's caption.
CRect LegendBox(const CUnitWnd& unit, CRect cell)
{
    cell.DeflateRect(0, unit.Scale(2), 0, unit.Scale(3));
    return cell;
}
} // namespace

HGLayout::HGLayout(const CUnitWnd& unit, const CRect& client, const HGSettings& settings, bool withPanel)
{
    // Row 2 hangs on `help.bottom` and the chart area on `overlap.bottom`, so neither can be laid
    // out before the row above it.
    LayoutRow1(unit, client.right);
    LayoutRow2(unit);
    chartArea = {client.left, overlap.bottom + unit.Scale(10), client.right, client.bottom};
    if (withPanel)
        LayoutPanel(unit);
    // Must follow the panel, whose width is taken off the space for the charts. Without a panel
    // that width is 0.
    LayoutCharts(unit, settings);
}

void HGLayout::LayoutRow1(const CUnitWnd& unit, int width)
{
    ToolbarRow row(unit, unit.Scale(ToolbarRow::kMargin));
    const auto variable = [&row](const CRect& label) {
        // Members in braces are initialised from left to right, so the `Next` calls run in the
        // order in which the controls stand in the row.
        return Variable{.label = label,
                        .code = row.Next(5, 155),
                        .multiplier = row.Next(5, 65),
                        .times = row.Next(0, 15),
                        .priceKind = row.Next(0, 50)};
    };
    variables[kAxisY] = variable(row.Next(0, 60));
    swap = row.Next(25, 85);
    variables[kAxisX] = variable(row.Next(15, 75));
    barPeriodLabel = row.Next(25, 65);
    barPeriod = row.Next(5, 45);
    reset = row.Next(20, 60);
    help = row.HelpButton(width);
}

void HGLayout::LayoutRow2(const CUnitWnd& unit)
{
    ToolbarRow row(unit, help.bottom + 2 * unit.Scale(ToolbarRow::kMargin));
    for (const HGPeriod index : kHGPeriods)
    {
        Period& period = periods[index];
        period.legend = LegendBox(unit, index == kPeriodA ? row.Next(10, 25) : row.Next(20, 35));
        // The check box's rectangle takes in the legend, so the coloured square lies inside the
        // control.
        period.check = SpanOf(period.legend, row.Next(5, 45));
        const CRect from = row.Next(0, 85);
        // The results dropped here and below just move the row on. This one is the space between
        // the two dates, which `SpanOf` then joins into one rectangle.
        row.Next(0, 10);
        period.dates = SpanOf(from, row.Next(5, 85));
    }
    dataKindLabel = row.Next(20, 80);
    // Uses a copy of the row, so `row` itself stays at the end of the label and the next two calls
    // step on from there.
    dataKind = ToolbarRow(row).Next(5, 125);
    row.Next(10, 60);
    row.Next(0, 60);
    overlapLegend = LegendBox(unit, row.Next(40, 55));
    overlap = SpanOf(overlapLegend, row.Next(0, 70));
}

void HGLayout::LayoutPanel(const CUnitWnd& unit)
{
    panel = chartArea;
    // The panel is cut from the right of the chart area, but `chartArea` keeps its full width.
    panel.left = panel.right - unit.Scale(kPanelWidth);
    const auto linkInRow = [&](int row) {
        const int top = panel.top + row * unit.Scale(kPanelRowHeight);
        return CRect(panel.right - unit.Scale(kLinkWidth), top + unit.Scale(2), panel.right,
                     top + unit.Scale(kPanelRowHeight) - unit.Scale(2));
    };
    // Row 0 has no link. Unscaled, row 1 starts 20 below the panel's top, and its link covers 22
    // to 38.
    variables[kAxisX].link = linkInRow(1);
    variables[kAxisY].link = linkInRow(2);
}

void HGLayout::LayoutCharts(const CUnitWnd& unit, const HGSettings& settings)
{
    const int left = chartArea.left;
    const int right = chartArea.right - panel.Width();
    const int split = chartArea.top + 2 * chartArea.Height() / 3;
    const int gap = unit.Scale(kChartGap);
    const auto placeScatter = [&](HGPeriod period, int from, int to) {
        periods[period].scatter = SplitScatterChart({from, chartArea.top, to, split});
    };
    // `width` is passed apart from the edges so that both halves get equal label columns even when
    // rounding makes the right one a pixel wider.
    const auto placeLines = [&](HGPeriod period, int from, int to, int width) {
        periods[period].lines = SplitLineChart({from, split, to, chartArea.bottom}, width / kLabelShare);
    };
    const auto placeBoth = [&](HGPeriod period, int from, int width) {
        placeScatter(period, from, from + width);
        placeLines(period, from, from + width, width);
    };

    // Overlapped periods share one scatter rectangle across the full width, while their line
    // charts stand side by side. With 1050 pixels and a gap of 50 each half is 500 wide.
    if (settings.IsOverlapped())
    {
        const int half = (right - left - gap) / 2;
        placeScatter(kPeriodA, left, right);
        placeScatter(kPeriodB, left, right);
        placeLines(kPeriodA, left, left + half, half);
        placeLines(kPeriodB, left + half + gap, right, half);
    }
    else if (settings.BothPeriodsShown())
    {
        const int half = (right - left - gap) / 2;
        placeBoth(kPeriodA, left, half);
        placeBoth(kPeriodB, left + half + gap, half);
    }
    else
        placeBoth(settings.periods[kPeriodB].shown ? kPeriodB : kPeriodA, left, right - left);
}
