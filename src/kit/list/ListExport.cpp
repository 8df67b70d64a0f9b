/*
 * Writes the contents of a list to a text file, either tab-separated or in padded columns. Both
 * ways take a ListTable from the list, build the whole text in memory and hand it to
 * ReplaceWholeFile, whose answer they pass on.
 */
#include "list/ListExport.h"

#include "WholeFile.h"
#include "list/ListTable.h"

#include <algorithm>

namespace
{
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kParagraphEnd = "\r\n\r\n";
constexpr int kRuleLength = 103;
constexpr int kColumnGap = 8;

CString TabLine(const CStringArray& cells)
{
    CString line;
    for (const CString& cell : cells)
        line += AsTextFormula(cell) + '\t';
    return line + kLineEnd;
}

/// A heading is bare text, unless a spreadsheet would take it for more.
CString TabHeading(const CString& text)
{
    // Position 0 means that the first character is one of these. Such characters further in do no
    // harm.
    return (text.FindOneOf("=+-@\"") == 0 ? AsTextFormula(text) : text) + kParagraphEnd;
}

// Widths are in bytes and start from the titles, so no row may have more cells than there are
// titles.
std::vector<int> ColumnWidths(const ListTable& table)
{
    std::vector<int> widths(table.titles.size());
    std::ranges::transform(table.titles, widths.begin(), &CString::GetLength);
    for (const CStringArray& row : table.rows)
    {
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].GetLength());
    }
    return widths;
}

CString PaddedLine(const CStringArray& cells, const std::vector<int>& widths)
{
    CString line;
    for (std::size_t column = 0; column < widths.size(); ++column)
    {
        const CString text = column < cells.size() ? cells[column].Left(ListTable::kMaxCellBytes) : CString();
        // The count cannot become negative, since the width was taken from the uncut text. A width
        // of 10 and a text of 4 give 14 blanks.
        line += text + std::string(widths[column] - text.GetLength() + kColumnGap, ' ');
    }
    return line + kLineEnd;
}
} // namespace

bool SaveAsTabText(const CXListCtrl& list, const char* path)
{
    const ListTable table(list);
    // The heading is written even when there are no rows, unlike in the fixed format.
    CString text = table.heading ? TabHeading(*table.heading) : CString();
    if (!table.rows.empty())
        text += TabLine(table.titles);
    for (const CStringArray& row : table.rows)
    {
        if (!row.empty())
            text += TabLine(row);
    }
    return ReplaceWholeFile(path, text.View());
}

bool SaveAsFixedText(const CXListCtrl& list, const char* path)
{
    const ListTable table(list);
    // Without rows the file is still replaced, by an empty one.
    if (table.rows.empty())
        return ReplaceWholeFile(path, {});

    CString text = std::string(kRuleLength, '-') + kParagraphEnd;
    if (table.heading)
        text += *table.heading + kParagraphEnd;
    const std::vector<int> widths = ColumnWidths(table);
    text += PaddedLine(table.titles, widths);
    for (const CStringArray& row : table.rows)
        text += PaddedLine(row, widths);
    return ReplaceWholeFile(path, text.View());
}
