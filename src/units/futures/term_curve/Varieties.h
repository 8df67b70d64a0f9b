#pragma once

#include "framework/String.h"

#include <span>

struct FuturesVarietyEntry
{
    int market = 0;
    CString name; ///< the key of the contract table
    CString code;
};

/// The varieties of one futures market, under the heading that a picker gives them.
struct VarietyGroup
{
    int market;
    const char* label;
    std::vector<FuturesVarietyEntry> varieties{};
};

/// Fills the groups from the host's list, with the codes in upper case. A name that comes again keeps its first place
/// and takes the later code.
void LoadVarietyList(std::span<VarietyGroup> groups);
