#pragma once

#include "IniSection.h"
#include "qvnrun/Records.h"

/// The times of day that the unit offers.
inline constexpr const char* g_vsTimes[] = {"09:35", "10:00", "10:30", "11:00", "11:30", "13:00", "13:30",
                                            "14:00", "14:30", "15:00", "15:30", "16:00", "16:30", "17:00"};

/// What the option volatility unit reads from its section. Nothing writes it back.
struct VSSettings
{
    CString name;
    CString code;
    CString exchange;
    int market = -1;
    /// As stored, so not always a real day.
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int timeSlot = 0;

    /// `now` is the local time.
    static VSSettings Load(const IniSection& section, const SYSTEMTIME& now);

    bool IsFutures() const { return market < kMarketShenzhen || market > kMarketBeijing; }
    void SetDay(const SYSTEMTIME& date);
    /// How many of `g_vsTimes` there are on the chosen day: today, those that have come, and always the first.
    int TimeSlotCount(const SYSTEMTIME& now) const;
};
