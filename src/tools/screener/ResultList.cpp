/*
 * Fills a list control from the column table and keeps its columns wide enough for titles and
 * cells. InitResultList must run once before ShowResults, because it creates the columns and
 * measures the titles, whose widths are the least that a column gets. Each row stores its own code
 * and market, so InstrumentAt does not depend on the order of the companies that were passed in.
 */
#include "screener/ResultList.h"

#include "list/ToolList.h"

namespace
{
constexpr COLORREF kTextColour = RGB(0, 0, 255);
}

void ResultList::InitResultList(HWND owner)
{
    PrepareToolList(*this, owner);
    CXHeaderCtrl& header = *GetHeaderCtrl();
    const CClientDC dc(this);
    // Titles are measured in the header's font; the cells are measured later in the list's own.
    const ScopedSelect font(dc, *header.GetFont());
    for (int column = 0; column < std::ssize(kResultColumns); ++column)
    {
        const ResultColumn& description = kResultColumns[column];
        m_titleWidths[column] = dc.GetTextExtent(description.title).cx;
        InsertColumn(column, description.title, LVCFMT_CENTER, m_titleWidths[column]);
        // Compared as text, "10.00" would come before "9.50".
        header.SetColumnFormat(column, description.IsNumeric() ? SortKind::Decimal : SortKind::Text);
    }
}

void ResultList::ShowResults(std::span<const SbCompanyRecord> companies, const NameTables& names)
{
    SetRedraw(false);
    DeleteAllItems();
    // The new rows are in no column's order.
    GetHeaderCtrl()->GetSortSpec().direction = SortDirection::None;

    // Starts again from the titles, so that a column can also become narrower than it was for the
    // previous results.
    Widths widths = m_titleWidths;
    const CClientDC dc(this);
    const ScopedSelect font(dc, *GetFont());
    for (const SbCompanyRecord& company : companies)
        AppendResult(company, names, dc, widths);
    for (int column = 0; column < std::ssize(widths); ++column)
        SetColumnWidth(column, widths[column]);

    SetRedraw(true);
    // Switching redrawing on again does not repaint what changed in the meantime.
    RedrawWindow(RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

void ResultList::AppendResult(const SbCompanyRecord& company, const NameTables& names, const CDC& dc, Widths& widths)
{
    int row = GetItemCount();
    for (int column = 0; column < std::ssize(kResultColumns); ++column)
    {
        const CString text = kResultColumns[column].CellOf(company, names);
        // The first column creates the row, and the index that the insertion answers is used for
        // the remaining cells.
        if (column == 0)
            row = InsertItem(row, text, kTextColour, kToolListBackground);
        else
            SetItemTextColor(row, column, text, kTextColour, kToolListBackground);
        widths[column] = std::max<int>(widths[column], dc.GetTextExtent(text).cx);
    }
    SetZqdm(row, company.instrument.code);
    SetGddm(row, std::to_string(company.instrument.market));
}

Instrument ResultList::InstrumentAt(int row) const
{
    // Reverses AppendResult, which stored the market as decimal text.
    return {static_cast<std::uint16_t>(LeadingInt(GetGddm(row))), GetZqdm(row)};
}
