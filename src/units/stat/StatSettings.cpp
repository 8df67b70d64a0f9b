/*
 * Reads an instrument from two keys, each with its own fallback, and writes a date as three
 * integers.
 */
#include "StatSettings.h"

Instrument ReadInstrument(const IniSection& section, const char* codeKey, const char* marketKey,
                          const Instrument& fallback)
{
    // The stored market is narrowed to 16 bits and the code cut to `kMaxCodeLength`.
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
