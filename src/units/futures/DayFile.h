#pragma once

#include "Instrument.h"
#include "qvnrun/DayFiles.h"

#include <vector>

/// The records of a contract's day file that have a date, in the order of the file. Their prices are as stored, and
/// may be NaN or infinite: a reader takes a field that is not finite as no value, and keeps the record's other fields.
/// Empty when the file cannot be read, or when the code would lead out of the folder of the day files.
std::vector<DayFileRecord> ReadDayFile(int market, const CString& code);
