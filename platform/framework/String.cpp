/*
 * Keeps GBK text whole: searches and cuts go by character, so the second byte of a pair is neither
 * matched alone nor split off. Both rest on `FindCharacter`, which steps by `gbk::CharLength` and
 * therefore has to begin between characters. Cuts walk from offset 0 to be sure of that, while
 * searches rely on the caller's `start`. Conversions between GBK and UTF-8 pass through UTF-16.
 */
#include "framework/String.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
constexpr UINT kGbkCodePage = 936;
constexpr const char* kBlanks = " \t\r\n";

// Negative counts become 0, and so does the -1 by which `vsnprintf` reports an error.
std::size_t ToSize(int count)
{
    return static_cast<std::size_t>(std::max(count, 0));
}

/// The first character at or after `start` whose offset satisfies `matches`, or -1.
template <class Predicate>
int FindCharacter(std::string_view text, std::size_t start, Predicate matches)
{
    for (std::size_t at = start; at < text.size(); at += gbk::CharLength(text, at))
    {
        if (matches(at))
            return static_cast<int>(at);
    }
    return -1;
}

/// A byte never makes more than one UTF-16 unit.
std::wstring Widened(std::string_view text, UINT codePage)
{
    std::wstring wide(text.size(), L'\0');
    const int length = static_cast<int>(text.size());
    wide.resize(ToSize(MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), length)));
    return wide;
}

std::string Narrowed(std::wstring_view wide, UINT codePage)
{
    // The system call treats a length of 0 as an error. For other texts it runs twice, first to
    // measure and then to convert.
    if (wide.empty())
        return {};
    const int length = static_cast<int>(wide.size());
    std::string text(ToSize(WideCharToMultiByte(codePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), length, text.data(), static_cast<int>(text.size()), nullptr, nullptr);
    return text;
}

std::size_t BoundaryAtOrAfter(std::string_view text, std::size_t offset)
{
    const int found = FindCharacter(text, 0, [offset](std::size_t at) { return at >= offset; });
    return found < 0 ? text.size() : ToSize(found);
}
} // namespace

std::string_view gbk::Prefix(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    // A character has at most 2 bytes, so when the boundary lies past `maxBytes`, the one before
    // it is at `maxBytes - 1`. With two double-byte characters and a limit of 3, the boundary
    // found is 4 and the first 2 bytes are kept.
    const std::size_t end = BoundaryAtOrAfter(text, maxBytes);
    return text.substr(0, end > maxBytes ? maxBytes - 1 : end);
}

std::wstring gbk::ToWide(std::string_view text)
{
    return Widened(text, kGbkCodePage);
}

std::string gbk::ToUtf8(std::string_view text)
{
    return Narrowed(Widened(text, kGbkCodePage), CP_UTF8);
}

std::string gbk::FromUtf8(std::string_view text)
{
    return Narrowed(Widened(text, CP_UTF8), kGbkCodePage);
}

CString::CString(const char* text, int length)
{
    if (text)
        m_text.assign(text, ToSize(length));
}

CString CString::FromField(const char* field, std::size_t size)
{
    return field ? CString(std::string_view(field, strnlen(field, size))) : CString();
}

bool CString::CopyToField(char* field, std::size_t size) const
{
    // Without room for a terminator even the empty text does not fit.
    if (size == 0)
        return false;
    const std::string_view kept = gbk::Prefix(m_text, size - 1);
    // Three double-byte characters in a field of 6 leave 5 usable bytes: two characters are
    // copied, then 2 zeros. Filling to the end also wipes what a longer text left there.
    std::fill(std::copy(kept.begin(), kept.end(), field), field + size, '\0');
    return kept.size() == m_text.size();
}

void CString::Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    FormatV(format, arguments);
    va_end(arguments);
}

void CString::FormatV(const char* format, va_list arguments)
{
    char usual[256];
    va_list firstTry;
    // A `va_list` can be walked only once, and a long text needs a second pass.
    va_copy(firstTry, arguments);
    const std::size_t length = ToSize(std::vsnprintf(usual, sizeof usual, format, firstTry));
    va_end(firstTry);
    // `vsnprintf` answers the full length even when it cuts, so 255 characters still fit here and
    // 256 do not.
    if (length < sizeof usual)
    {
        m_text.assign(usual, length);
        return;
    }
    // An argument may point into this very text, so it is replaced only when the new one is complete.
    std::string text(length, '\0');
    // The terminator lands on the string's own, hence `length + 1`.
    std::vsnprintf(text.data(), length + 1, format, arguments);
    m_text = std::move(text);
}

