/*
 * Draws the main chart and the comparison chart with their grids, curves, crosshair and legends.
 * Both charts share the study's `dayRange`: `DrawCurve` turns values into heights with it and
 * `ValueAt` turns heights back into values, so the two must stay inverse to each other or the grid
 * and crosshair labels would disagree with the curves. Months are addressed by column in the
 * layout and by calendar index in a curve, with `MonthIndexOf` translating between them.
 */
#include "seasonal/SCPainter.h"

#include "framework/Number.h"

namespace
{
// Also the number of vertical lines in the comparison chart.
constexpr int kGridLines = 5;
constexpr int kCurveWidth = 2;

// Design sizes.
constexpr int kLine = SCLayout::kLine;
constexpr int kSide = SCLayout::kSide;
constexpr int kTextGap = 2;
constexpr int kEntryGap = 5;
constexpr int kFlagPoint = 10;
// Half the width of the date box, which is centred on the pointer.
constexpr int kDateBoxReach = 30;

CString MonthLabel(int month)
{
    return FormatText("%d月", month);
}
} // namespace

void SCPainter::DrawMainChart() const
{
    const CRect& chart = m_layout.main;
    const SeasonPlot& plot = m_layout.mainPlot;
    CRect frame = chart;
    // After this shift `frame.bottom` is the last pixel row inside the chart, where a line is
    // drawn further down.
    frame.OffsetRect(0, -1);
    DrawKit::DrawFrame(m_dc, frame, m_palette.lines);
    // The fill has to come before the grid and the curves, or it would cover them.
    FillSelectedColumn(plot);

    // One line's height is kept free at the top and one for the month labels. In a chart 400 high
    // the pitch is (400 - 40) / 5 = 72, so the grid lines lie 20, 92, 164, 236 and 308 below the
    // top.
    DrawValueGrid(plot, (chart.Height() - S(2 * kLine)) / kGridLines, kTextLeft);
    for (int month = m_settings.startMonth; const CRect& column : plot.columns)
    {
        DottedLine(column.left, chart.top, column.left, plot.area.bottom);
        Text({column.left, plot.area.bottom, column.right, chart.bottom}, kTextCenter, MonthLabel(month++));
    }
    Line(chart.left, plot.area.bottom, chart.right, plot.area.bottom);
    Line(chart.left, frame.bottom, chart.right, frame.bottom);
    DottedLine(plot.area.right, chart.top, plot.area.right, plot.area.bottom);

    // The offset also picks the colour, so `kSeries` needs an entry for every year of the study.
    for (int offset = 0; offset < std::ssize(m_study.years); ++offset)
        DrawCurve(plot, m_study.years[offset].days, SCPalette::kSeries[offset], m_scene.YearText(offset));
}

void SCPainter::DrawComparisonChart() const
{
    const SeasonPlot& plot = m_layout.comparisonPlot;
    const CRect& area = plot.area;
    DrawTitleBar(m_layout.comparison, "极值/均值比较");
    FillSelectedColumn(plot);
    DrawKit::DrawFrame(m_dc, area, m_palette.lines);
    DrawValueGrid(plot, area.Height() / kGridLines, kTextCenter);

    // Every other month has a label.
    const int labels = (m_settings.MonthCount() + 1) / 2;
    // Multiplying before dividing keeps the rounding from adding up, and the last edge falls
    // exactly on `area.right`. With six labels over 478 pixels, edge 1 is at 79 and edge 6 at 478.
    const auto edge = [&](int index) { return area.left + index * area.Width() / labels; };
    for (int k = 1; k <= kGridLines; ++k)
        DottedLine(edge(k), area.top, edge(k), area.bottom);
    for (int i = 0; i < labels; ++i)
    {
        // Twelve months from month 1 give six labels: 1, 3, 5, 7, 9 and 11. An odd count is
        // rounded up, so seven months have four.
        Text({edge(i), area.bottom, edge(i + 1), m_layout.canvas.bottom}, kTextCenter,
             MonthLabel(m_settings.startMonth + 2 * i));
    }

    // The study must be loaded first, because `ComparisonCurve` takes the front of its years.
    for (int curve = 0; m_study.IsLoaded() && curve < kComparisonCurves; ++curve)
    {
        if (m_view.shownCurves[curve])
            DrawCurve(plot, ComparisonCurve(curve), SCPalette::kSeries[curve], m_scene.ComparisonName(curve));
    }
}

