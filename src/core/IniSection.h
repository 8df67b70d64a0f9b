#pragma once

#include "framework/String.h"
#include "framework/Time.h"

#include <span>
#include <utility>

/// The three keys under which a date is kept.
struct DateKeys
{
    const char* year;
    const char* month;
    const char* day;
};

/// One section of an INI file. Every call goes to the file, and every write rewrites all of it.
class IniSection
{
public:
    using Entry = std::pair<CString, CString>;

    IniSection(CString path, CString name) : m_path(std::move(path)), m_name(std::move(name)) {}

    /// The whole value, however long.
    CString GetString(const char* key, const char* fallback = "") const;
    int GetInt(const char* key, int fallback) const;
    int GetClampedInt(const char* key, int fallback, int minimum, int maximum) const;
    bool GetBool(const char* key, bool fallback) const { return GetInt(key, fallback) != 0; }
    /// Always finite: a value that is no number reads as 0.
    double GetDouble(const char* key, double fallback) const;
    /// Local midnight of the stored day, or `fallback` when the year is 0 or 1970 or the day cannot be.
    CTime GetDate(const DateKeys& keys, CTime fallback) const;
    /// Every key with its value, in the order of the file.
    std::vector<Entry> GetAll() const;

    /// Writes answer whether they worked. Line breaks, which would start a key of their own, become spaces.
    bool SetString(const char* key, const CString& value) const;
    bool SetInt(const char* key, int value) const;
    bool SetDouble(const char* key, double value, int decimals) const;
    /// Makes `entries` the whole section, in one write.
    bool ReplaceAll(std::span<const Entry> entries) const;

private:
    CString m_path;
    CString m_name;
};
