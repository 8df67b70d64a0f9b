#pragma once

#include "correlation/XgxList.h"

/// A line of the X names, then one for each Y entry. Every field ends with a comma, the last one too.
CString FormatMatrixCsv(const XgxLists& lists, const CorrelationMatrix& matrix);
