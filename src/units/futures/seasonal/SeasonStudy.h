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

/// One year's values. For month index m, with C the closes:
///
///     returns[m]    = (C[m + 1] - C[m]) * 100 / |C[m]|,  0 when C[m] is 0
///     amplitudes[m] = (highest - lowest day value of the month) * 100 / |C[m]|,  missing when C[m] is 0
///
/// A return is missing without both closes, and an amplitude without C[m] or without a day value in the month.
struct SeasonYear
{
    DayCurve days;
    std::array<SeasonValue, kMonthsPerYear + 1> closes{}; ///< by month from 1; index 0 is the December before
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
///
/// All arithmetic is in floats, as the values are; a quotient that is not finite counts as a missing value, so every
/// value kept is finite. Building costs O(P + 372 Y) for P points and Y years: each year's points are placed in its
/// 12 months of 31 day slots, and the comparison curves walk the 372 slots once, looking at every year in each.
struct SeasonStudy
{
    SeasonStudy() = default;
    /// `days` and `months` hold a list for each year offset, the end year first.
    SeasonStudy(int endYear, const SeasonSeries& days, const SeasonSeries& months);

    bool IsLoaded() const { return !years.empty(); }
    /// One month of `returns` or `amplitudes` over the years, with the extent, the mean, the count and the rises of
    /// the values that are there.
    MonthSummary Summarise(MonthValues SeasonYear::*table, int monthIndex) const;
    /// In which third of all amplitudes this one lies, "弱", "中" or "强": trunc((v - low) / ((high - low) / 3)),
    /// kept within 0 to 2. Without spread, every amplitude is "弱".
    const char* StrengthText(float amplitude) const;
    /// From 0 to `kHeatLevels` - 1, by the extent of all returns, low to high. A rise, or any return when none is
    /// below 0, is 3 + trunc(v / (high / 3)), kept within 3 to 5; any other return, when low is below 0, is
    /// trunc((v - low) / (-low / 3)), kept within 0 to 2. A quotient that is no number gives the lowest level of its
    /// range.
    int HeatLevel(float monthlyReturn) const;

    std::vector<SeasonYear> years; ///< by offset
    MonthValues meanReturns{};     ///< the mean of each month's returns that are there
    /// Over the years, slot by slot. Each takes part from its first value on, and keeps its last one over days without
    /// a bar; the end year leaves after its last day. The mean is that of the years taking part; the maximum and the
    /// minimum need two of them.
    DayCurve maximum, minimum, mean;
    /// Over every value that is there; 0 to 0 without any.
    SeriesRange dayRange, returnRange, amplitudeRange;

private:
    void ComputeComparisonCurves(const SeasonSeries& days);
    void ComputeRanges();
};

/// The index of a month's last day. February always has 29.
int LastDayIndex(int month);
