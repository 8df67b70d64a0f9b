#pragma once

#include "framework/String.h"

#include <map>

struct FuturesContract
{
    int market = 0; ///< of the line's exchange; -1 for an unknown one
    CString code;
    int firstDate = 0; ///< yyyymmdd
    int lastDate = 0;

    bool IsAliveOn(int ymd) const { return firstDate <= ymd && ymd <= lastDate; }
    bool operator==(const FuturesContract&) const = default;
};

/// The contracts under the name of their variety, in the order of the file.
using ContractTable = std::map<CString, std::vector<FuturesContract>>;

/// Skips a line that has too few fields, or a code longer than the host takes.
ContractTable ParseContractTable(std::string_view text);
/// The host's table in the user folder; empty when it cannot be read.
ContractTable LoadContractTable();
