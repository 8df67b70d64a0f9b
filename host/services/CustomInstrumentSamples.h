#pragma once

#include "services/CustomInstrumentFile.h"

namespace qvnhost
{

/// A few records of each kind. The external ones name files in `folder`.
CustomInstruments SampleCustomInstruments(const std::string& folder);

/// The text of pttab.dat: a line "market,code,name" for each of some delisted shares.
std::string SampleDelistedShares();

} // namespace qvnhost
