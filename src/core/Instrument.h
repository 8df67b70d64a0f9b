#pragma once

#include "framework/String.h"
#include "framework/Time.h"
#include "qvnrun/Records.h"

/// The longest code that a host gives.
inline constexpr int kMaxCodeLength = 22;

struct Instrument
{
    std::uint16_t market = 0;
    CString code;

    auto operator<=>(const Instrument&) const = default;
};

/// Both days are included; an all-zero one is an open end.
struct DateRange
{
    BarDate from{};
    BarDate to{};
};

/// The number yyyymmdd, by which dates sort.
constexpr int ToYmd(const BarDate& date)
{
    return date.year * 10000 + date.month * 100 + date.day;
}

constexpr BarDate ToBarDate(int year, int month, int day)
{
    return {static_cast<std::uint16_t>(year), static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day)};
}

inline BarDate ToBarDate(CTime time)
{
    const SYSTEMTIME parts = time.GetAsSystemTime();
    return ToBarDate(parts.wYear, parts.wMonth, parts.wDay);
}
