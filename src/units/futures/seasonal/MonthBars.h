#pragma once

#include "seasonal/SCLayout.h"
#include "seasonal/SeasonStudy.h"

/// One month's returns or amplitudes as a bar for each year, the end year rightmost.
struct MonthBars
{
    /// Rises and falls stand either side of the zero line; falls alone grow up from the bottom.
    static MonthBars OfReturns(const CUnitWnd& unit, const SCLayout& layout, const SeasonStudy& study, int monthIndex);
    static MonthBars OfAmplitudes(const CUnitWnd& unit, const SCLayout& layout, const SeasonStudy& study,
                                  int monthIndex);

    /// The offset of the year whose bar is at `point`.
    std::optional<int> YearAt(POINT point) const;

    MonthSummary summary;
    CRect chart;
    float topValue = 0.0f;    ///< at the chart's top edge
    float bottomValue = 0.0f; ///< at its bottom edge
    int zeroLine = 0;
    std::vector<CRect> places; ///< by year offset, over the chart's height
    std::vector<std::optional<CRect>> bars;

private:
    MonthBars(const CUnitWnd& unit, const CRect& area, MonthSummary values);

    int HeightOf(float value) const;
    void SetBar(int offset, int top, int bottom);
};
