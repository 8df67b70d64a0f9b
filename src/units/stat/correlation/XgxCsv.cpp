/*
 * Writes the correlation matrix as CSV text, quoting names where needed.
 */
#include "correlation/XgxCsv.h"

namespace
{
constexpr char kLineEnd[] = "\r\n";

CString Field(CString text)
{
    if (text.FindOneOf(",\"\r\n") < 0)
        return text + ',';
    // Inner quotes are doubled before the outer ones are added: A"B becomes "A""B".
    text.Replace("\"", "\"\"");
    return "\"" + text + "\",";
}
} // namespace

CString FormatMatrixCsv(const XgxLists& lists, const CorrelationMatrix& matrix)
{
    CString text = Field("");
    for (const XgxEntry& column : lists[kColumnAxis])
        text += Field(column.name);
    text += kLineEnd;

    for (int row = 0; row < lists[kRowAxis].Count(); ++row)
    {
        text += Field(lists[kRowAxis][row].name);
        // The matrix needs a row for each Y entry; at() throws if one is missing.
        for (const float value : matrix.at(row))
            text += FormatText("%.3f,", value);
        text += kLineEnd;
    }
    return text;
}
