#pragma once

#include "seasonal/SCSettings.h"

/// A close, a spread or a ratio. The value is finite, the month 1 to 12 and the day 1 to 31.
struct SeasonPoint
{
    BarDate date;
    float value;
};

/// For each year offset, the points inside that year's window, oldest first.
using SeasonSeries = std::vector<std::vector<SeasonPoint>>;

/// The bars of A and of B; B's are not looked at for a single instrument.
using BarPair = std::array<std::vector<BarRecord>, 2>;

/// From the first day of the start month to the last of the end month. A pair has a point where both have a bar.
SeasonSeries BuildDaySeries(const SCSettings& settings, const BarPair& bars);
/// The same for month bars, from the month before the stretch on.
SeasonSeries BuildMonthSeries(const SCSettings& settings, const BarPair& bars);
