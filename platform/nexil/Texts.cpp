/*
 * Checks file names, trims texts and picks fields out of separated text. Names are walked by GBK
 * character, because the second byte of a pair can have the value of a backslash or a bar. The
 * exported functions take null pointers and pass the work to CString and the helpers above them.
 */
#include "nexil/Nexil.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr std::size_t kMaxNameLength = 255;
constexpr unsigned char kDelete = 0x7F;
constexpr std::string_view kIllegalInName = "\\/:*?\"<>|";
constexpr std::string_view kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
constexpr std::string_view kNumberedDevices[] = {"COM", "LPT"};

bool HasOnlyLegalCharacters(std::string_view name)
{
    for (std::size_t at = 0; at < name.size(); at += gbk::CharLength(name, at))
    {
        const auto byte = static_cast<unsigned char>(name[at]);
        // Only single bytes are judged. One from 0x80 up that stands alone is half of a broken
        // character, and the kDelete bound refuses it as well.
        if (gbk::CharLength(name, at) == 1 &&
            (byte < ' ' || byte >= kDelete || kIllegalInName.find(name[at]) != name.npos))
            return false;
    }
    return true;
}

/// A device keeps its meaning under any extension: "nul.txt".
bool NamesDevice(std::string_view name)
{
    // "nul .txt" gives the stem "nul ", which becomes "NUL" after trimming and upper-casing.
    CString upper(name.substr(0, name.find('.')));
    const std::string_view stem = upper.TrimRight().MakeUpper().View();
    // "COM1" is looked up as "COM" and refused; "COM10" leaves "COM1", which is not in the list,
    // and passes.
    if (!stem.empty() && stem.back() >= '0' && stem.back() <= '9')
        return std::ranges::count(kNumberedDevices, stem.substr(0, stem.size() - 1)) > 0;
    return std::ranges::count(kDevices, stem) > 0;
}

CString Field(const CString& text, char separator, int number)
{
    int start = 0;
    for (; number > 1; --number)
    {
        // Find gives -1 when there is no further separator, so a start of 0 means too few fields.
        // For field 2 of "a|b|c", start is 2 and end is 3, which gives "b".
        start = text.Find(separator, start) + 1;
        if (start == 0)
            return {};
    }
    const int end = text.Find(separator, start);
    return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}

} // namespace

int IsValidFileName(const char* name)
{
    const std::string_view text = name ? name : "";
    if (text.empty() || text.front() == ' ' || text.back() == ' ' || text.back() == '.')
        return FALSE;
    // The length is counted in UTF-16 units, so a two-byte Chinese character counts once.
    return HasOnlyLegalCharacters(text) && gbk::ToWide(text).size() <= kMaxNameLength && !NamesDevice(text);
}

void AllTrim(char* text)
{
    // Trimming works on a copy, as strcpy must not overlap; the result is never longer than the
    // text.
    if (text)
        std::strcpy(text, CString(text).Trim());
}

void TrimString(CString* text)
{
    if (text)
        text->Trim();
}

void ParseMessageStr(const char* source, char* output, char separator, int field)
{
    if (output)
        std::strcpy(output, field < 1 ? CString() : Field(source, separator, field));
}
