#pragma once

#include "qvnrun/Callbacks.h"

#include <span>
#include <vector>

namespace qvnhost
{

/// Merges day bars into the period of a bar request. A merged bar carries the date of its last day.
std::vector<BarRecord> MergeBars(std::span<const BarRecord> dayBars, HostDataRequest period);

/// The bars from `from` to `to`, both included; a zero date leaves that end open.
std::span<const BarRecord> BarsBetween(std::span<const BarRecord> bars, BarDate from, BarDate to);

} // namespace qvnhost
