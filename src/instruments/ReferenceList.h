#pragma once

#include "framework/String.h"

/// A delisted share as the host's reference file names it.
struct ReferenceShare
{
    CString code;
    bool shanghai;
    CString name;

    CString Text() const { return code + (shanghai ? ",沪," : ",深,") + name; }
};

/// Reads lines of the form "market,code,name"; one that lacks a field is left out.
std::vector<ReferenceShare> ParseReferenceList(std::string_view file);
