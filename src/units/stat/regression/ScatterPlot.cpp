/*
 * Maps the pairs of a sample to pixels and finds the pair under a point. The constructor does the
 * work once: it places the fitted line and the markers, then builds a sorted index that PairAt
 * searches. A plot is thus a snapshot, to be built anew when the sample or the rectangle changes.
 */
#include "regression/ScatterPlot.h"

#include "framework/Number.h"

namespace
{
constexpr int kDataCells = ScatterPlot::kDivisions - 1;

/// From 0 at the plot's first edge to 1 at its last.
double PlotShare(const SeriesRange& range, double value)
{
    // With 6 divisions the lowest value lies at 0.5 / 6 and the highest at 5.5 / 6 of the plot.
    return (range.ShareOf(value) * kDataCells + 0.5) / ScatterPlot::kDivisions;
}

CPoint Place(const PairedSample& sample, const CRect& plot, double x, double y)
{
    return {ToPixel(plot.left + PlotShare(sample.X().range, x) * plot.Width()),
            ToPixel(plot.bottom - PlotShare(sample.Y().range, y) * plot.Height())};
}

std::optional<std::array<CPoint, 2>> PlaceFittedLine(const PairedSample& sample, const CRect& plot)
{
    if (!sample.HasFit())
        return std::nullopt;
    const auto onLine = [&](double x) { return Place(sample, plot, x, sample.Fit().beta * x + sample.Fit().alpha); };

    std::optional<SeriesRange> inside;
    for (const float x : sample.X().values)
    {
        // The ends are taken from the pairs' own x values, so the line may stop short of the
        // plot's edge. Since it is straight, everything between two inside points is inside as
        // well.
        if (const int y = onLine(x).y; y >= plot.top && y <= plot.bottom)
            inside = inside ? SeriesRange{std::min(inside->low, x), std::max(inside->high, x)} : SeriesRange{x, x};
    }
    if (!inside)
        return std::nullopt;
    return std::array{onLine(inside->high), onLine(inside->low)};
}
} // namespace

ScatterPlot::ScatterPlot(const PairedSample& sample, const CRect& plot) : m_fittedLine(PlaceFittedLine(sample, plot))
{
    m_markers.reserve(sample.Count());
    m_spots.reserve(sample.Count());
    for (int pair = 0; pair < sample.Count(); ++pair)
    {
        const CPoint at = Place(sample, plot, sample.X().values[pair], sample.Y().values[pair]);
        m_markers.push_back(at);
        m_spots.push_back({at.y, at.x, pair});
    }

    // Of the markers on one pixel, only the latest can ever be hit.
    std::ranges::sort(m_spots);
    const auto samePixel = [](const Spot& a, const Spot& b) { return a.y == b.y && a.x == b.x; };
    // Going backwards, unique keeps the highest pair of each pixel and gathers the survivors at
    // the end; base() is where they begin. Of pairs 3 and 7 on one pixel, 7 stays.
    m_spots.erase(m_spots.begin(), std::unique(m_spots.rbegin(), m_spots.rend(), samePixel).base());
}

std::optional<int> ScatterPlot::PairAt(CPoint point) const
{
    // A marker covers its square without the right and bottom edge.
    std::optional<int> latest;
    // With a radius of 6, a pointer at y = 100 can hit markers centred on rows 95 to 106.
    for (int y = point.y - kMarkerRadius + 1; y <= point.y + kMarkerRadius; ++y)
    {
        auto spot = std::ranges::lower_bound(m_spots, Spot{y, point.x - kMarkerRadius + 1, 0});
        for (; spot != m_spots.end() && spot->y == y && spot->x <= point.x + kMarkerRadius; ++spot)
            latest = std::max(latest.value_or(0), spot->pair);
    }
    return latest;
}

double ScatterPlot::ValueAtGridLine(const SeriesRange& range, int line)
{
    return range.ValueAt((line - 0.5) / kDataCells);
}

ScatterPlot::ClassCounts ScatterPlot::CountClasses(const ValueSeries& series)
{
    ClassCounts counts{};
    if (series.range.Spread() > 0)
    {
        for (const float value : series.values)
            ++counts[static_cast<int>(series.range.ShareOf(value) * (kClassCount - 1))];
    }
    return counts;
}
