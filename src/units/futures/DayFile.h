#pragma once

#include "Instrument.h"
#include "qvnrun/DayFiles.h"

#include <vector>

/// The records of a contract's day file that have a date and finite prices, in the order of the file.
/// Empty when the file cannot be read, or when the code would lead out of the folder of the day files.
std::vector<DayFileRecord> ReadDayFile(int market, const CString& code);
