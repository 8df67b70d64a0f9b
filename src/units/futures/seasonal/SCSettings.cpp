#include "seasonal/SCSettings.h"

#include "UnitSettings.h"

namespace
{
struct InstrumentKeys
{
    const char* code;
    const char* market;
};

constexpr InstrumentKeys kInstrumentKeys[] = {{"codeStrA", "setCodeA"}, {"codeStrB", "setCodeB"}};
} // namespace

int SCSettings::MaxEndYear()
{
    return std::max(kMinEndYear, CTime::Now().GetYear());
}

SCSettings SCSettings::Read(const IniSection& section)
{
    SCSettings settings;
    settings.mode = static_cast<SeasonMode>(ReadChoice(section, "PKind", 0, g_scModes));
    for (int i = 0; const InstrumentKeys& keys : kInstrumentKeys)
    {
        Instrument& instrument = settings.instruments[i++];
        instrument = ReadInstrument(section, keys.code, keys.market, instrument);
    }
    settings.years = section.GetClampedInt("Years", settings.years, kMinYears, kMaxYears);
    settings.SetEndYear(section.GetInt("EndYear", settings.endYear));
    settings.SetEndMonth(section.GetInt("EndM", settings.endMonth));
    settings.SetStartMonth(section.GetInt("StartM", settings.startMonth));
    return settings;
}

void SCSettings::Write(const IniSection& section) const
{
    SectionWriter writer;
    writer.AddInt("PKind", static_cast<int>(mode));
    for (int i = 0; const InstrumentKeys& keys : kInstrumentKeys)
    {
        const Instrument& instrument = instruments[i++];
        writer.AddText(keys.code, instrument.code);
        writer.AddMarket(keys.market, instrument.market);
    }
    writer.AddInt("Years", years);
    writer.AddInt("EndYear", endYear);
    writer.AddInt("StartM", startMonth);
    writer.AddInt("EndM", endMonth);
    writer.MergeInto(section);
}
