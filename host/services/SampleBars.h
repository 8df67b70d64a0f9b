#pragma once

#include "services/Calendar.h"
#include "services/Instrument.h"

#include <vector>

namespace qvnhost
{

/// The day of the instrument's first bar, or the holiday just before it.
Day ListingDay(const Instrument& instrument, Day today);

/// Made-up day bars for the eleven years up to `today`, ending at the instrument's price and volume. A day's moves
/// depend only on its date and the instrument's code and traits, so instruments correlate and every run agrees.
std::vector<BarRecord> SampleDayBars(const Instrument& instrument, Day today);

} // namespace qvnhost
