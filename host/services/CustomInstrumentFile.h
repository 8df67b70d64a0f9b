#pragma once

#include "qvnrun/CustomInstruments.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qvnhost
{

/// All that the host keeps of its user's own instruments.
struct CustomInstruments
{
    struct Flags
    {
        std::int32_t autoCalc = 0;
        std::int32_t indexCloseLine = 0;
        std::int32_t externCloseLine = 0;
    };

    Flags flags;
    std::vector<LocalExternRecord> externals;
    std::vector<LocalPtStkRecord> delisted;
    std::vector<LocalIndexRecord> indexes;
    /// One for each index.
    std::vector<std::vector<LocalIndexStock>> baskets;
};

/// A mark, the flags, then each list in the order above: its 32-bit count and its records as they are.
std::string ToBytes(const CustomInstruments& instruments);

/// Empty for anything that ToBytes cannot have written.
std::optional<CustomInstruments> ParseCustomInstruments(std::string_view bytes);

} // namespace qvnhost
