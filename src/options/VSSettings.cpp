/*
 * Restores the saved instrument, date and time slot from an ini section and fits the slot to the
 * times that can be chosen. A stored year of 0 means that no date was saved, and the current one
 * is used.
 */
#include "VSSettings.h"

#include <algorithm>

namespace
{
constexpr int kMaxNameBytes = 31;
constexpr int kMaxCodeBytes = 6;
constexpr int kMaxExchangeBytes = 2;
/// Futures close at 15:00.
constexpr std::size_t kFuturesTimeSlots = 10;
} // namespace

VSSettings VSSettings::Load(const IniSection& section, const SYSTEMTIME& now)
{
    VSSettings settings{.name = section.GetString("CUR_QQ", "50ETF").Left(kMaxNameBytes),
                        .code = section.GetString("CODE_QQ", "510050").Left(kMaxCodeBytes),
                        .exchange = section.GetString("PRE_QQ", "SH").Left(kMaxExchangeBytes),
                        .market = section.GetInt("SETCODE", kMarketShanghai),
                        .year = section.GetInt("YEAR", 0),
                        .timeSlot = section.GetInt("CUR_TIME", 0)};
    if (settings.year == 0)
    {
        settings.SetDay(now);
        settings.hour = now.wHour;
        settings.minute = now.wMinute;
    }
    else
    {
        settings.month = section.GetInt("MONTH", 0);
        settings.day = section.GetInt("DAY", 0);
        settings.hour = section.GetInt("HOUR", 0);
        settings.minute = section.GetInt("MINUTE", 0);
    }
    // This check comes last because the count depends on the market fields and the date set above.
    // The count is at least 1, so slot 0 passes.
    if (settings.timeSlot < 0 || settings.timeSlot >= settings.TimeSlotCount(now))
        settings.timeSlot = 0;
    return settings;
}

void VSSettings::SetDay(const SYSTEMTIME& date)
{
    year = date.wYear;
    month = date.wMonth;
    day = date.wDay;
}

int VSSettings::TimeSlotCount(const SYSTEMTIME& now) const
{
    const std::span<const char* const> slots(g_vsTimes, IsFutures() ? kFuturesTimeSlots : std::size(g_vsTimes));
    // Any day but today, even a later one, offers every slot.
    if (year != now.wYear || month != now.wMonth || day != now.wDay)
        return static_cast<int>(slots.size());

    // The zero padding makes text order match time order: 09:05 sorts before 10:00, while 9:05
    // would sort after it.
    const CString clock = FormatText("%02d:%02d", now.wHour, now.wMinute);
    const auto come = std::ranges::count_if(slots, [&](const char* slot) { return clock.Compare(slot) >= 0; });
    // Before the first slot's time the count would be 0; that slot is offered anyway.
    return std::max(static_cast<int>(come), 1);
}
