/// The files of the extended markets that the library reads itself.
#pragma once

#include <cstddef>
#include <cstdint>

/// The contract table, below the user folder: a line of comma-separated fields for each futures contract.
inline constexpr char kContractTableFile[] = "hq_cache\\code2new.ini";

/// A contract's day file, from its market and its code. The path starts at the process's current folder.
inline constexpr char kDayFilePathFormat[] = "vipdoc//ds//lday//%d#%s.day";

/// A day file is an array of these, oldest first.
struct DayFileRecord
{
    std::uint32_t date; ///< yyyymmdd; 0 marks an empty record
    std::byte reserved4[4];
    float high;
    float low;
    float close;
    std::byte reserved20[8];
    float settlement;
};

static_assert(sizeof(DayFileRecord) == 32);
static_assert(offsetof(DayFileRecord, high) == 8 && offsetof(DayFileRecord, settlement) == 28);
