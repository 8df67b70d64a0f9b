/*
 * Turns the text of incon.dat into two maps from code to name and looks names up in them by
 * prefix. The text is split into lines once, and each section is then searched for in those lines
 * from the start. A file that cannot be read is treated as an empty text, which gives two empty
 * tables.
 */
#include "screener/NameTables.h"

#include "Utilities.h"
#include "WholeFile.h"

#include <algorithm>

namespace
{
constexpr const char* kNamesFile = "incon.dat";
constexpr const char* kIndustrySection = "#SBHY_TZ";
constexpr const char* kBrokerSection = "#SBQS_TZ";
constexpr int kIndustryCodeLength = 6;
/// A longer line counts as several.
constexpr std::size_t kMaxLineBytes = 254;

/// Each line keeps its line feed, so that "code|name|" has a third field.
CStringArray SplitLines(std::string_view text)
{
    CStringArray lines;
    while (!text.empty())
    {
        const std::string_view line = gbk::Prefix(FirstLine(text), kMaxLineBytes);
        lines.emplace_back(line).Remove('\r');
        // Advances by the length of the view, not of the stored line, which may have lost a
        // carriage return.
        text.remove_prefix(line.size());
    }
    return lines;
}

NameTable LoadInconSection(const CStringArray& lines, const CString& heading)
{
    // Only the start of the line is compared, without regard to case, and the first match wins.
    auto line = std::ranges::find_if(
        lines, [&heading](const CString& text) { return text.Left(heading.GetLength()).CompareNoCase(heading) == 0; });
    NameTable table;
    // The first test keeps a missing heading from being stepped past the end. The increment then
    // skips the heading itself, and the next line with "#" ends the section.
    while (line != lines.end() && ++line != lines.end() && !line->StartsWith("#"))
    {
        CStringArray fields;
        SplitString(*line, fields, "|", true);
        // "12|Name" and its line feed give two fields; "12|Name|" gives a third that holds the
        // line feed, and is skipped.
        if (fields.size() != 2)
            continue;
        fields[1].Remove('\n');
        // Of two lines with the same code, the first one is kept.
        table.emplace(fields[0], fields[1]);
    }
    return table;
}
} // namespace

CString GetProgramFolder()
{
    char path[4 * MAX_PATH]{};
    GetModuleFileNameA(nullptr, path, sizeof path);
    const CString program = CString::FromField(path);
    return program.Left(program.ReverseFind('\\') + 1);
}

NameTables ParseNameTables(std::string_view text)
{
    const CStringArray lines = SplitLines(text);
    NameTables tables{LoadInconSection(lines, kIndustrySection), LoadInconSection(lines, kBrokerSection)};
    // LookupName stops at the shortest match, so a shorter industry code left in the table would
    // hide the six-character one that it begins.
    std::erase_if(tables.industries, [](const auto& entry) { return entry.first.GetLength() != kIndustryCodeLength; });
    return tables;
}

NameTables LoadNameTables()
{
    return ParseNameTables(ReadWholeFile(GetProgramFolder() + kNamesFile).value_or(""));
}

CString LookupName(const NameTable& table, const CString& code)
{
    // With "123456" in the table, the code "12345678" is found at length 6. An empty code never
    // enters the loop.
    for (int length = 1; length <= code.GetLength(); ++length)
    {
        if (const auto found = table.find(code.Left(length)); found != table.end())
            return found->second;
    }
    return {};
}
