#pragma once

#include "qvnrun/Callbacks.h"
#include "seasonal/SeasonSeries.h"

// What the seasonal unit asks of the host, for the instruments that its mode uses.

/// Has the host prepare them, whatever it answers, and then sets their names.
void LoadNames(const SCSettings& settings, std::array<CString, 2>& names);
/// Their whole history.
BarPair FetchBarPair(const SCSettings& settings, HostDataRequest request);
