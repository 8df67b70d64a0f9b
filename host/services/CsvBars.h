#pragma once

#include "services/Market.h"

#include <istream>
#include <string>
#include <vector>

namespace qvnhost
{

struct CsvBars
{
    std::vector<BarRecord> bars;       ///< Oldest first.
    std::vector<std::string> problems; ///< "file:line: reason" for each line that was left out.
};

/// Reads lines of "date,open,high,low,close,volume" in any order of dates. A date is 2024-03-08, 2024/3/8 or 20240308.
/// The first line may be a heading; empty lines and further columns are ignored.
CsvBars ReadCsvBars(std::istream& input, const std::string& fileName);

/// Gives the market the day bars of every file CODE.csv or MARKET#CODE.csv in the folder; an unknown code becomes a
/// new instrument. Returns what was wrong with the folder, its files or their lines.
std::vector<std::string> LoadCsvFolder(Market& market, const std::string& folder);

} // namespace qvnhost
