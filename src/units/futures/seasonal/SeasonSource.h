#pragma once

#include "qvnrun/Callbacks.h"
#include "seasonal/SeasonSeries.h"

// What the seasonal unit asks of the host, for the instruments that its mode uses.

/// Has the host prepare them, whatever it answers, and then sets their names.
void LoadNames(const SCSettings& settings, std::array<CString, 2>& names);
/// Their whole history.
BarPair FetchBarPair(const SCSettings& settings, HostDataRequest request);

/// Whether all of them are of the three stock markets, or of none.
bool UsesOnlyStockMarkets(const SCSettings& settings);
/// Day bars as `FetchBarPair` gives them, but outside the stock markets only the dates and closes of the day files,
/// a close that is not a number included.
BarPair ReadLocalDayBars(const SCSettings& settings);
