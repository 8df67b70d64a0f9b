/*
 * Turns a month's yearly values into bar rectangles and maps a point back to a year. The
 * constructor gives each year a place, counting leftwards from the right edge, and the two
 * factories then fill the bars. `HeightOf` scales by `topValue` and `bottomValue`, so both must be
 * final before its first call. A year without a value keeps its place but has an empty bar.
 */
#include "seasonal/MonthBars.h"

#include "framework/Number.h"

namespace
{
// Design sizes. The first two are measured from the chart's right edge.
constexpr int kFirstBarLeft = 40;
constexpr int kFirstBarRight = 10;
constexpr int kUnusedWidth = 50;
constexpr int kZeroLineGap = 2;
} // namespace

// `values` is moved into `summary`, and the members after it read from `summary`, so it must stay
// declared first.
MonthBars::MonthBars(const CUnitWnd& unit, const CRect& area, MonthSummary values)
    : summary(std::move(values)), chart(area), topValue(summary.range.high), zeroLine(area.bottom),
      bars(summary.byYear.size())
{
    const int years = static_cast<int>(summary.byYear.size());
    for (int offset = 0; offset < years; ++offset)
    {
        // With five years, a chart 300 wide and a scale of 1, the pitch is (300 - 50) / 5 = 50.
        // The end year's bar then spans 40 to 10 pixels from the right edge and the next one 90 to
        // 60. With no years the loop never runs, so nothing is divided by zero.
        const int right = chart.right - offset * ((chart.Width() - unit.Scale(kUnusedWidth)) / years);
        places.emplace_back(right - unit.Scale(kFirstBarLeft), chart.top, right - unit.Scale(kFirstBarRight),
                            chart.bottom);
    }
}

int MonthBars::HeightOf(float value) const
{
    return ToPixel(SafeDivide(double{value} - bottomValue, double{topValue} - bottomValue) * chart.Height());
}

void MonthBars::SetBar(int offset, int top, int bottom)
{
    bars[offset].emplace(places[offset].left, top, places[offset].right, bottom);
}

MonthBars MonthBars::OfReturns(const CUnitWnd& unit, const SCLayout& layout, const SeasonStudy& study, int monthIndex)
{
    MonthBars month(unit, layout.returnChart, study.Summarise(&SeasonYear::returns, monthIndex));
    // With a low of -4, a high of 6 and a chart 200 high, the zero line lies 80 pixels above the
    // bottom. If no value is above zero, the low becomes the top value, so a fall divided by it
    // gives a positive height.
    const auto [low, high] = month.summary.range;
    const bool mixed = low < 0 && high > 0;
    if (mixed)
        month.bottomValue = low;
    else if (low < 0)
        month.topValue = low;
    month.zeroLine = month.chart.bottom - month.HeightOf(0);

    const int gap = unit.Scale(kZeroLineGap);
    // A top value of zero here means that the range is 0 to 0, so there is nothing to draw.
    for (int offset = 0; offset < std::ssize(month.bars) && month.topValue != 0; ++offset)
    {
        const SeasonValue value = month.summary.byYear[offset];
        if (!value)
            continue;
        const int end = month.chart.bottom - month.HeightOf(*value);
        if (*value > 0 || high <= 0)
            month.SetBar(offset, end, month.zeroLine - gap);
        else if (mixed)
            month.SetBar(offset, month.zeroLine + gap, end);
    }
    return month;
}

MonthBars MonthBars::OfAmplitudes(const CUnitWnd& unit, const SCLayout& layout, const SeasonStudy& study,
                                  int monthIndex)
{
    MonthBars month(unit, layout.amplitudeChart, study.Summarise(&SeasonYear::amplitudes, monthIndex));
    for (int offset = 0; offset < std::ssize(month.bars); ++offset)
    {
        if (const SeasonValue value = month.summary.byYear[offset])
            month.SetBar(offset, month.zeroLine - month.HeightOf(*value), month.zeroLine);
    }
    return month;
}

std::optional<int> MonthBars::YearAt(POINT point) const
{
    const auto found = std::ranges::find_if(bars, [point](const auto& bar) { return bar && bar->PtInRect(point); });
    // `bars` is indexed by year offset, so the distance from its start is the answer.
    return found != bars.end() ? std::optional<int>(found - bars.begin()) : std::nullopt;
}
