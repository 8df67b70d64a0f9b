/*
 * Reads and writes the keys of one INI section through the Windows profile functions, keeping no
 * copy of the values between calls. The typed getters build on `GetString` or `GetInt`, and the
 * typed setters format their value and hand it to `SetString`. Whole-section calls exchange one
 * block of null-terminated key=value lines.
 */
#include "IniSection.h"

#include "framework/Exception.h"
#include "framework/Number.h"

namespace
{
constexpr int kEpochYear = 1970;

/// Calls `read` with ever larger buffers: the profile functions cut silently, up to two bytes and a character short.
template <class Read>
std::string ReadWhole(Read read)
{
    // A cut string answers size - 1 and a cut section size - 2, so a length within 4 of the size
    // counts as cut: with 256 bytes, 251 is accepted, while 252 tries again with 2048.
    constexpr std::size_t kSlack = 4;
    for (std::string text(256, '\0');; text.assign(text.size() * 8, '\0'))
    {
        const std::size_t length = read(text.data(), static_cast<DWORD>(text.size()));
        if (length + kSlack < text.size())
            return text.substr(0, length);
    }
}

CString OneLine(CString text)
{
    text.Replace("\r", " ");
    text.Replace("\n", " ");
    return text;
}
} // namespace

CString IniSection::GetString(const char* key, const char* fallback) const
{
    return ReadWhole([&](char* buffer, DWORD size) {
        return GetPrivateProfileStringA(m_name, key, fallback, buffer, size, m_path);
    });
}

int IniSection::GetInt(const char* key, int fallback) const
{
    // Text that does not start with a number reads as 0, not as the fallback.
    return static_cast<int>(GetPrivateProfileIntA(m_name, key, fallback, m_path));
}

int IniSection::GetClampedInt(const char* key, int fallback, int minimum, int maximum) const
{
    // The fallback is clamped too, and `minimum` must not exceed `maximum`.
    return std::clamp(GetInt(key, fallback), minimum, maximum);
}

double IniSection::GetDouble(const char* key, double fallback) const
{
    const CString text = GetString(key);
    return text.IsEmpty() ? fallback : LeadingDouble(text);
}

CTime IniSection::GetDate(const DateKeys& keys, CTime fallback) const
{
    const int year = GetInt(keys.year, 0);
    if (year == 0 || year == kEpochYear)
        return fallback;
    // A date that another program or a damaged file left must not cost the user the settings stored with it.
    try
    {
        return CTime(year, GetInt(keys.month, 0), GetInt(keys.day, 0));
    }
    catch (const CException&)
    {
        return fallback;
    }
}

std::vector<IniSection::Entry> IniSection::GetAll() const
{
    const std::string block =
        ReadWhole([this](char* buffer, DWORD size) { return GetPrivateProfileSectionA(m_name, buffer, size, m_path); });
    std::vector<Entry> entries;
    for (std::size_t at = 0; at < block.size();)
    {
        const CString line = block.c_str() + at;
        // Splits at the first equals sign, so a value may hold more of them; a line without one is
        // skipped.
        if (const int equals = line.Find('='); equals >= 0)
            entries.emplace_back(line.Left(equals), line.Mid(equals + 1));
        at += line.View().size() + 1;
    }
    return entries;
}

bool IniSection::SetString(const char* key, const CString& value) const
{
    return WritePrivateProfileStringA(m_name, key, OneLine(value), m_path);
}

bool IniSection::SetInt(const char* key, int value) const
{
    return SetString(key, FormatText("%d", value));
}

bool IniSection::SetDouble(const char* key, double value, int decimals) const
{
    return SetString(key, FormatText("%.*f", decimals, value));
}

bool IniSection::ReplaceAll(std::span<const Entry> entries) const
{
    std::string block;
    for (const auto& [key, value] : entries)
        block.append(OneLine(key + '=' + value).View()).push_back('\0');
    // A second null ends the list; with no entries, this one and the one that `c_str()` adds make
    // an empty block.
    block.push_back('\0');
    return WritePrivateProfileSectionA(m_name, block.c_str(), m_path);
}
