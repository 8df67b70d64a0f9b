/*
 * Paints one regression period into a device context: a scatter chart with a frequency
 * distribution along each axis, and a line chart of the same two series over time. The areas come
 * ready cut from the layout and the values from the paired sample, so what happens here is turning
 * values and counts into pixels. Positions are computed as doubles where fractions matter and
 * rounded at the drawing call. The public methods are separate passes and later ones paint over
 * earlier ones, so grid and axes belong before the distributions and the pairs.
 */
#include "regression/HGChartPainter.h"

#include "StatDates.h"
#include "StatFormat.h"
#include "drawing/DrawKit.h"
#include "framework/Number.h"

namespace
{
constexpr int kDivisions = ScatterPlot::kDivisions;
constexpr int kRadius = ScatterPlot::kMarkerRadius;
constexpr int kStrokeWidth = 2;
constexpr int kLabelHalfWidth = 30;
// Scaled for the Y values of the scatter chart, but used as plain pixels for the rows of the line
// chart's scales.
constexpr int kLabelHalfHeight = 10;
constexpr int kLabelInset = 2;
/// The length of an empty class's box.
constexpr int kMinBoxLength = 2;
constexpr int kSecondNameOffset = 120;
constexpr int kNameGap = 10;
// Compared with `settings.barPeriod`, an index into `kPeriodLabels`, so it must change if the
// order of those labels does.
constexpr int kYearBars = 4;

/// With the selected brush and pen.
void DrawDiamond(CDC& dc, CPoint at, int r)
{
    const POINT corners[] = {{at.x, at.y + r}, {at.x + r, at.y}, {at.x, at.y - r}, {at.x - r, at.y}};
    dc.Polygon(corners);
}

void DrawStar(CDC& dc, CPoint at, int r, COLORREF colour)
{
    const double diagonal = 0.7 * r;
    const std::array<double, 2> arms[] = {{1.0 * r, 0}, {0, 1.0 * r}, {diagonal, diagonal}, {-diagonal, diagonal}};
    for (const auto [dx, dy] : arms)
    {
        DrawKit::DrawLine(dc, ToPixel(at.x - dx), ToPixel(at.y - dy), ToPixel(at.x + dx), ToPixel(at.y + dy), colour,
                          PS_SOLID, kStrokeWidth);
    }
}

int GridX(const CRect& rc, int line)
{
    return rc.left + rc.Width() * line / kDivisions;
}

int GridY(const CRect& rc, int line)
{
    // Lines count upwards from the bottom, as values do, while pixel rows count downwards.
    return rc.bottom - rc.Height() * line / kDivisions;
}

int MiddleX(const CRect& rc)
{
    return rc.left + rc.Width() / 2;
}
} // namespace

// The setting adds just the sign. The number is not converted, so the sample must already hold
// percentages when `percent` is on.
CString HGChartPainter::FormatValue(double value) const
{
    return FormatFixed(value, 2) + (settings.percent ? "％" : "");
}

/// The rows do not grow with the font, so a text may reach beyond its rectangle.
void HGChartPainter::DrawText(const CRect& rc, COLORREF textColour, UINT flags, const CString& text) const
{
    DrawKit::DrawLabel(dc, rc, textColour, flags | DT_NOCLIP, text);
}

void HGChartPainter::DrawGridLine(int x1, int y1, int x2, int y2) const
{
    DrawKit::DrawLine(dc, x1, y1, x2, y2, palette.grid);
}

void HGChartPainter::DrawGrid() const
{
    const CRect& plot = scatter.plot;
    for (int line = 0; line < kDivisions; ++line)
    {
        // Vertical lines run on through the distribution strip below the plot, so its boxes can be
        // read against the same grid. The loop stops before `kDivisions` because the frame draws
        // the top and right edges.
        DrawGridLine(GridX(plot, line), plot.top, GridX(plot, line), scatter.ticks.bottom);
        DrawGridLine(plot.left, GridY(plot, line), plot.right, GridY(plot, line));
    }
    DrawKit::DrawFrame(dc, plot, palette.grid);
}

