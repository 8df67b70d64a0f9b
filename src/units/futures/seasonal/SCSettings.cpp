/*
 * Loads and stores the unit's settings under fixed keys of an ini section. Read starts from the
 * defaults and passes each stored number through a clamp, so later code can index by year and
 * month without checking again.
 */
#include "seasonal/SCSettings.h"

#include "UnitSettings.h"

namespace
{
// Read and Write share these names. Renaming one leaves values already saved under the old name
// unread.
constexpr char kModeKey[] = "PKind";
constexpr char kYearsKey[] = "Years";
constexpr char kEndYearKey[] = "EndYear";
constexpr char kStartMonthKey[] = "StartM";
constexpr char kEndMonthKey[] = "EndM";

struct InstrumentKeys
{
    const char* code;
    const char* market;
};

constexpr InstrumentKeys kInstrumentKeys[] = {{"codeStrA", "setCodeA"}, {"codeStrB", "setCodeB"}};
} // namespace

int SCSettings::MaxEndYear()
{
    // The lower bound keeps the range valid for std::clamp even when the system clock is set
    // before 1990.
    return std::max(kMinEndYear, CTime::Now().GetYear());
}

SCSettings SCSettings::Read(const IniSection& section)
{
    SCSettings settings;
    settings.mode = static_cast<SeasonMode>(ReadChoice(section, kModeKey, 0, g_scModes));
    for (int i = 0; const InstrumentKeys& keys : kInstrumentKeys)
    {
        Instrument& instrument = settings.instruments[i++];
        instrument = ReadInstrument(section, keys.code, keys.market, instrument);
    }
    settings.years = section.GetClampedInt(kYearsKey, settings.years, kMinYears, kMaxYears);
    settings.SetEndYear(section.GetInt(kEndYearKey, settings.endYear));
    // The end goes first, against a start still at 1, so it may be anything from 2 to 12; the
    // start then gives way. A stored start of 9 with an end of 4 becomes 3 to 4.
    settings.SetEndMonth(section.GetInt(kEndMonthKey, settings.endMonth));
    settings.SetStartMonth(section.GetInt(kStartMonthKey, settings.startMonth));
    return settings;
}

void SCSettings::Write(const IniSection& section) const
{
    SectionWriter writer;
    writer.AddInt(kModeKey, static_cast<int>(mode));
    for (int i = 0; const InstrumentKeys& keys : kInstrumentKeys)
    {
        const Instrument& instrument = instruments[i++];
        writer.AddText(keys.code, instrument.code);
        writer.AddMarket(keys.market, instrument.market);
    }
    writer.AddInt(kYearsKey, years);
    writer.AddInt(kEndYearKey, endYear);
    writer.AddInt(kStartMonthKey, startMonth);
    writer.AddInt(kEndMonthKey, endMonth);
    writer.MergeInto(section);
}
