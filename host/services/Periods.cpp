/*
 * Turns day bars into bars of longer periods and cuts a run of bars to a date range. Both
 * functions rely on bars sorted by date, oldest first: MergeBars compares a bar only with the last
 * merged one, and BarsBetween searches by halving.
 */
#include "services/Periods.h"

#include "services/Calendar.h"

#include <algorithm>

namespace qvnhost
{
namespace
{

/// A number that the days of one period share.
int PeriodKey(BarDate date, HostDataRequest period)
{
    switch (period)
    {
    case HostDataRequest::WeekBars: {
        const Day day = ToDay(date);
        // Subtracting weekdays gives 0 to 6, so Sunday goes back six days to its Monday. Using
        // that Monday's date keeps a week that spans New Year in one piece.
        return ToYmd(ToBarDate(day - (std::chrono::weekday{day} - std::chrono::Monday)));
    }
    case HostDataRequest::MonthBars:
        return date.year * 12 + date.month;
    case HostDataRequest::QuarterBars:
        // Months 1 to 3 give 0 and 10 to 12 give 3, so the key rises by one from quarter to
        // quarter, across years too.
        return date.year * 4 + (date.month - 1) / 3;
    case HostDataRequest::YearBars:
        return date.year;
    default:
        // Each date has its own key, so day bars pass through unmerged.
        return ToYmd(date);
    }
}

// The open is left alone, as it belongs to the period's first day.
void Extend(BarRecord& merged, const BarRecord& next)
{
    merged.date = next.date;
    merged.high = std::max(float{merged.high}, float{next.high});
    merged.low = std::min(float{merged.low}, float{next.low});
    merged.close = next.close;
    merged.volume += next.volume;
}

} // namespace

std::vector<BarRecord> MergeBars(std::span<const BarRecord> dayBars, HostDataRequest period)
{
    std::vector<BarRecord> merged;
    for (const BarRecord& bar : dayBars)
    {
        if (merged.empty() || PeriodKey(merged.back().date, period) != PeriodKey(bar.date, period))
            merged.push_back(bar);
        else
            Extend(merged.back(), bar);
    }
    return merged;
}

// The result points into `bars` and is valid only as long as they are. A zero `from` sorts before
// real dates and needs no special case.
std::span<const BarRecord> BarsBetween(std::span<const BarRecord> bars, BarDate from, BarDate to)
{
    const auto dateOf = [](const BarRecord& bar) { return ToYmd(bar.date); };
    const auto first = std::ranges::lower_bound(bars, ToYmd(from), {}, dateOf);
    // Searching for a zero end date would give an empty range instead of an open one.
    if (ToYmd(to) == 0)
        return {first, bars.end()};
    return {first, std::ranges::upper_bound(first, bars.end(), ToYmd(to), {}, dateOf)};
}

} // namespace qvnhost