void HGChartPainter::DrawAxes(int rightLimit) const
{
    const int middle = MiddleX(scatter.labels);
    const int halfHeight = unit.Scale(kLabelHalfHeight);
    for (int line = 0; line <= kDivisions; ++line)
    {
        const CString textX = FormatValue(ScatterPlot::ValueAtGridLine(sample.X().range, line));
        const int width = dc.GetTextExtent(textX).cx;
        // A label is centred on its grid line unless that would take it past `rightLimit`. With a
        // line at 500, a width of 40 and a limit of 510, centring gives 480, but 470 is taken and
        // the text ends at 510.
        const int left = std::min(GridX(scatter.ticks, line) - width / 2, rightLimit - width);
        DrawText({left, scatter.values.top, left + width, scatter.values.bottom}, palette.text, kTextLeft, textX);

        const int y = GridY(scatter.labels, line);
        // Y values keep to the left half of the label column; the right half belongs to the
        // distribution of Y.
        DrawText({scatter.labels.left, y - halfHeight, middle - kLabelInset, y + halfHeight}, palette.text, kTextRight,
                 FormatValue(ScatterPlot::ValueAtGridLine(sample.Y().range, line)));
    }

    const int top = scatter.plot.top;
    const int bottom = scatter.ticks.bottom;
    DrawGridLine(middle, top, scatter.plot.left, top);
    DrawGridLine(middle, bottom, scatter.ticks.right, bottom);
    DrawGridLine(middle, top, middle, bottom);
    DrawKit::DrawFrame(dc, scatter.ticks, palette.grid);
}

void HGChartPainter::DrawPairs(const ScatterPlot& plot) const
{
    // There may be no fitted line, and then the markers are drawn alone. They come last so that
    // the line does not cover them.
    if (plot.FittedLine())
    {
        const auto [from, to] = *plot.FittedLine();
        DrawKit::DrawLine(dc, from.x, from.y, to.x, to.y, colour, PS_SOLID, kRadius);
    }
    DrawMarkers(plot.Markers());
}

// Needs at least one pair and a marker for each, in the order of the sample. The last pair gets a
// star instead of a diamond, which sets the end of the period apart.
void HGChartPainter::DrawMarkers(std::span<const CPoint> markers) const
{
    const CBrush included(colour);
    const CBrush excluded(HGPalette::kExcluded);
    // The brushes are declared before anything selects them, so they are destroyed after the
    // selection has ended.
    const ScopedSelect selected(dc, included);
    const int last = sample.Count() - 1;
    for (int pair = 0; pair < last; ++pair)
    {
        // Lives for one pass of the loop, so the grey brush does not carry over to the next pair.
        std::optional<ScopedSelect> grey;
        if (sample.IsExcluded(pair))
            grey.emplace(dc, excluded);
        DrawDiamond(dc, markers[pair], kRadius);
    }
    DrawStar(dc, markers[last], kRadius, sample.IsExcluded(last) ? HGPalette::kExcluded : colour);
}

void HGChartPainter::DrawBox(double left, double top, double right, double bottom) const
{
    const CRect box(ToPixel(left), ToPixel(top), ToPixel(right), ToPixel(bottom));
    DrawKit::DrawRatioBar(dc, box, 1.0f, colour, palette.back, true, false);
}

void HGChartPainter::DrawDistributions() const
{
    const CRect& ticks = scatter.ticks;
    const CRect& labels = scatter.labels;
    const ScatterPlot::ClassCounts countsX = ScatterPlot::CountClasses(sample.X());
    const ScatterPlot::ClassCounts countsY = ScatterPlot::CountClasses(sample.Y());
    // The largest class sets the scale, so its box fills the strip. With a height of 60 and a
    // largest count of 12 a pair is worth 5 pixels, and a class of 3 gets 15 plus `kMinBoxLength`,
    // 17 in all.
    const double perCountX = SafeDivide(ticks.Height(), std::ranges::max(countsX));
    const double perCountY = SafeDivide(labels.Width() / 2, std::ranges::max(countsY));
    // The first class starts half a division in, and `kDivisions - 1` classes together span one
    // division. A box ends where the next one starts. The `1.0` keeps the division from being done
    // in integers.
    const auto startOfClass = [](int index) { return (0.5 + index / (kDivisions - 1.0)) / kDivisions; };

    for (int k = 0; k < ScatterPlot::kClassCount; ++k)
    {
        DrawBox(ticks.left + startOfClass(k) * ticks.Width(), ticks.bottom - countsX[k] * perCountX - kMinBoxLength,
                ticks.left + startOfClass(k + 1) * ticks.Width(), ticks.bottom);
        // The same boxes turned on their side: they grow to the right from the middle of the label
        // column, and higher classes lie further up.
        DrawBox(MiddleX(labels), labels.bottom - startOfClass(k + 1) * labels.Height(),
                MiddleX(labels) + countsY[k] * perCountY + kMinBoxLength,
                labels.bottom - startOfClass(k) * labels.Height());
    }
}

// `cursor` must be the index of a pair in the sample. Beta is the slope and alpha the intercept.
void HGChartPainter::DrawCaption(const CRect& rc, int cursor) const
{
    const CString fit = "Y = " + FormatFixed(sample.Fit().beta, 3) + "X + " + FormatFixed(sample.Fit().alpha, 3) + "  ";
    DrawText(rc, colour, kTextLeft,
             fit + FormatDate(sample.DateOf(cursor)) + "   X:" + FormatValue(sample.X().values[cursor]) +
                 "  Y:" + FormatValue(sample.Y().values[cursor]));
}

