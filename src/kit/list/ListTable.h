#pragma once

#include "framework/String.h"

#include <optional>

class CXListCtrl;

/// The trimmed texts of an extended list, each on one line, for an export or a printout.
struct ListTable
{
    /// Padded text and paper take no more of a cell.
    static constexpr int kMaxCellBytes = 199;

    explicit ListTable(const CXListCtrl& list);

    /// The text of a spanning row at the top.
    std::optional<CString> heading;
    CStringArray titles;
    /// One for each item; that of a spanning row has no cells.
    std::vector<CStringArray> rows;
};

/// Without the tabs and line breaks that would end a cell or a row of a text table.
CString WithoutSeparators(CString text);
/// `="text"`, which a spreadsheet shows as the text itself, leading zeros included. An empty text stays empty.
CString AsTextFormula(CString text);
