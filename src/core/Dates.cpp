/*
 * Gives month lengths by the Gregorian leap-year rule and formats dates.
 */
#include "Dates.h"

int DaysInMonth(int year, int month)
{
    // 2000 has 29 days, 1900 only 28.
    if (month == 2)
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

CString FormatDate(const BarDate& date)
{
    return FormatText("%d-%02d-%02d", date.year, date.month, date.day);
}
