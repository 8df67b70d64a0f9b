#pragma once

#include "qvnrun/Records.h"

#include <chrono>

namespace qvnhost
{

using Day = std::chrono::sys_days;

/// The local date.
Day Today();

/// False on weekends and on the holidays that have a fixed date.
bool IsTradingDay(Day day);

Day ToDay(BarDate date);
BarDate ToBarDate(Day day);

/// The number yyyymmdd.
int ToYmd(BarDate date);

} // namespace qvnhost
