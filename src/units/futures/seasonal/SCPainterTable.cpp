/*
 * Draws the table of monthly returns by year, its row labels, the colour legend and the tip for
 * the cell under the pointer. The rows are the compared years by offset, newest first, followed by
 * one row of means, so row `m_settings.years` is the means and not a year. Cell colours come from
 * the study's heat level, and the legend runs through the same palette entries.
 */
#include "seasonal/SCPainter.h"

namespace
{
// Design sizes.
constexpr int kLabelGap = 5;
constexpr int kTipIndent = 2;
constexpr CSize kTipSize{150, 100};
} // namespace

void SCPainter::DrawRowLabels() const
{
    const CRect& table = m_layout.table;
    const CRect& plot = m_layout.mainPlot.area;
    for (int row = 0; row <= m_settings.years; ++row)
    {
        const CString label = row < m_settings.years ? m_scene.YearText(row) : CString("均值");
        // Only the top and bottom of this cell are used; the labels stand in the margins left and
        // right of the plot.
        const CRect cell = m_layout.TableCell(row, 0);
        Text({table.left, cell.top, plot.left, cell.bottom}, kTextCenter, label);
        Text({plot.right, cell.top, table.right, cell.bottom}, kTextCenter, label);
    }
}

void SCPainter::DrawHeatTable() const
{
    for (int row = 0; row <= m_settings.years; ++row)
    {
        // The mean row has no entry in `years`, so it has to be told apart before indexing.
        const MonthValues& returns = row < m_settings.years ? m_study.years[row].returns : m_study.meanReturns;
        for (int column = 0; column < m_settings.MonthCount(); ++column)
        {
            const SeasonValue value = returns[m_scene.MonthIndexOf(column)];
            if (!value)
                continue;
            const CRect cell = m_layout.TableCell(row, column);
            const COLORREF heat = m_palette.heat[m_study.HeatLevel(*value)];
            DrawKit::DrawRatioBar(m_dc, cell, 1.0f, m_palette.background, heat, true, false);
            Text(cell, kTextCenter, FormatFigure(*value));
        }
    }
    // Drawn after the cells so that none paints over the frame. A row of -1 means nothing is
    // selected.
    if (m_view.selectedTableRow >= 0)
        DrawKit::DrawFrame(m_dc, m_layout.TableCell(m_view.selectedTableRow, m_view.selectedColumn), m_palette.lines);
}

void SCPainter::DrawHeatLegend() const
{
    constexpr int kFirstRise = kHeatLevels / 2;
    const CRect& legend = m_layout.heatLegend;
    const int side = S(SCLayout::kSide);
    // Whole pixels only: 140 pixels shared by 6 levels give 23 each, and the 2 left over widen the
    // right margin.
    const int width = (legend.Width() - 2 * side) / kHeatLevels;
    const auto edge = [&](int level) { return legend.left + side + level * width; };
    const auto band = [&](int left, int right) { return CRect(left, legend.top, right, legend.bottom); };

    const auto [low, high] = m_study.returnRange;
    // A half without values is left out. A range of 2 to 8 shows only rises, -8 to -2 only falls,
    // and -5 to 3 both. At least one half is shown, since low >= 0 with high > 0 always brings in
    // the rises.
    const bool showsFalls = low < 0 || high <= 0;
    const bool showsRises = high > 0 || low >= 0;
    for (int level = showsFalls ? 0 : kFirstRise; level < (showsRises ? kHeatLevels : kFirstRise); ++level)
        DrawKit::FillBar(m_dc, band(edge(level), edge(level + 1)), m_palette.heat[level]);

    const int labelWidth = S(SCLayout::kSide - kLabelGap);
    if (showsFalls)
        Text(band(legend.left, legend.left + labelWidth), kTextRight, FormatFigure(low));
    if (showsRises)
        Text(band(legend.right - labelWidth, legend.right), kTextLeft, FormatFigure(high));
    // With only falls shown, zero is written where the first rise would have been; the mirrored
    // case follows.
    if (high <= 0)
        Text(band(edge(kFirstRise) + S(kLabelGap), edge(kFirstRise + 1) + S(kLabelGap)), kTextLeft, "0");
    if (low >= 0)
        Text(band(edge(kFirstRise - 1), edge(kFirstRise) - S(kLabelGap)), kTextRight, "0");
}

void SCPainter::DrawReturnTip() const
{
    const SCHover& hover = m_view.hover;
    // The row is -1 away from the table, and the mean row has no closes to show.
    if (hover.tableRow < 0 || hover.tableRow >= m_settings.years)
        return;
    const SeasonYear& year = m_study.years[hover.tableRow];
    const int month = m_scene.MonthIndexOf(hover.column);
    // The closes are dereferenced below on the strength of this test, so it has to come first.
    if (!year.returns[month])
        return;

    const CSize size(S(kTipSize.cx), S(kTipSize.cy));
    // The tip hangs below the hovered row and is pushed back inside the canvas. With a width of
    // 150 and a canvas ending at 800, a pointer at 700 puts its left edge at 650.
    const CPoint corner(std::min(hover.point.x, m_layout.canvas.right - size.cx),
                        std::min(m_layout.TableCell(hover.tableRow, 0).bottom, m_layout.canvas.bottom - size.cy));
    DrawKit::FillBar(m_dc, CRect(corner, size), m_palette.tipFill);

    // Closes are shifted by one against returns, as slot 0 holds the close before January.
    // January, month 0, therefore compares slots 0 and 1.
    const Figure figures[] = {{"日期:", m_scene.YearText(hover.tableRow) + FormatText("-%02d", month + 1)},
                              {"上月收盘价:", FormatValue(*year.closes[month])},
                              {"本月收盘价:", FormatValue(*year.closes[month + 1])},
                              {"收益率:", FormatPercent(year.returns[month])}};
    CRect line(corner, {size.cx, S(SCLayout::kLine)});
    line.left += S(kTipIndent);
    for (const Figure& figure : figures)
    {
        Text(line, kTextLeft, figure.label);
        Text(line, kTextRight, figure.value);
        line.OffsetRect(0, line.Height());
    }
}
