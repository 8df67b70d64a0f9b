/*
 * Lines up several years of day and month points in tables of equal shape, then derives monthly
 * returns, amplitudes and comparison curves from them. The constructor fills `years` first,
 * because Summarise, ComputeComparisonCurves and ComputeRanges all read that table. StrengthText
 * and HeatLevel then grade single values against the extents that ComputeRanges leaves behind.
 * Missing values stay empty optionals, and are filtered out before any arithmetic.
 */
#include "seasonal/SeasonStudy.h"

#include "Dates.h"
#include "framework/Number.h"

#include <numeric>

namespace
{
constexpr int kThirds = 3;

SeasonValue IfFinite(float value)
{
    return std::isfinite(value) ? SeasonValue(value) : std::nullopt;
}

void AppendPresent(std::vector<float>& to, std::span<const SeasonValue> values)
{
    for (const SeasonValue& value : values)
    {
        if (value)
            to.push_back(*value);
    }
}

std::vector<float> Present(std::span<const SeasonValue> values)
{
    std::vector<float> present;
    AppendPresent(present, values);
    return present;
}

SeasonValue Mean(std::span<const float> values)
{
    if (values.empty())
        return std::nullopt;
    return IfFinite(std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size()));
}

// Divides by the magnitude, so the sign is that of the change even when the reference is negative:
// from -50 to -40 is 10 * 100 / 50 = 20.
SeasonValue PercentOf(float change, float reference)
{
    return IfFinite(change * 100 / std::abs(reference));
}

void FindLatest(DayCurve& curve)
{
    for (const auto& month : curve.values)
    {
        if (const std::vector<float> present = Present(month); !present.empty())
            curve.latest = present.back();
    }
}

SeasonYear ComputeYear(int calendarYear, std::span<const SeasonPoint> days, std::span<const SeasonPoint> months)
{
    SeasonYear year;
    // The dates serve as unchecked indexes, so months must be 1 to 12 and days 1 to 31.
    for (const auto& [date, value] : days)
        year.days.values[date.month - 1][date.day - 1] = value;
    FindLatest(year.days);
    // A point dated before the calendar year is taken as the close of the previous December. If
    // there are several for one index, the last in the list wins.
    for (const auto& [date, value] : months)
        year.closes[date.year < calendarYear ? 0 : date.month] = value;

    for (int month = 0; month < kMonthsPerYear; ++month)
    {
        // `closes` is shifted by one against the month index, so index `month` holds the close of
        // the month before; for January that is the previous December.
        const SeasonValue before = year.closes[month];
        if (!before)
            continue;
        if (const SeasonValue close = year.closes[month + 1])
            year.returns[month] = *before != 0.0f ? PercentOf(*close - *before, *before) : 0.0f;
        // The month's own close is not needed here, so a month without one can have an amplitude
        // but no return.
        if (const std::vector<float> values = Present(year.days.values[month]); !values.empty() && *before != 0.0f)
        {
            const SeriesRange range = SeriesRange::Of(values);
            year.amplitudes[month] = PercentOf(range.high - range.low, *before);
        }
    }
    return year;
}

// Slots have gaps where months are short, which keeps them in step across years: 1 March is (3 -
// 1) * 31 + 0 = 62, leap year or not.
int SlotOf(const BarDate& date)
{
    return (date.month - 1) * kDaySlots + date.day - 1;
}
} // namespace

SeasonStudy::SeasonStudy(int endYear, const SeasonSeries& days, const SeasonSeries& months)
{
    // `months` must have at least as many lists as `days`, since both are indexed by the same
    // offset.
    for (int offset = 0; offset < std::ssize(days); ++offset)
        years.push_back(ComputeYear(endYear - offset, days[offset], months[offset]));
    for (int month = 0; month < kMonthsPerYear; ++month)
        meanReturns[month] = Summarise(&SeasonYear::returns, month).mean;
    ComputeComparisonCurves(days);
    ComputeRanges();
}

