#pragma once

#include "Choices.h"
#include "IniSection.h"
#include "Instrument.h"

#include <vector>

/// Markets are stored as signed 16-bit numbers, so that "none" reads -1.
Instrument ReadInstrument(const IniSection& section, const char* codeKey, const char* marketKey,
                          const Instrument& fallback);

/// A stored index into `labels`, brought into their range.
template <class Labels>
int ReadChoice(const IniSection& section, const char* key, int fallback, const Labels& labels)
{
    return ClampChoice(section.GetInt(key, fallback), labels);
}

/// Collects a whole section, so that the file is rewritten once and not for every key.
class SectionWriter
{
public:
    void AddText(const char* key, const CString& value) { m_entries.emplace_back(key, value); }
    void AddInt(const char* key, int value) { AddText(key, FormatText("%d", value)); }
    void AddMarket(const char* key, std::uint16_t market) { AddInt(key, static_cast<std::int16_t>(market)); }
    void AddDate(const DateKeys& keys, CTime date);

    /// The section loses every other key.
    bool WriteTo(const IniSection& section) const { return section.ReplaceAll(m_entries); }
    /// The section keeps its other keys: units without a kind prefix may share one.
    bool MergeInto(const IniSection& section) const;

private:
    std::vector<IniSection::Entry> m_entries;
};
