#pragma once

#include "framework/Geometry.h"
#include "regression/Regression.h"

#include <array>
#include <optional>

/// Where a sample lies in a plot, and which pair is under the pointer.
///
/// The plot has `kDivisions` cells each way. The data fill all of them but half a cell at each side.
class ScatterPlot
{
public:
    static constexpr int kDivisions = 6;
    static constexpr int kMarkerRadius = 6;
    static constexpr int kClassCount = (kDivisions - 1) * (kDivisions - 1);
    using ClassCounts = std::array<int, kClassCount>;

    ScatterPlot() = default;
    ScatterPlot(const PairedSample& sample, const CRect& plot);

    /// One for each pair.
    std::span<const CPoint> Markers() const { return m_markers; }
    /// The stretch of the fitted line that spans the pairs and stays in the plot.
    const std::optional<std::array<CPoint, 2>>& FittedLine() const { return m_fittedLine; }
    /// The latest of the pairs whose markers cover the point, in a time that hardly depends on their number.
    std::optional<int> PairAt(CPoint point) const;

    /// The value at grid line 0 to `kDivisions`.
    static double ValueAtGridLine(const SeriesRange& range, int line);
    /// The distribution of a series; the highest value opens the last class. All 0 without spread.
    static ClassCounts CountClasses(const ValueSeries& series);

private:
    struct Spot
    {
        int y;
        int x;
        int pair;

        auto operator<=>(const Spot&) const = default;
    };

    std::vector<CPoint> m_markers;
    std::optional<std::array<CPoint, 2>> m_fittedLine;
    std::vector<Spot> m_spots; ///< sorted
};
