#pragma once

#include "Instrument.h"

#include <cstddef>
#include <functional>

inline constexpr CTimeSpan kOneYear = CTimeSpan::Days(365);

/// What to ask the host for under an entry of `kRangeLabels`: the latest so many days, or the user's own two dates.
DateRange RequestRange(int rangeChoice, CTime customStart, CTime customEnd);

/// As 2024-03-09.
CString FormatDate(const BarDate& date);
/// As 2024-03.
CString FormatMonth(const BarDate& date);

/// Calls `visit(i, j)` for every day that is both `a[i]` and `b[j]`, oldest first. `dayOf` makes of an element a
/// number that rises with its date.
template <class Series, class Visit, class DayOf = std::identity>
void ForEachCommonDate(const Series& a, const Series& b, Visit visit, DayOf dayOf = {})
{
    for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();)
    {
        const auto dayA = dayOf(a[i]);
        const auto dayB = dayOf(b[j]);
        if (dayA == dayB)
            visit(i, j);
        i += dayA <= dayB;
        j += dayB <= dayA;
    }
}