void HGChartPainter::DrawLineChart(const std::array<CString, 2>& captions) const
{
    CRect title = lines.title;
    DrawText(title, HGPalette::kAxis[kAxisX], kTextLeft, captions[kAxisX]);
    // The second name starts at a fixed offset unless the first is too long for it: with an offset
    // of 120, a first name of 150 pixels moves it to 160.
    title.left += std::max<int>(unit.Scale(kSecondNameOffset), dc.GetTextExtent(captions[kAxisX]).cx + kNameGap);
    DrawText(title, HGPalette::kAxis[kAxisY], kTextLeft, captions[kAxisY]);

    DrawTimeLabels();
    DrawValueScales();
    DrawSeries(sample.X(), HGPalette::kAxis[kAxisX]);
    DrawSeries(sample.Y(), HGPalette::kAxis[kAxisY]);
    DrawKit::DrawFrame(dc, lines.plot, palette.grid);
}

/// A label where a new month has begun and there is room; the first of a year names that year.
void HGChartPainter::DrawTimeLabels() const
{
    const CRect& row = lines.times;
    const bool yearBars = settings.barPeriod == kYearBars;
    const int halfWidth = unit.Scale(kLabelHalfWidth);
    BarDate labelled{};
    double labelledRight = 0;
    for (int pair = 0; pair < sample.Count(); ++pair)
    {
        const BarDate date = sample.DateOf(pair);
        const double x = row.left + static_cast<double>(pair) * row.Width() / sample.Count();
        // A label must clear the one before it and the end of the row. With a half width of 30 and
        // the last label centred at 100, the next needs an x above 160. Yearly bars skip the month
        // test, since they may all fall in the same month.
        if (x - halfWidth <= labelledRight || x + halfWidth >= row.right || (!yearBars && date.month == labelled.month))
            continue;

        const bool withYear = yearBars || date.year != labelled.year;
        DrawText({ToPixel(x - halfWidth), row.top, ToPixel(x + halfWidth), row.bottom}, palette.text,
                 DT_CENTER | DT_BOTTOM | DT_SINGLELINE,
                 withYear ? FormatMonth(date) : FormatText("%02d-%02d", date.month, date.day));
        // Remembered for drawn labels alone, so a month that had no room is tried again at its
        // next pair.
        labelled = date;
        labelledRight = x + halfWidth;
    }
}

void HGChartPainter::DrawValueScales() const
{
    const CRect& labels = lines.labels;
    for (int line = 0; line <= kDivisions; ++line)
    {
        // The height is divided first, so the lines are a whole and equal number of pixels apart,
        // and any remainder is left at the top.
        const int y = lines.plot.bottom - line * (lines.plot.Height() / kDivisions);
        const double share = static_cast<double>(line) / kDivisions;
        // In a large font the lowest values would touch the first time label.
        const int bottom = y + kLabelHalfHeight - (line == 0 ? unit.Scale(kLabelHalfHeight) - kLabelHalfHeight : 0);
        // At double scale the lowest label is raised by 20 - 10 = 10 pixels and covers y - 20 to
        // y, where the others cover y - 10 to y + 10.
        const int top = bottom - 2 * kLabelHalfHeight;
        DrawText({labels.left, top, MiddleX(labels), bottom}, HGPalette::kAxis[kAxisX], kTextRight,
                 FormatValue(sample.X().range.ValueAt(share)));
        DrawText({MiddleX(labels), top, labels.right - kLabelInset, bottom}, HGPalette::kAxis[kAxisY], kTextCenter,
                 FormatValue(sample.Y().range.ValueAt(share)));
        if (line < kDivisions)
            DrawGridLine(lines.plot.left, y, lines.plot.right, y);
    }
}

void HGChartPainter::DrawSeries(const ValueSeries& series, COLORREF lineColour) const
{
    const CRect& plot = lines.plot;
    // The first pair lies on the left edge and the last on the right: 5 pairs in 200 pixels are 50
    // apart. A single pair makes the divisor 0, hence `SafeDivide`.
    const double step = SafeDivide(plot.Width(), sample.Count() - 1);
    std::vector<POINT> points(series.values.size());
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        // Each series is placed by its own range, so equal heights of the two lines do not mean
        // equal values.
        points[i] = {ToPixel(plot.left + i * step),
                     ToPixel(plot.bottom - series.range.ShareOf(series.values[i]) * plot.Height())};
    }
    DrawKit::DrawSeries(dc, points, lineColour, kStrokeWidth);
}
