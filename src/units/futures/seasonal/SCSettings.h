#pragma once

#include "IniSection.h"
#include "Instrument.h"

#include <algorithm>
#include <array>

inline constexpr std::array g_scModes{"单品种", "品种价差", "品种比值"};
inline constexpr std::array g_scYears{"2", "3", "4", "5", "6", "7", "8", "9", "10"};
inline constexpr std::array g_scMonths{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

inline constexpr int kMonthsPerYear = g_scMonths.size();

/// In the order of `g_scModes`.
enum class SeasonMode
{
    Single,
    Spread, ///< A - B
    Ratio,  ///< A / B
};

/// What a seasonal unit keeps in its section: the same stretch of months in each of some years.
struct SCSettings
{
    static constexpr int kMinYears = 2;
    static constexpr int kMaxYears = 10;
    static constexpr int kMinEndYear = 1990;
    static int MaxEndYear();

    SeasonMode mode = SeasonMode::Single;
    /// A and B.
    std::array<Instrument, 2> instruments{{{kAnyMarket, "612345"}, {kAnyMarket, "600519"}}};
    int years = kMinYears;
    int endYear = MaxEndYear(); ///< the year of offset 0; offset 1 is the one before
    int startMonth = 1;         ///< always before `endMonth`
    int endMonth = kMonthsPerYear;

    static SCSettings Read(const IniSection& section);
    void Write(const IniSection& section) const;

    bool IsPair() const { return mode != SeasonMode::Single; }
    int InstrumentCount() const { return IsPair() ? 2 : 1; }
    int MonthCount() const { return endMonth - startMonth + 1; }
    /// Both stop short of the other end.
    void SetStartMonth(int month) { startMonth = std::clamp(month, 1, endMonth - 1); }
    void SetEndMonth(int month) { endMonth = std::clamp(month, startMonth + 1, kMonthsPerYear); }
    void SetEndYear(int year) { endYear = std::clamp(year, kMinEndYear, MaxEndYear()); }
};
