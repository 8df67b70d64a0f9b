#pragma once

#include "framework/String.h"

#include <map>

/// Names by code.
using NameTable = std::map<CString, CString>;

struct NameTables
{
    NameTable industries;
    NameTable brokers;
};

/// The folder of the host's program, with a backslash at its end.
CString GetProgramFolder();

/// From the text of incon.dat, in which "#NAME" starts a section of "code|name" lines.
NameTables ParseNameTables(std::string_view text);
/// From the incon.dat beside the host's program; empty when that cannot be read.
NameTables LoadNameTables();

/// The name of the shortest code that `code` starts with, or the empty text.
CString LookupName(const NameTable& table, const CString& code);