CString FormatText(const char* format, ...)
{
    CString text;
    va_list arguments;
    va_start(arguments, format);
    text.FormatV(format, arguments);
    va_end(arguments);
    return text;
}

CString CString::Left(int count) const
{
    return CString(gbk::Prefix(m_text, ToSize(count)));
}

CString CString::Right(int count) const
{
    // A count beyond the length makes the start negative, which `Mid` reads as 0, giving the whole
    // text.
    return Mid(GetLength() - std::max(count, 0));
}

CString CString::Mid(int first, int count) const
{
    const std::size_t begin = BoundaryAtOrAfter(m_text, ToSize(first));
    // The end counts from the `first` that was asked for, not from the moved `begin`. In three
    // double-byte characters, `Mid(1, 4)` covers bytes 1 to 4, of which only the second character,
    // bytes 2 and 3, lies wholly inside.
    const std::size_t end = ToSize(first) + ToSize(count);
    return end > begin ? CString(gbk::Prefix(View().substr(begin), end - begin)) : CString();
}

int CString::Find(char character, int start) const
{
    return FindCharacter(m_text, ToSize(start), [&](std::size_t at) { return m_text[at] == character; });
}

int CString::Find(const char* text, int start) const
{
    const std::string_view wanted = text;
    return FindCharacter(m_text, ToSize(start), [&](std::size_t at) { return View().substr(at).starts_with(wanted); });
}

int CString::FindOneOf(const char* asciiCharacters) const
{
    const std::string_view wanted = asciiCharacters;
    // Only the first byte of each character is looked up, which is why the wanted ones must be
    // ASCII.
    return FindCharacter(m_text, 0, [&](std::size_t at) { return wanted.find(m_text[at]) != wanted.npos; });
}

int CString::ReverseFind(char character) const
{
    int last = -1;
    // Goes forward, because from the end a second byte cannot be told from a character of its own.
    for (int at = Find(character); at >= 0; at = Find(character, at + 1))
        last = at;
    return last;
}

bool CString::EndsWith(const char* text) const
{
    // `Right` drops half a character, so a pair whose second byte looks like a backslash does not
    // end with one.
    return Right(static_cast<int>(std::strlen(text))) == text;
}

int CString::Replace(const char* from, const char* to)
{
    const int fromLength = static_cast<int>(std::strlen(from));
    if (fromLength == 0)
        return 0;
    std::string result;
    int done = 0;
    int count = 0;
    // `done` is the end of the source already copied. For "a,b,c" with ";" for ",", the passes
    // append "a;" and "b;", and "c" follows after the loop. Replacements are not searched again,
    // so "a" to "aa" ends too.
    for (int at = Find(from); at >= 0; at = Find(from, done))
    {
        result.append(m_text, ToSize(done), ToSize(at - done)).append(to);
        done = at + fromLength;
        ++count;
    }
    if (count > 0)
        m_text = result.append(m_text, ToSize(done));
    return count;
}

int CString::Remove(char character)
{
    const char text[] = {character, '\0'};
    // A zero character makes an empty search text, for which `Replace` changes nothing.
    return Replace(text, "");
}

// No blank is a valid second byte, so trimming may go by bytes.
CString& CString::TrimLeft()
{
    m_text.erase(0, m_text.find_first_not_of(kBlanks));
    return *this;
}

CString& CString::TrimRight()
{
    // With nothing but blanks the search answers `npos`, and adding 1 wraps it to 0, so everything
    // is erased.
    m_text.erase(m_text.find_last_not_of(kBlanks) + 1);
    return *this;
}

CString& CString::ShiftLetters(char firstLetter, char firstReplacement)
{
    for (std::size_t at = 0; at < m_text.size(); at += gbk::CharLength(m_text, at))
    {
        const int letter = m_text[at] - firstLetter;
        // The first byte of a pair falls outside these 26 values whether `char` is signed or not,
        // so only ASCII letters shift.
        if (letter >= 0 && letter <= 'z' - 'a')
            m_text[at] = static_cast<char>(firstReplacement + letter);
    }
    return *this;
}

CString& CString::MakeUpper()
{
    return ShiftLetters('a', 'A');
}

CString& CString::MakeLower()
{
    return ShiftLetters('A', 'a');
}

int CString::CompareNoCase(const char* other) const
{
    // Both sides are compared in lower case, so "_" sorts before every letter.
    return CString(*this).MakeLower().Compare(CString(other).MakeLower());
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text)
        m_text += text;
    return *this;
}

CString& CString::operator+=(char character)
{
    m_text += character;
    return *this;
}