const DayCurve& SCPainter::ComparisonCurve(int index) const
{
    // The order must match `kSeries`, `shownCurves` and `ComparisonName`, which use the same
    // index. The array is temporary, but its pointers lead into the study, so the returned
    // reference stays valid.
    return *std::array{&m_study.maximum, &m_study.minimum, &m_study.mean, &m_study.years.front().days}[index];
}

void SCPainter::FillSelectedColumn(const SeasonPlot& plot) const
{
    // One selected index serves both plots, since each has a column for every month of the
    // stretch.
    DrawKit::FillBar(m_dc, plot.columns[m_view.selectedColumn], m_palette.columnFill);
}

double SCPainter::ValueAt(const SeasonPlot& plot, int y) const
{
    // The share is measured upwards from the bottom edge, because y grows downwards.
    return m_study.dayRange.ValueAt(SafeDivide(plot.area.bottom - y, plot.area.Height()));
}

void SCPainter::DrawValueGrid(const SeasonPlot& plot, int pitch, UINT alignment) const
{
    const CRect& area = plot.area;
    for (int i = 0; i < kGridLines; ++i)
    {
        const int y = area.top + S(kLine) + i * pitch;
        DottedLine(area.left, y, area.right, y);
        // The lines are drawn even without a study, but their labels need its range.
        if (m_study.IsLoaded())
            Text(LineAround(area.right + S(kTextGap), y, area.right + S(kSide)), alignment,
                 FormatValue(ValueAt(plot, y)));
    }
}

void SCPainter::DrawCurve(const SeasonPlot& plot, const DayCurve& curve, COLORREF colour, const CString& name) const
{
    std::vector<POINT> points;
    for (int column = 0; column < std::ssize(plot.columns); ++column)
    {
        for (int day = 0; day < kDaySlots; ++day)
        {
            // Days without a value add no point, so the line runs straight from the last known day
            // to the next. If the stretch starts in month 3, column 0 reads month index 2.
            if (const SeasonValue value = curve.values[m_scene.MonthIndexOf(column)][day])
            {
                points.push_back({ToPixel(plot.columns[column].left + day * plot.DayStep()),
                                  ToPixel(plot.area.bottom - m_study.dayRange.ShareOf(*value) * plot.area.Height())});
            }
        }
    }
    if (points.empty())
        return;
    // The flag takes the height of the first known value, even if that day lies further right, so
    // it needs at least one point.
    DrawFlag({plot.area.left, points.front().y}, colour, name);
    DrawKit::DrawSeries(m_dc, points, colour, kCurveWidth);
}

void SCPainter::DrawFlag(CPoint tip, COLORREF colour, const CString& name) const
{
    CRect body = LineAround(tip.x - S(kSide - 1), tip.y, tip.x - S(kFlagPoint));
    // The corners run from the tip to the top right, round the body and back to the bottom right,
    // and `Polygon` closes the shape. At a scale of 1 with the tip at x = 60, the body spans 1 to
    // 50.
    const POINT corners[] = {tip, {body.right, body.top}, body.TopLeft(), {body.left, body.bottom}, body.BottomRight()};
    const CPen pen(PS_SOLID, 1, colour);
    const CBrush brush(colour);
    // The selections are declared after the pen and the brush and so end before them. A GDI object
    // must not be deleted while it is still selected into a device context.
    const ScopedSelect selectedPen(m_dc, pen);
    const ScopedSelect selectedBrush(m_dc, brush);
    m_dc.Polygon(corners);
    body.left = tip.x - S(kSide);
    Text(body, kTextCenter, name, SCPalette::kFlagText);
}

