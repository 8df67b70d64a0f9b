/*
 * Lays out and paints the regression view and answers the mouse. The layout gives rectangles,
 * PlacePairs turns each sample into pixel positions inside them, and painting and hit tests both
 * read those stored positions. Whatever changes the values, the exclusions or the rectangles
 * therefore has to place the pairs again before the next paint. The cursor of each period links
 * the two sides: the mouse sets it and the caption shows its pair.
 */
#include "regression/HGUnit.h"

#include "HostBridge.h"
#include "StatFormat.h"

namespace
{
/// The columns of the statistics panel, as design sizes from its left edge.
constexpr int kPanelMargin = 10;
constexpr int kHeadALeft = 130;
// The figures of period A end here, right-aligned so that numbers of different length share an
// edge, while their heading starts at kHeadALeft.
constexpr int kValueARight = 165;

// One line of figures, printed once for each period. The lambdas capture nothing, so they convert
// to plain function pointers and the table can be constexpr.
struct FigureRow
{
    const char* label;
    CString (*text)(const PairedSample&);
};

constexpr FigureRow kFigureRows[] = {
    {"样本数量", [](const PairedSample& sample) { return FormatText("%d", sample.Count()); }},
    {"Beta", [](const PairedSample& sample) { return FormatFixed(sample.Fit().beta, 3); }},
    {"Alpha", [](const PairedSample& sample) { return FormatFixed(sample.Fit().alpha, 3); }},
    {"R", [](const PairedSample& sample) { return FormatFixed(sample.Fit().r, 3); }},
    {"R^2", [](const PairedSample& sample) { return FormatFixed(sample.Fit().r * sample.Fit().r, 3); }},
};
} // namespace

void HGUnit::SetPalette(bool dark, COLORREF background)
{
    m_palette = HGPalette::OfScheme(dark, background);
    m_panel.SetDark(dark);
}

void HGUnit::SetDefaultColors(bool dark)
{
    m_palette = HGPalette::Fixed(dark);
    Repaint();
}

void HGUnit::OnResized()
{
    // RecalcLayout hands this flag to the layout and OnPaint leaves the panel out by it, so both
    // must see the same value.
    m_bWide = GetClientRect().Width() >= Scale(HGLayout::kMinWidthForPanel);
}

// The plots hold pixel positions taken from the old rectangles, so both are placed again once the
// new layout stands.
void HGUnit::RecalcLayout()
{
    m_panel.SetDpi(GetDpi());
    m_layout = HGLayout(*this, GetLayoutRect(HGLayout::kMinSize), m_settings, m_bWide);
    for (const HGPeriod period : kHGPeriods)
        PlacePairs(period);
}

void HGUnit::PlacePairs(HGPeriod period)
{
    m_data[period].plot = ScatterPlot(m_data[period].sample, m_layout.periods[period].scatter.plot);
}

void HGUnit::OnPaint()
{
    // Period B is drawn after A, which puts it on top in a shared plot; OnLButtonDown relies on
    // that order.
    const auto still = [this](CDC& dc) {
        for (const HGPeriod period : kHGPeriods)
            DrawCharts(dc, period);
        DrawSeparator(dc);
        if (m_bWide)
            DrawStatsPanel(dc);
        DrawToolbarLabels(dc);
        DrawLegendBoxes(dc);
    };
    // The captions are handed over apart from the rest because they follow the cursor: OnMouseMove
    // changes them by invalidating their strip, without a call to Repaint.
    m_buffer.Paint(*this, {m_palette.back, m_font}, still, [this](CDC& dc) { DrawCaptions(dc); });
}

HGChartPainter HGUnit::GetPainter(CDC& dc, HGPeriod period) const
{
    // Designated initialisers have to keep the order in which HGChartPainter declares its members.
    return {.dc = dc,
            .unit = *this,
            .settings = m_settings,
            .palette = m_palette,
            .sample = m_data[period].sample,
            .scatter = m_layout.periods[period].scatter,
            .lines = m_layout.periods[period].lines,
            .colour = HGPalette::kPeriod[period]};
}

