#pragma once

#include "screener/Figure.h"
#include "screener/NameTables.h"

#include <array>

struct ResultColumn
{
    const char* title;
    Figure figure{};                                                      ///< what a column of numbers shows
    CString (*text)(const SbCompanyRecord&, const NameTables&) = nullptr; ///< what any other column shows

    bool IsNumeric() const { return !text; }
    CString CellOf(const SbCompanyRecord& company, const NameTables& names) const;
};

/// The columns of the result list and of its export.
extern const std::array<ResultColumn, 15> kResultColumns;

/// Tab-separated lines under a line of titles. For a spreadsheet each cell is a formula that yields its text.
CString FormatExport(std::span<const SbCompanyRecord> companies, const NameTables& names, bool forSpreadsheet);
