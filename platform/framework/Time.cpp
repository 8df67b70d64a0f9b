#include "framework/Time.h"

#include "framework/Exception.h"

#include <bit>
#include <cstdint>

// Local time is Windows' own, as in the date controls: the C library would obey a TZ variable instead.

namespace
{
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 3000;
constexpr __time64_t kLastTime = 32535215999;

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;

bool ToSeconds(const SYSTEMTIME& parts, __time64_t& seconds)
{
    FILETIME ticks{};
    const bool valid = SystemTimeToFileTime(&parts, &ticks);
    seconds = std::bit_cast<std::int64_t>(ticks) / kTicksPerSecond - kSecondsFrom1601To1970;
    return valid;
}

bool ToParts(__time64_t seconds, SYSTEMTIME& parts)
{
    const auto ticks = std::bit_cast<FILETIME>((seconds + kSecondsFrom1601To1970) * kTicksPerSecond);
    return FileTimeToSystemTime(&ticks, &parts);
}
} // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second)
{
    if (year < kFirstYear || month < 1 || month > 12 || day < 1 || day > 31)
        throw CException(E_FAIL, "date out of range");

    const SYSTEMTIME firstOfMonth{.wYear = static_cast<WORD>(year), .wMonth = static_cast<WORD>(month), .wDay = 1};
    const __time64_t intoMonth = (day - 1) * CTimeSpan::kSecondsPerDay + (hour * 60LL + minute) * 60 + second;
    __time64_t monthStart = 0;
    SYSTEMTIME local;
    SYSTEMTIME universal;
    if (year > kLastYear || !ToSeconds(firstOfMonth, monthStart) || !ToParts(monthStart + intoMonth, local) ||
        !TzSpecificLocalTimeToSystemTime(nullptr, &local, &universal) || !ToSeconds(universal, m_time) || m_time < 0)
        throw CException(E_INVALIDARG, "date has no local time");
}

SYSTEMTIME CTime::GetAsSystemTime() const
{
    SYSTEMTIME universal;
    SYSTEMTIME local;
    if (m_time < 0 || m_time > kLastTime || !ToParts(m_time, universal) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local))
        return {};
    return local;
}

int CTime::GetYmd() const
{
    const SYSTEMTIME parts = GetAsSystemTime();
    return parts.wYear * 10000 + parts.wMonth * 100 + parts.wDay;
}
