#include "list/ListTable.h"

#include "list/XListCtrl.h"
#include "nexil/Nexil.h"

namespace
{
CString Cleaned(CString text)
{
    TrimString(&text);
    return WithoutSeparators(std::move(text));
}
} // namespace

ListTable::ListTable(const CXListCtrl& list) : rows(list.GetItemCount())
{
    if (list.IsSpanningRow(0))
        heading = Cleaned(list.GetItemText(0, 0));

    const CXHeaderCtrl& header = *list.GetHeaderCtrl();
    const int columnCount = header.GetItemCount();
    for (int column = 0; column < columnCount; ++column)
        titles.push_back(Cleaned(header.GetItemText(column)));

    for (int item = 0; item < std::ssize(rows); ++item)
    {
        if (list.IsSpanningRow(item))
            continue;
        for (int column = 0; column < columnCount; ++column)
            rows[item].push_back(Cleaned(list.GetItemText(item, column)));
    }
}

CString WithoutSeparators(CString text)
{
    for (const char separator : {'\t', '\r', '\n'})
        text.Remove(separator);
    return text;
}

CString AsTextFormula(CString text)
{
    if (text.IsEmpty())
        return text;
    text.Replace("\"", "\"\"");
    return "=\"" + text + '"';
}
