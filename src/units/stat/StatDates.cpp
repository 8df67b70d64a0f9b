/*
 * Turns a choice of range into dates, and writes a date as year and month.
 */
#include "StatDates.h"

#include <iterator>

DateRange RequestRange(int rangeChoice, CTime customStart, CTime customEnd)
{
    static constexpr int kDaysBack[] = {31, 93, 186, 365, 1095};
    if (rangeChoice < 0 || rangeChoice >= std::ssize(kDaysBack))
        return {ToBarDate(customStart), ToBarDate(customEnd)};
    // Only the start is set: choice 1 goes back 93 days from now.
    return {.from = ToBarDate(CTime::Now() - CTimeSpan::Days(kDaysBack[rangeChoice]))};
}

CString FormatMonth(const BarDate& date)
{
    return FormatText("%d-%02d", date.year, date.month);
}
