#pragma once

#include "Dates.h"

#include <array>

inline constexpr std::array g_pcLookbacks{"1日", "1周", "1月", "3月", "6月", "1年", "3年", "5年"};
/// There are as many look-back dates, and at most as many custom ones.
inline constexpr int kCurveCount = g_pcLookbacks.size();
inline constexpr BarDate kEarliestCustomDate = ToBarDate(1984, 2, 16);

/// The date of an entry of `g_pcLookbacks`; all zero for any other index. Whole years back from a leap day it is a
/// 29 February that need not exist, which is as good a limit for "on or before" as any.
BarDate GetPeriodStartDate(int period, CTime now);

/// As 20240309.
CString FormatCompactDate(const BarDate& date);