void SeasonStudy::ComputeComparisonCurves(const SeasonSeries& days)
{
    // With -1 every slot lies past the cut-off, so an end year without days never takes part.
    const int cutOffSlot = days.empty() || days[0].empty() ? -1 : SlotOf(days[0].back().date);
    // Each year's latest value up to the current slot. It lives across the whole walk, which is
    // what bridges weekends, holidays and the slots of days that do not exist.
    std::vector<SeasonValue> carried(years.size());
    for (int slot = 0; slot < kMonthsPerYear * kDaySlots; ++slot)
    {
        const int month = slot / kDaySlots;
        const int day = slot % kDaySlots;
        for (std::size_t offset = 0; offset < years.size(); ++offset)
        {
            // Without the reset, the end year's last value would be carried on to December and
            // pull the mean along.
            if (offset == 0 && slot > cutOffSlot)
                carried[offset].reset();
            else if (const SeasonValue value = years[offset].days.values[month][day])
                carried[offset] = value;
        }

        const std::vector<float> values = Present(carried);
        mean.values[month][day] = Mean(values);
        if (values.size() >= 2)
        {
            maximum.values[month][day] = std::ranges::max(values);
            minimum.values[month][day] = std::ranges::min(values);
        }
    }
    for (DayCurve* curve : {&maximum, &minimum, &mean})
        FindLatest(*curve);
}

void SeasonStudy::ComputeRanges()
{
    std::vector<float> days, returns, amplitudes;
    for (const SeasonYear& year : years)
    {
        for (const auto& month : year.days.values)
            AppendPresent(days, month);
        AppendPresent(returns, year.returns);
        AppendPresent(amplitudes, year.amplitudes);
    }
    dayRange = SeriesRange::Of(days);
    returnRange = SeriesRange::Of(returns);
    amplitudeRange = SeriesRange::Of(amplitudes);
}

MonthSummary SeasonStudy::Summarise(MonthValues SeasonYear::*table, int monthIndex) const
{
    MonthSummary summary;
    for (const SeasonYear& year : years)
        summary.byYear.push_back((year.*table)[monthIndex]);
    const std::vector<float> values = Present(summary.byYear);
    summary.range = SeriesRange::Of(values);
    summary.mean = Mean(values);
    summary.count = static_cast<int>(values.size());
    summary.rises = static_cast<int>(std::ranges::count_if(values, [](float value) { return value > 0; }));
    return summary;
}

const char* SeasonStudy::StrengthText(float amplitude) const
{
    static constexpr const char* kStrengths[kThirds] = {"弱", "中", "强"};
    const auto [low, high] = amplitudeRange;
    // With amplitudes from 2 to 11 each third is 3 wide: 7 gives 5 / 3, cut to 1, the middle text.
    // The highest itself gives 3, which the clamp brings back to 2.
    return kStrengths[std::clamp(SaturateToInt((amplitude - low) / ((high - low) / kThirds)), 0, kThirds - 1)];
}

int SeasonStudy::HeatLevel(float monthlyReturn) const
{
    const auto [low, high] = returnRange;
    // Rises and falls are scaled apart. With returns from -6 to 9, a rise of 4 gives 4 / 3 + 3,
    // cut to 4, and a fall of -5 gives 1 / 2, cut to 0. Past this branch low is below 0, so the
    // divisor there is positive.
    if (monthlyReturn > 0 || low >= 0)
        return std::clamp(SaturateToInt(monthlyReturn / (high / kThirds) + kThirds), kThirds, kHeatLevels - 1);
    return std::clamp(SaturateToInt((monthlyReturn - low) / (-low / kThirds)), 0, kThirds - 1);
}

// `month` counts from 1 here, unlike the month indexes of the tables.
int LastDayIndex(int month)
{
    constexpr int kLeapYear = 2000;
    return DaysInMonth(kLeapYear, month) - 1;
}
