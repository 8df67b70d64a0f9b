#pragma once

#include "Dates.h"

inline constexpr CTimeSpan kOneYear = CTimeSpan::Days(365);

/// What to ask the host for under an entry of `kRangeLabels`: the latest so many days, or the user's own two dates.
DateRange RequestRange(int rangeChoice, CTime customStart, CTime customEnd);

/// As 2024-03.
CString FormatMonth(const BarDate& date);
