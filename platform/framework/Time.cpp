#include "framework/Time.h"

#include "framework/Exception.h"

namespace
{
constexpr int kBaseYear = 1900;
constexpr int kLastYear = 3000;
} // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second)
{
    if (year < kBaseYear || month < 1 || month > 12 || day < 1 || day > 31)
        throw CException(E_FAIL, "date out of range");

    std::tm parts{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - kBaseYear,
                  .tm_isdst = -1};
    m_time = year <= kLastYear ? _mktime64(&parts) : -1;
    if (m_time < 0)
        throw CException(E_INVALIDARG, "date has no local time");
}

CTime::CTime(const SYSTEMTIME& time) : CTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond)
{
}

SYSTEMTIME CTime::GetAsSystemTime() const
{
    std::tm parts{};
    if (m_time < 0 || _localtime64_s(&parts, &m_time) != 0)
        return {};
    return {.wYear = static_cast<WORD>(parts.tm_year + kBaseYear),
            .wMonth = static_cast<WORD>(parts.tm_mon + 1),
            .wDayOfWeek = static_cast<WORD>(parts.tm_wday),
            .wDay = static_cast<WORD>(parts.tm_mday),
            .wHour = static_cast<WORD>(parts.tm_hour),
            .wMinute = static_cast<WORD>(parts.tm_min),
            .wSecond = static_cast<WORD>(parts.tm_sec)};
}

int CTime::GetYmd() const
{
    const SYSTEMTIME parts = GetAsSystemTime();
    return parts.wYear * 10000 + parts.wMonth * 100 + parts.wDay;
}
