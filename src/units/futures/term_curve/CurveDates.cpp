/*
 * Computes how far back each look-back curve lies from a given time, and formats dates as plain
 * digits.
 */
#include "term_curve/CurveDates.h"

#include <algorithm>

namespace
{
constexpr int kMonthsPerYear = 12;

struct Lookback
{
    int days = 0;
    int months = 0;
    int years = 0;
};

// Runs parallel to `g_pcLookbacks`: the entry at index 1 is a week there and 7 days here.
constexpr Lookback kLookbacks[kCurveCount] = {{.days = 1},   {.days = 7},  {.months = 1}, {.months = 3},
                                              {.months = 6}, {.years = 1}, {.years = 3},  {.years = 5}};

// Counts months through from year 0, so that the year borrows by itself, and shortens the day to
// fit. One month before 31 March 2024 is number 24289, which is 2024 with remainder 1, so
// February, and the day becomes 29.
BarDate MonthsBefore(const BarDate& date, int months)
{
    const int monthNumber = date.year * kMonthsPerYear + date.month - 1 - months;
    const int year = monthNumber / kMonthsPerYear;
    const int month = monthNumber % kMonthsPerYear + 1;
    return ToBarDate(year, month, std::min<int>(date.day, DaysInMonth(year, month)));
}
} // namespace

BarDate GetPeriodStartDate(int period, CTime now)
{
    if (period < 0 || period >= kCurveCount)
        return {};
    const Lookback& back = kLookbacks[period];
    const BarDate day = ToBarDate(now - CTimeSpan::Days(back.days));
    // Counting back from a zero date would give a negative year or month.
    if (day.year == 0)
        return {};
    return back.months > 0 ? MonthsBefore(day, back.months) : ToBarDate(day.year - back.years, day.month, day.day);
}

CString FormatCompactDate(const BarDate& date)
{
    return FormatText("%d%02d%02d", date.year, date.month, date.day);
}
