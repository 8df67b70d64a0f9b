#pragma once

#include "framework/Wnd.h"
#include "screener/Criteria.h"

// The screener dialog's ten rows of an operator list, two bounds and a unit.

/// Fills the operator lists, chooses none in each, and sets the dates.
void BuildFilters(CWnd& dialog);
/// Shows the bounds that the row's operator needs. Does nothing for an id that is no operator list's.
void LayoutFilterRow(CWnd& dialog, int operatorId);
std::vector<RangeFilter> ReadFilterRows(const CWnd& dialog);