void SCPainter::DrawCrosshair() const
{
    const SCHover& hover = m_view.hover;
    if (!hover.crosshair)
        return;
    // While the crosshair shows, any area other than the main chart counts as the comparison
    // chart.
    const bool inMain = hover.area == SCHover::Area::MainChart;
    const SeasonPlot& plot = inMain ? m_layout.mainPlot : m_layout.comparisonPlot;
    const CRect& panel = inMain ? m_layout.main : m_layout.comparison;
    // The lines cross the whole main panel, but in the comparison chart they stop at the plot and
    // leave out its title and legend.
    const CRect& reach = inMain ? panel : plot.area;
    const int x = hover.point.x;
    const int y = hover.point.y;
    Line(reach.left, y, reach.right, y);
    Line(x, reach.top, x, reach.bottom);

    CRect valueBox = LineAround(panel.right - S(kSide - 1), y, panel.right - 1);
    DrawKit::FillBar(m_dc, valueBox, m_palette.labelFill);
    // Moved only after the fill, so that the text stands a little inside the coloured box.
    valueBox.OffsetRect(S(kTextGap), 0);
    Text(valueBox, kTextLeft, FormatValue(ValueAt(plot, y)));

    const CRect dateBox(x - S(kDateBoxReach), panel.bottom - S(inMain ? kLine - 1 : kLine), x + S(kDateBoxReach),
                        panel.bottom - 1);
    DrawKit::FillBar(m_dc, dateBox, m_palette.labelFill);
    // `hover.day` counts from zero. With start month 3, column 2 and day 4 the box reads "5-05" in
    // the main chart and "5/05" in the comparison chart.
    Text(dateBox, DT_CENTER | DT_SINGLELINE,
         FormatText("%d%c%02d", m_settings.startMonth + hover.column, inMain ? '-' : '/', hover.day + 1));
}

SeasonValue SCPainter::HoveredValue(const DayCurve& curve, SCHover::Area area) const
{
    const SCHover& hover = m_view.hover;
    // The column and day are used only if the pointer is in the asked area. An empty result can
    // also mean a day without a value, and in both cases the legends fall back to the curve's
    // latest one.
    return hover.area == area ? curve.values[m_scene.MonthIndexOf(hover.column)][hover.day] : std::nullopt;
}

void SCPainter::DrawLegendEntry(CRect& rest, int series, const CString& label, SeasonValue value) const
{
    rest.left += S(kEntryGap);
    // Once the legend is full, the remaining entries are dropped; one that only partly fits ends
    // in an ellipsis.
    if (rest.IsRectEmpty())
        return;
    const CString text = label + (value ? FormatValue(*value) : CString(kNoValue));
    // The label's width is taken off the left of `rest`, so the next entry follows it. A gap of 5
    // and a text 90 wide move the edge by 95.
    rest.left += DrawKit::DrawLabel(m_dc, rest, SCPalette::kSeries[series], kTextLeft | DT_END_ELLIPSIS, text).cx;
}

void SCPainter::DrawMainLegend() const
{
    CRect rest = m_layout.legend;
    for (int offset = 0; offset < std::ssize(m_study.years); ++offset)
    {
        const DayCurve& curve = m_study.years[offset].days;
        const SeasonValue hovered = HoveredValue(curve, SCHover::Area::MainChart);
        DrawLegendEntry(rest, offset, m_scene.YearText(offset) + ": ", hovered ? hovered : curve.latest);
    }
}

void SCPainter::DrawComparisonLegend() const
{
    CRect rest = m_layout.comparisonLegend;
    for (int index = 0; index < kComparisonCurves; ++index)
    {
        // A hidden curve takes no room, and the others keep their colours because the index still
        // advances.
        if (!m_view.shownCurves[index])
            continue;
        const DayCurve& curve = ComparisonCurve(index);
        const SeasonValue hovered = HoveredValue(curve, SCHover::Area::Comparison);
        const bool isYear = index == kComparisonCurves - 1;
        DrawLegendEntry(rest, index, m_scene.ComparisonName(index) + (isYear && !hovered ? ": " : ":"),
                        hovered ? hovered : curve.latest);
    }
}
