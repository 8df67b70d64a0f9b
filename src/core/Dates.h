#pragma once

#include "Instrument.h"

#include <cstddef>
#include <functional>

constexpr BarDate DateFromYmd(int ymd)
{
    return ToBarDate(ymd / 10000, ymd % 10000 / 100, ymd % 100);
}

int DaysInMonth(int year, int month);

/// As 2024-03-09.
CString FormatDate(const BarDate& date);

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
