/*
 * Draws the statistics table and the frequency chart, and handles the click that selects the
 * chart's window. Both panels read the finished study: the table shows every window side by side,
 * while the chart counts the values of the selected one into classes. The value axis runs up the
 * side and the counts run along the bottom, so the bars lie flat. Both the count axis and the bars
 * are scaled by the same largest count, which must be above 0.
 */
#include "volatility/HVUnit.h"

#include "StatFormat.h"
#include "framework/Number.h"

namespace
{
constexpr int kValueSteps = 10;
constexpr int kMostCountTicks = 5;
constexpr int kGridDotStep = 4;

// Design sizes
constexpr int kRowHeight = 20;
constexpr int kCaptionWidth = 140;
constexpr int kColumnWidth = 90;
constexpr int kCellInset = 10;
constexpr int kLabelGap = 2;
constexpr int kCountHalfWidth = 30;
constexpr int kMaxBarThickness = 20;
/// The length of an empty class's bar.
constexpr int kMinBarLength = 2;

/// Every how many steps the value axis is labelled: the least of 1, 2, 5 and 10, each of which labels both ends, at
/// which labels `labelHeight` high stand apart.
int LabelledStep(int stepHeight, int labelHeight)
{
    // With steps of 12 pixels and labels of 16, 1 * 12 is too little and 2 * 12 = 24 is enough, so
    // every second step is labelled. If even 5 steps are too low, only the two ends are.
    for (const int every : {1, 2, 5})
    {
        if (every * stepHeight >= labelHeight)
            return every;
    }
    return kValueSteps;
}

// A row of the table: its caption and the function that takes its number from a window's
// statistics.
struct TableRow
{
    const char* caption;
    double (*value)(const SeriesStatistics&);
};

// The order here is the order on the screen; a new entry becomes a new row without a change to the
// drawing loop. A lambda converts only to a pointer with exactly its own return type, hence the
// explicit double.
constexpr TableRow kTableRows[] = {
    {"最新", [](const SeriesStatistics& of) -> double { return of.latest; }},
    {"均值", [](const SeriesStatistics& of) -> double { return of.mean; }},
    {"距均值", [](const SeriesStatistics& of) { return of.DistanceFromMean(); }},
    {"中值", [](const SeriesStatistics& of) -> double { return of.median; }},
    {"标准差", [](const SeriesStatistics& of) -> double { return of.stdev; }},
    {"距均值/标准差", [](const SeriesStatistics& of) { return SafeDivide(of.DistanceFromMean(), of.stdev); }},
    {"百分位", [](const SeriesStatistics& of) -> double { return of.percentile; }},
    {"最高", [](const SeriesStatistics& of) -> double { return of.range.high; }},
    {"最低", [](const SeriesStatistics& of) -> double { return of.range.low; }},
};
} // namespace

CString HVUnit::GetWindowName(int window) const
{
    // A window of 20 bars is called "HV20". The name follows the setting, so the read-out, table
    // and selectors agree.
    return FormatText("HV%d", m_settings.rule.windows[window]);
}

void HVUnit::DrawTitleBar(CDC& dc, const CRect& panel, const char* title) const
{
    const CRect bar(panel.left, panel.top, panel.right, panel.top + m_layout.readout.Height());
    DrawKit::FillBar(dc, bar, m_palette.header);
    DrawKit::DrawLabel(dc, bar, m_palette.text, kTextCenter, title);
}

void HVUnit::DrawStatsTable(CDC& dc) const
{
    const CRect& table = m_layout.table;
    // Row 0 holds the column heads.
    const auto rowTop = [&](int row) { return m_layout.chart.top + Scale(row * kRowHeight); };
    // The sum is scaled as a whole, so rounding does not add up over the columns: window 2 starts
    // at Scale(140 + 2 * 90) = Scale(320). One past the last window gives the right edge of the
    // last column.
    const auto columnLeft = [&](int window) { return table.left + Scale(kCaptionWidth + window * kColumnWidth); };
    const auto cell = [&](int row, int left, int right, UINT flags, const CString& text) {
        DrawKit::DrawLabel(dc, CRect(left, rowTop(row), right, rowTop(row + 1)), m_palette.text, flags, text);
    };

    DrawKit::DrawFrame(dc, table, m_palette.grid);
    DrawKit::DrawLine(dc, table.left, rowTop(1), table.right, rowTop(1), m_palette.grid);
    for (int k = 0; k < kWindowCount; ++k)
    {
        DrawKit::DrawLine(dc, columnLeft(k), table.top, columnLeft(k), table.bottom, m_palette.grid);
        cell(0, columnLeft(k), columnLeft(k + 1), kTextCenter, GetWindowName(k));
    }
    // Comes after the column lines, which start at the table's top: the filled bar covers their
    // upper ends.
    DrawTitleBar(dc, table, "统计概览");

    int row = 1;
    for (const auto& [caption, value] : kTableRows)
    {
        cell(row, table.left + Scale(kCellInset), columnLeft(0), kTextLeft, caption);
        for (int k = 0; k < kWindowCount; ++k)
        {
            cell(row, columnLeft(k), columnLeft(k + 1) - Scale(kCellInset), kTextRight,
                 FormatFixed(value(m_study.curves[k].statistics), 4));
        }
        ++row;
    }
}

