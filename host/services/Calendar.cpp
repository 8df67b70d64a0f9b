/*
 * Converts between the packed bar date, calendar days and yyyymmdd numbers, and tells trading days
 * from weekends and fixed holidays.
 */
#include "services/Calendar.h"

#include <windows.h>

namespace qvnhost
{

using namespace std::chrono;

Day Today()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return year{now.wYear} / now.wMonth / now.wDay;
}

bool IsTradingDay(Day day)
{
    if (weekday{day} == Saturday || weekday{day} == Sunday)
        return false;
    const year_month_day date{day};
    const auto isHoliday = [&](month holidayMonth, unsigned firstDays) {
        // A holiday is a run from the first of its month, so October with 7 covers the 1st to the
        // 7th.
        return date.month() == holidayMonth && unsigned{date.day()} <= firstDays;
    };
    return !isHoliday(January, 1) && !isHoliday(May, 3) && !isHoliday(October, 7);
}

Day ToDay(BarDate date)
{
    // A day beyond the month's end runs on into the next month: 30 February becomes 1 or 2 March.
    return year{date.year} / date.month / date.day;
}

BarDate ToBarDate(Day day)
{
    const year_month_day date{day};
    BarDate result{};
    result.year = static_cast<std::uint16_t>(int{date.year()});
    result.month = static_cast<std::uint8_t>(unsigned{date.month()});
    result.day = static_cast<std::uint8_t>(unsigned{date.day()});
    return result;
}

int ToYmd(BarDate date)
{
    // 5 March 2024 gives 20240305, so the numbers sort as the dates do.
    return date.year * 10000 + date.month * 100 + date.day;
}

} // namespace qvnhost
