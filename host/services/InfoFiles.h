#pragma once

#include <string>

namespace qvnhost
{

class Services;
struct Instrument;

/// The label under which an info file holds the last price.
inline constexpr char kInfoPriceLabel[] = "最新";

/// Writes the info file of an instrument's popup into the home folder, and answers its path.
std::string WriteInfoFile(Services& services, const Instrument& instrument);

} // namespace qvnhost
