/*
 * Turns the downloaded text into the map of expected sums, tells whether a listed path stays
 * inside the home folder, and builds the list's address. ParseCheckList stores paths without
 * judging them, so a caller that opens a listed file has to ask IsInsideFolder first. That test
 * looks at the path's text, then at what Windows makes of it. The functions share no state.
 */
#include "filecheck/CheckList.h"

#include "Utilities.h"
#include "WholeFile.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace
{
constexpr int kHeaderLines = 2;
constexpr long kFirstListNumber = 10000;

/// The integer of the leading decimal digits; 0 without any.
int LeadingDigits(const CString& text)
{
    int value = 0;
    for (const char digit : text.View())
    {
        // The bound is tested before the multiplication, so the value cannot overflow: 214748363
        // still takes a digit, while 214748364 ends the loop and is the answer.
        if (digit < '0' || digit > '9' || value > (INT_MAX - 9) / 10)
            break;
        value = value * 10 + (digit - '0');
    }
    return value;
}

bool IsSeparator(char character)
{
    return character == '\\' || character == '/';
}

/// The path's components, split by character at either separator.
std::vector<std::string_view> Components(std::string_view path)
{
    std::vector<std::string_view> components;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= path.size();)
    {
        // The path's end counts as a separator, so the last component is stored too. The steps go
        // by whole characters because the second byte of a GBK character can be a backslash.
        if (at == path.size() || IsSeparator(path[at]))
        {
            components.push_back(path.substr(start, at - start));
            start = ++at;
        }
        else
            at += gbk::CharLength(path, at);
    }
    return components;
}

/// Windows drops the dots and blanks at the end of a component, so "..." and ". ." lead up as ".." does.
bool LeadsUp(std::string_view component)
{
    return !component.empty() && component.find_first_not_of(". ") == std::string_view::npos &&
           std::ranges::count(component, '.') >= 2;
}

std::optional<std::string> FullPath(const CString& path)
{
    std::string full(MAX_PATH, '\0');
    const DWORD length = GetFullPathNameA(path, static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0 || length >= full.size())
        return std::nullopt;
    full.resize(length);
    return full;
}
} // namespace

FileSums ParseCheckList(std::string_view text)
{
    FileSums sums;
    for (int line = 0; !text.empty(); ++line)
    {
        std::string_view content = FirstLine(text);
        text.remove_prefix(content.size());
        if (line < kHeaderLines)
            continue;
        if (content.ends_with('\n'))
            content.remove_suffix(1);
        if (content.ends_with('\r'))
            content.remove_suffix(1);

        const CString entry(content);
        const int bar = entry.Find('|');
        if (bar <= 0)
            continue;
        // Only the first bar splits the line, and only the sum is trimmed: "a.dll | 12 " gives the
        // path "a.dll " and the sum "12".
        CString sum = entry.Mid(bar + 1);
        sum.Trim();
        if (!sum.IsEmpty())
            sums.try_emplace(entry.Left(bar), sum);
    }
    return sums;
}

bool IsInsideFolder(const CString& folder, const CString& relative)
{
    if (relative.IsEmpty() || IsSeparator(relative.View().front()) || relative.Find(':') >= 0)
        return false;
    for (const std::string_view component : Components(relative.View()))
    {
        if (LeadsUp(component))
            return false;
    }
    const std::optional<std::string> base = FullPath(folder);
    // The two are joined as they stand, so the folder has to end with a separator; "C:\App" with
    // "x.dll" would become "C:\Appx.dll" and be refused.
    const std::optional<std::string> full = FullPath(folder + relative);
    if (!base || !full)
        return false;
    // Without the separator at its end, "C:\App" would also be a prefix of "C:\AppData\x.dll".
    const CString inside = WithSeparator(CString(*base));
    return full->size() > static_cast<std::size_t>(inside.GetLength()) &&
           CString(full->substr(0, inside.GetLength())).CompareNoCase(inside) == 0;
}

long ListNumber(const CString& userId)
{
    long number = kFirstListNumber;
    for (const char character : userId.View())
        number += static_cast<signed char>(character);
    return number;
}

CString ListAddress(const ListSource& source)
{
    CString base = source.base;
    if (!base.EndsWith("/"))
        base += '/';
    return FormatText("http://%s%ld_A%d_%s.txt", base.GetString(), ListNumber(source.userId),
                      LeadingDigits(source.autoUpdate), source.version.GetString());
}