void HGUnit::DrawCharts(CDC& dc, HGPeriod period) const
{
    if (m_data[period].sample.Count() == 0)
        return;

    // In a shared plot each period has its own scale, and the axes show that of period A.
    const bool withAxes = period == kPeriodA || !m_settings.IsOverlapped();
    const HGChartPainter painter = GetPainter(dc, period);
    if (withAxes)
        painter.DrawGrid();
    painter.DrawPairs(m_data[period].plot);
    painter.DrawDistributions();
    if (withAxes)
        painter.DrawAxes(m_layout.chartArea.right);
    painter.DrawLineChart({GetCaption(kAxisY), GetCaption(kAxisX)});
}

/// Between the scatter charts and the line charts.
void HGUnit::DrawSeparator(CDC& dc) const
{
    // With both periods shown the line runs from A's chart to B's; with one shown, both ends
    // belong to that one. With neither, first is B, whose sample is empty, and nothing is drawn.
    const HGPeriod first = m_settings.periods[kPeriodA].shown ? kPeriodA : kPeriodB;
    const HGPeriod last = m_settings.periods[kPeriodB].shown ? kPeriodB : kPeriodA;
    if (m_data[first].sample.Count() == 0)
        return;
    const ScatterAreas& areas = m_layout.periods[first].scatter;
    const int y = areas.rest.CenterPoint().y;
    DrawKit::DrawLine(dc, areas.chart.left, y, m_layout.periods[last].scatter.chart.right, y, m_palette.grid);
}

void HGUnit::DrawCaptions(CDC& dc) const
{
    for (const HGPeriod period : kHGPeriods)
    {
        if (m_data[period].sample.Count() == 0)
            continue;
        CRect title = m_layout.periods[period].scatter.title;
        // Both periods have their captions in one plot here, so B's starts halfway along: a title
        // 400 pixels wide moves 200 to the right.
        if (period == kPeriodB && m_settings.IsOverlapped())
            title.OffsetRect(title.Width() / 2, 0);
        GetPainter(dc, period).DrawCaption(title, m_data[period].cursor);
    }
}

void HGUnit::DrawStatsPanel(CDC& dc) const
{
    const CRect& panel = m_layout.panel;
    const int left = panel.left + Scale(kPanelMargin);
    const int right = panel.right - Scale(kPanelMargin);
    const int rowHeight = Scale(HGLayout::kPanelRowHeight);
    int top = panel.top;
    // Both lambdas capture top by reference, so each step of top moves the next cell and the next
    // rule down together.
    const auto cell = [&](int from, int to, UINT flags, const CString& text) {
        DrawKit::DrawLabel(dc, CRect(from, top, to, top + rowHeight), m_palette.text, flags, text);
    };
    const auto rule = [&] { DrawKit::DrawLine(dc, left, top, right, top, m_palette.grid); };

    cell(panel.left, panel.right, kTextCenter, "回归分析");
    top += rowHeight;
    rule();
    for (const HGAxis axis : {kAxisX, kAxisY})
    {
        // This rectangle comes from the layout and not from top, and OnLButtonDown tests clicks
        // against it. The two instrument rows must stay second and third in step with the layout,
        // or the link parts from its caption.
        const CRect& link = m_layout.variables[axis].link;
        const bool named = !m_settings.variables[axis].instrument.code.IsEmpty();
        cell(left, link.left, kTextLeft, (axis == kAxisX ? "X = " : "Y = ") + (named ? GetCaption(axis) : CString()));
        DrawKit::DrawLabel(dc, link, HGPalette::kAxis[axis], kTextCenter, "跳转->");
        top += rowHeight;
    }
    rule();
    cell(panel.left + Scale(kHeadALeft), panel.right, kTextLeft, "时段A");
    cell(left, right, kTextRight, "时段B");
    top += rowHeight;
    rule();
    for (const FigureRow& row : kFigureRows)
    {
        cell(left, right, kTextLeft, row.label);
        cell(left, panel.left + Scale(kValueARight), kTextRight, row.text(m_data[kPeriodA].sample));
        // A hidden period keeps its column: its empty sample gives a count of 0 and a fit of
        // zeros.
        cell(left, right, kTextRight, row.text(m_data[kPeriodB].sample));
        top += rowHeight;
    }
}

