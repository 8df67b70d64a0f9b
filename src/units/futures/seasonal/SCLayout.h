#pragma once

#include "UnitWnd.h"
#include "seasonal/SCSettings.h"

#include <optional>

/// The curves of the comparison chart: the maximum, the minimum, the mean and the end year.
inline constexpr int kComparisonCurves = 4;

/// Where a chart shows the months of the stretch, and its values.
struct SeasonPlot
{
    CRect area; ///< the lowest value lies on its bottom edge, the highest on its top edge
    std::vector<CRect> columns;

    std::optional<int> ColumnAt(POINT point) const;
    /// The pixels from one day to the next.
    double DayStep() const;
};

/// The rectangles of the seasonal unit.
struct SCLayout
{
    static constexpr CSize kMinSize{1150, 500};
    /// Design sizes: a row of the table, a legend or a title; a line of text; the room either side of a plot.
    static constexpr int kRow = 22;
    static constexpr int kLine = 20;
    static constexpr int kSide = 60;
    /// The statistics panel has so many rows of figures beside each of its charts.
    static constexpr int kFigureRows = 5;

    SCLayout() = default;
    SCLayout(const CUnitWnd& unit, const CRect& whole, const SCSettings& settings);

    /// A cell of the return table, whose last row holds the means.
    CRect TableCell(int row, int column) const;
    int TableRowAt(int y) const { return (y - table.top) / rowHeight; }
    /// The nearest one.
    int TableColumnAt(int x) const;

    CRect canvas; ///< the client rectangle, but no smaller than `kMinSize`
    int rowHeight = 1;

    CRect mode, sign, help;
    std::array<CRect, 2> instruments;
    CRect yearsLabel, years, endYearLabel, endYear, startMonthLabel, startMonth, endMonthLabel, endMonth;
    CRect charts; ///< all below the toolbar

    CRect legend, main, table, heatLegend;
    SeasonPlot mainPlot;

    CRect statistics, returnChart, amplitudeChart;
    int returnFiguresTop = 0, amplitudeFiguresTop = 0; ///< of the first row of figures beside each chart

    CRect comparison, comparisonArea, comparisonLegend;
    std::array<CRect, kComparisonCurves> checkBoxes;
    SeasonPlot comparisonPlot;

private:
    void PlaceToolbar(const CUnitWnd& unit);
    void PlaceMainChart(const CUnitWnd& unit, const SCSettings& settings);
    void PlaceStatistics(const CUnitWnd& unit);
    void PlaceComparison(const CUnitWnd& unit, int monthCount);
};
