#pragma once

#include "services/Instrument.h"

#include <vector>

namespace qvnhost
{

/// The sample instruments, all with made-up names and figures: a few chosen ones, among them every code that a unit
/// starts with, and then some thousands of generated shares.
std::vector<Instrument> SampleCatalogue();

/// A share whose name, price, figures and behaviour follow from its code alone.
Instrument SampleShare(std::uint16_t market, const std::string& code);

} // namespace qvnhost