void HGUnit::DrawToolbarLabels(CDC& dc) const
{
    const std::pair<CRect, const char*> labels[] = {
        {m_layout.variables[kAxisY].label, "因变量Y "},
        {m_layout.variables[kAxisY].times, "x"},
        {m_layout.variables[kAxisX].label, "自变量X "},
        {m_layout.variables[kAxisX].times, "x"},
        {m_layout.barPeriodLabel, "周期 "},
        {m_layout.dataKindLabel, "数据类型 "},
    };
    for (const auto& [rc, text] : labels)
        DrawKit::DrawLabel(dc, rc, m_palette.text, kTextCenter, text);

    // The rule hangs from the data kind label, so it moves along with the toolbar, yet it spans
    // the chart area.
    const int y = m_layout.dataKindLabel.bottom + Scale(5);
    DrawKit::DrawLine(dc, m_layout.chartArea.left, y, m_layout.chartArea.right, y, m_palette.rule);
}

/// They lie under the check boxes, and show only where those are missing.
void HGUnit::DrawLegendBoxes(CDC& dc) const
{
    const auto box = [&](bool shown, const CRect& rc, COLORREF colour) {
        if (!shown)
            return;
        DrawKit::FillBar(dc, rc, colour);
        DrawKit::DrawLabel(dc, rc, m_palette.text, kTextCenter, "√");
    };
    for (const HGPeriod period : kHGPeriods)
        box(m_settings.periods[period].shown, m_layout.periods[period].legend, HGPalette::kPeriod[period]);
    box(m_settings.overlap, m_layout.overlapLegend, HGPalette::kLegend);
}

bool HGUnit::IsInChart(HGPeriod period, CPoint point) const
{
    return m_data[period].sample.Count() > 0 && m_layout.periods[period].scatter.chart.PtInRect(point);
}

// Both periods are tried without stopping at the first, so in a shared plot one move can set both
// cursors.
void HGUnit::OnMouseMove(UINT, CPoint point)
{
    for (const HGPeriod period : kHGPeriods)
    {
        if (!IsInChart(period, point))
            continue;
        PeriodData& data = m_data[period];
        // Between markers the cursor stays, and the read-out keeps the last pair that was touched.
        data.cursor = data.plot.PairAt(point).value_or(data.cursor);

        // A long caption runs on to the right, and a large font beyond the height of its row.
        CRect strip = m_layout.periods[period].scatter.title;
        // The strip grows by the same amount above and below: at a scale of 1.5 a title 40 pixels
        // high gains 20 on each side, at a scale of 1 nothing.
        strip.InflateRect(0, Scale(strip.Height()) - strip.Height());
        strip.right = m_layout.chartArea.right;
        InvalidateRect(strip, false);
    }
    Default();
}

void HGUnit::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    for (const HGAxis axis : kHGAxes)
    {
        // A click on a link ends here, before the charts and the default handling.
        if (m_layout.variables[axis].link.PtInRect(point))
            return host::OpenInstrument(m_settings.variables[axis].instrument);
    }
    // In a shared plot period B lies on top, and takes every click.
    if (IsInChart(kPeriodB, point))
        ToggleMarkerAt(kPeriodB, point);
    else if (IsInChart(kPeriodA, point))
        ToggleMarkerAt(kPeriodA, point);
    Default();
}

// The cursor moves to the pair even when the sample refuses to exclude it. The markers keep their
// places, since the value ranges include excluded pairs, but the fitted line changes with the fit
// and has to be placed again.
void HGUnit::ToggleMarkerAt(HGPeriod period, CPoint point)
{
    PeriodData& data = m_data[period];
    const std::optional<int> pair = data.plot.PairAt(point);
    if (!pair)
        return;
    data.cursor = *pair;
    data.sample.ToggleExclusion(*pair);
    PlacePairs(period);
    Repaint();
}
