#pragma once

#include "SeriesRange.h"
#include "seasonal/SeasonSeries.h"

#include <optional>

/// Every month has this many places for days, so that the years line up.
inline constexpr int kDaySlots = 31;
/// Three for falls, the strongest first, and three for rises, the weakest first.
inline constexpr int kHeatLevels = 6;

/// A value that may be missing. It is always finite.
using SeasonValue = std::optional<float>;
/// January is at index 0.
using MonthValues = std::array<SeasonValue, kMonthsPerYear>;

/// Values by month index and day index, both from 0.
struct DayCurve
{
    std::array<std::array<SeasonValue, kDaySlots>, kMonthsPerYear> values{};
    SeasonValue latest; ///< the last that is not missing
};

struct SeasonYear
{
    DayCurve days;
    std::array<SeasonValue, kMonthsPerYear + 1> closes{}; ///< index 0 is the December before
    MonthValues returns{};                                ///< in percent of the close before
    MonthValues amplitudes{};                             ///< highest less lowest day value, likewise
};

/// One month's returns or amplitudes over the years.
struct MonthSummary
{
    std::vector<SeasonValue> byYear;
    SeriesRange range;
    SeasonValue mean;
    int count = 0;
    int rises = 0; ///< the values above 0; all others are falls
};

/// The years side by side, and what they have in common.
struct SeasonStudy
{
    SeasonStudy() = default;
    SeasonStudy(int endYear, const SeasonSeries& days, const SeasonSeries& months);

    bool IsLoaded() const { return !years.empty(); }
    MonthSummary Summarise(MonthValues SeasonYear::*table, int monthIndex) const;
    /// In which third of all amplitudes this one lies.
    const char* StrengthText(float amplitude) const;
    /// From 0 to `kHeatLevels` - 1.
    int HeatLevel(float monthlyReturn) const;

    std::vector<SeasonYear> years; ///< by offset
    MonthValues meanReturns{};
    /// Over the years. Each takes part from its first value on, and keeps its last one over days without a bar; the
    /// end year leaves after its last day. The maximum and the minimum need two years.
    DayCurve maximum, minimum, mean;
    SeriesRange dayRange, returnRange, amplitudeRange;

private:
    void ComputeComparisonCurves(const SeasonSeries& days);
    void ComputeRanges();
};

/// The index of a month's last day. February always has 29.
int LastDayIndex(int month);
