#pragma once

#include <compare>
#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#define QVN_PRINTF(formatIndex, firstArgument) __attribute__((format(gnu_printf, formatIndex, firstArgument)))

/// The second byte of a GBK character can look like '\\', '|', '[', ']' or a letter, so text is walked by character.
namespace gbk
{
/// Bytes of the character that starts at `offset`: 2 for a valid lead and trail pair, otherwise 1.
constexpr std::size_t CharLength(std::string_view text, std::size_t offset)
{
    if (offset + 1 >= text.size())
        return 1;
    const auto lead = static_cast<unsigned char>(text[offset]);
    const auto trail = static_cast<unsigned char>(text[offset + 1]);
    return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F ? 2 : 1;
}

/// The longest start of `text` that has at most `maxBytes` bytes and ends between characters.
std::string_view Prefix(std::string_view text, std::size_t maxBytes);

std::wstring ToWide(std::string_view text);
/// A character that the other side lacks becomes its default one.
std::string ToUtf8(std::string_view text);
std::string FromUtf8(std::string_view text);
} // namespace gbk

/// GBK text. Lengths and positions count bytes, but nothing here matches or cuts inside a character.
class CString
{
public:
    CString() = default;
    /// A null pointer is the empty text.
    CString(const char* text) : m_text(text ? text : "") {}
    CString(const char* text, int length);
    CString(std::string text) : m_text(std::move(text)) {}
    explicit CString(std::string_view text) : m_text(text) {}

    /// The text of a fixed-size field, which need not be terminated.
    static CString FromField(const char* field, std::size_t size);
    template <std::size_t N>
    static CString FromField(const char (&field)[N])
    {
        return FromField(field, N);
    }

    /// Fills a field with as many whole characters as fit before a terminator, then zeros. False when text was cut.
    bool CopyToField(char* field, std::size_t size) const;
    template <std::size_t N>
    bool CopyToField(char (&field)[N]) const
    {
        return CopyToField(field, N);
    }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const char* GetString() const { return m_text.c_str(); }
    std::string_view View() const { return m_text; }
    operator const char*() const { return m_text.c_str(); }

    void Format(const char* format, ...) QVN_PRINTF(2, 3);
    void FormatV(const char* format, va_list arguments);

    /// The whole characters that lie within the given bytes.
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const { return Mid(first, GetLength()); }
    CString Mid(int first, int count) const;

    /// Searches answer -1 when there is no match. `start` must lie between characters.
    int Find(char character, int start = 0) const;
    int Find(const char* text, int start = 0) const;
    int FindOneOf(const char* asciiCharacters) const;
    int ReverseFind(char character) const;
    bool StartsWith(const char* text) const { return m_text.starts_with(text); }
    bool EndsWith(const char* text) const;

    /// Both answer the number of places changed.
    int Replace(const char* from, const char* to);
    int Remove(char character);

    /// Removes spaces, tabs and line breaks.
    CString& Trim() { return TrimRight().TrimLeft(); }
    CString& TrimLeft();
    CString& TrimRight();

    /// Case is that of the ASCII letters.
    CString& MakeUpper();
    CString& MakeLower();
    int CompareNoCase(const char* other) const;
    int Compare(const char* other) const { return m_text.compare(other); }

    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char character);

    friend CString operator+(CString left, const CString& right) { return std::move(left += right); }
    friend CString operator+(CString left, const char* right) { return std::move(left += right); }
    friend CString operator+(CString left, char right) { return std::move(left += right); }
    friend CString operator+(const char* left, const CString& right) { return CString(left) + right; }

    bool operator==(const CString& other) const = default;
    bool operator==(const char* other) const { return m_text == other; }
    std::strong_ordering operator<=>(const CString& other) const = default;

private:
    CString& ShiftLetters(char firstLetter, char firstReplacement);

    std::string m_text;
};

using CStringArray = std::vector<CString>;

CString FormatText(const char* format, ...) QVN_PRINTF(1, 2);
