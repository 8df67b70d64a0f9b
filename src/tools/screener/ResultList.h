#pragma once

#include "list/XListCtrl.h"
#include "screener/ResultTable.h"

/// The companies that passed, in columns as wide as their widest texts.
class ResultList : public CXListCtrl
{
public:
    void InitResultList(HWND owner);
    void ShowResults(std::span<const SbCompanyRecord> companies, const NameTables& names);
    /// Its code is empty for a row that does not exist.
    Instrument InstrumentAt(int row) const;

private:
    using Widths = std::array<int, kResultColumns.size()>;

    /// Raises `widths` to those of the row's texts in the font that `dc` has selected.
    void AppendResult(const SbCompanyRecord& company, const NameTables& names, const CDC& dc, Widths& widths);

    Widths m_titleWidths{};
};