void HVUnit::DrawFrequencyChart(CDC& dc) const
{
    const CRect& plot = m_layout.freqPlot;
    const VolatilityCurve& curve = m_study.curves[m_nSelWindow];
    DrawTitleBar(dc, m_layout.freq, "频率分布");
    DrawWindowSelectors(dc);
    DrawKit::DrawFrame(dc, plot, m_palette.grid);

    const int stepHeight = plot.Height() / kValueSteps;
    // The height a label needs is that of a digit plus a small gap, measured in the font in use.
    const int labelled = LabelledStep(stepHeight, DrawKit::MeasureText(dc, "0").cy + Scale(kLabelGap));
    for (int step = 0; step <= kValueSteps; ++step)
    {
        const int y = plot.bottom - step * stepHeight;
        m_drawKit.DrawDottedLine(dc, plot.left, y, plot.right, y, m_palette.grid, kGridDotStep);
        // The grid line is drawn at each step, the label only at some. Step 5 of 10 stands for the
        // middle of the range, and step 0, at the bottom, for its lowest value.
        if (step % labelled != 0)
            continue;
        const CRect rc(m_layout.freq.left, y - Scale(kRowHeight / 2), plot.left - Scale(kLabelGap),
                       y + Scale(kRowHeight / 2));
        DrawKit::DrawLabel(dc, rc, m_palette.text, kTextRight | DT_NOCLIP,
                           FormatFixed(curve.statistics.range.ValueAt(static_cast<double>(step) / kValueSteps), 4));
    }
    // The frame and axis stay, but without values there is nothing to count, and the largest count
    // serves as a divisor below.
    if (curve.Values().empty())
        return;

    const std::vector<int> counts = curve.CountClasses(GetBinCount());
    const int maxCount = std::ranges::max(counts);
    DrawCountAxis(dc, maxCount);
    DrawClassBars(dc, counts, maxCount);
}

void HVUnit::DrawWindowSelectors(CDC& dc) const
{
    for (int k = 0; k < kWindowCount; ++k)
    {
        // The selected window has a filled box, the others an empty frame.
        if (k == m_nSelWindow)
            DrawKit::DrawRatioBar(dc, m_layout.selBoxes[k], 1.0f, HVPalette::kBoxFrame, m_palette.box, true, false);
        else
            DrawKit::DrawFrame(dc, m_layout.selBoxes[k], m_palette.box);
        DrawKit::DrawLabel(dc, m_layout.selLabels[k], m_palette.text, kTextLeft, GetWindowName(k));
    }
}

void HVUnit::DrawCountAxis(CDC& dc, int maxCount) const
{
    const CRect& plot = m_layout.freqPlot;
    const int top = plot.bottom + Scale(kLabelGap);
    // Ticks at whole counts: the largest at the right edge, and down from it by a whole step, so that there are at
    // most kMostCountTicks. Each lies as far along the plot as the bars of its count reach.
    const int step = (maxCount + kMostCountTicks - 1) / kMostCountTicks;
    // The step is rounded up: a largest count of 23 gives (23 + 4) / 5 = 5 and ticks at 23, 18,
    // 13, 8 and 3, and one of 3 gives 3, 2 and 1. As the largest count is at least 1, so is the
    // step, and the loop ends.
    for (int count = maxCount; count > 0; count -= step)
    {
        const int x = ToPixel(plot.left + static_cast<double>(count) * plot.Width() / maxCount);
        m_drawKit.DrawDottedLine(dc, x, plot.top, x, plot.bottom, m_palette.grid, kGridDotStep);
        const CRect rc(x - Scale(kCountHalfWidth), top, x + Scale(kCountHalfWidth), top + Scale(kRowHeight));
        DrawKit::DrawFormattedText(dc, rc, m_palette.text, kTextCenter, "%d", count);
    }
}

void HVUnit::DrawClassBars(CDC& dc, std::span<const int> counts, int maxCount) const
{
    const CRect& plot = m_layout.freqPlot;
    // Each class gets an equal part of the height, as a fraction of pixels so that many classes
    // still fill the plot. With 20 classes on 200 pixels a slot is 10 high, and class 0 is centred
    // 5 above the bottom.
    const double slot = static_cast<double>(plot.Height()) / counts.size();
    // Few classes give high slots; the bar then stays at its greatest thickness in the middle of
    // the slot.
    const double thickness = std::min<double>(slot, Scale(kMaxBarThickness));
    for (std::size_t index = 0; index < counts.size(); ++index)
    {
        const double middle = plot.bottom - (index + 0.5) * slot;
        // The least length is added to every bar, so differences stay true to the counts: 5 of at
        // most 20 on a plot 400 wide gives 100 + 2 pixels.
        const double length = static_cast<double>(counts[index]) * plot.Width() / maxCount + kMinBarLength;
        const CRect bar(plot.left, ToPixel(middle - thickness / 2), ToPixel(plot.left + length),
                        ToPixel(middle + thickness / 2));
        DrawKit::DrawRatioBar(dc, bar, 1.0f, HVPalette::kBar, m_palette.back, true, false);
    }
}

// Also called by OnLButtonDblClk, so that two quick clicks on different selectors both count.
void HVUnit::OnLButtonDown(UINT, CPoint point)
{
    SetFocus(); // for the arrow keys
    for (int k = 0; k < kWindowCount; ++k)
    {
        if (m_layout.selBoxes[k].PtInRect(point) || m_layout.selLabels[k].PtInRect(point))
        {
            m_nSelWindow = k;
            // The study already holds the curves of all windows, so a new selection needs a
            // repaint and no calculation.
            Repaint();
        }
    }
    Default();
}
