/*
 * Reads an instrument from a settings section, and folds collected entries into a section that may
 * hold others. Nothing reaches the section until the merge hands over the complete list.
 */
#include "UnitSettings.h"

Instrument ReadInstrument(const IniSection& section, const char* codeKey, const char* marketKey,
                          const Instrument& fallback)
{
    // A stored -1 turns into market 65535 here, the reverse of what `AddMarket` does.
    return {static_cast<std::uint16_t>(section.GetInt(marketKey, fallback.market)),
            section.GetString(codeKey, fallback.code).Left(kMaxCodeLength)};
}

void SectionWriter::AddDate(const DateKeys& keys, CTime date)
{
    const SYSTEMTIME parts = date.GetAsSystemTime();
    AddInt(keys.year, parts.wYear);
    AddInt(keys.month, parts.wMonth);
    AddInt(keys.day, parts.wDay);
}

bool SectionWriter::MergeInto(const IniSection& section) const
{
    std::vector<IniSection::Entry> merged = section.GetAll();
    for (const IniSection::Entry& entry : m_entries)
    {
        // Keys match whatever their case. A match is overwritten in place, so a key added twice
        // ends with its last value.
        const auto isSameKey = [&entry](const auto& old) { return old.first.CompareNoCase(entry.first) == 0; };
        if (const auto old = std::ranges::find_if(merged, isSameKey); old != merged.end())
            *old = entry;
        else
            merged.push_back(entry);
    }
    return section.ReplaceAll(merged);
}
