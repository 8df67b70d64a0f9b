/*
 * Moves the settings of a regression unit between memory and its section of the settings file, and
 * resets them. Loading and saving go through the same key tables, so a value is found again under
 * the name it was written with. Both `Load` and `Reset` build a complete new object and move it
 * into place as their last step.
 */
#include "regression/HGSettings.h"

#include "StatDates.h"
#include "StatSettings.h"
#include "toolbar/Labels.h"

namespace
{
struct VariableKeys
{
    const char* code;
    const char* market;
    const char* multiplier;
    const char* priceKind;
};

struct PeriodKeys
{
    const char* shown;
    DateKeys start;
    const char* startCheck;
    DateKeys end;
    const char* endCheck;
};

// Indexed by `HGAxis`, so Y comes first. Renaming a key would orphan the values already stored
// under it.
constexpr VariableKeys kVariableKeys[] = {
    {"codeStrY", "setCodeY", "Mul_Y", "PriceKind_Y"},
    {"codeStrX", "setCodeX", "Mul_X", "PriceKind_X"},
};

// Indexed by `HGPeriod`.
constexpr PeriodKeys kPeriodKeys[] = {
    {"select_A", {"syear_A", "smonth_A", "sday_A"}, "scheck_A", {"eyear_A", "emonth_A", "eday_A"}, "echeck_A"},
    {"select_B", {"syear_B", "smonth_B", "sday_B"}, "scheck_B", {"eyear_B", "emonth_B", "eday_B"}, "echeck_B"},
};

constexpr char kBarPeriodKey[] = "KKind";
constexpr char kDataKindKey[] = "dataKind";
constexpr char kOverlapKey[] = "overlap";
} // namespace

// Evaluated for each new object, so the default year ends at the moment of construction.
HGSettings::Period::Period() : dates{CTime::Now() - kOneYear, CTime::Now()} {}

void HGSettings::Load(const IniSection& section, bool keepInstruments)
{
    // Supplies the defaults for the instrument, the multiplier and the dates, and takes all
    // results, so an exception on the way leaves the current settings as they were.
    HGSettings read;
    for (const HGAxis axis : kHGAxes)
    {
        const VariableKeys& keys = kVariableKeys[axis];
        // These refer to `read`, not to the current settings, so the fallbacks below are the
        // defaults.
        auto& [instrument, rule] = read.variables[axis];
        instrument =
            keepInstruments ? variables[axis].instrument : ReadInstrument(section, keys.code, keys.market, instrument);
        rule.multiplier = section.GetDouble(keys.multiplier, rule.multiplier);
        // The cast relies on `kHGPriceFields` having the order of `PriceKind`.
        rule.priceKind = static_cast<PriceKind>(ReadChoice(section, keys.priceKind, 0, kHGPriceFields));
    }
    for (const HGPeriod index : kHGPeriods)
    {
        const PeriodKeys& keys = kPeriodKeys[index];
        Period& period = read.periods[index];
        period.shown = section.GetBool(keys.shown, true);
        period.dates = {section.GetDate(keys.start, period.dates.first),
                        section.GetDate(keys.end, period.dates.second)};
        period.startCheck = section.GetBool(keys.startCheck, false);
        period.endCheck = section.GetBool(keys.endCheck, false);
    }
    read.barPeriod = ReadChoice(section, kBarPeriodKey, 0, kPeriodLabels);
    // Stored as a choice between the two entries of `kHGDataKinds`, where 1 stands for
    // percentages.
    read.percent = section.GetBool(kDataKindKey, false);
    read.overlap = section.GetBool(kOverlapKey, false);
    *this = std::move(read);
}

void HGSettings::Save(const IniSection& section) const
{
    SectionWriter out;
    for (const HGAxis axis : kHGAxes)
        out.AddText(kVariableKeys[axis].code, variables[axis].instrument.code);
    for (const HGAxis axis : kHGAxes)
        out.AddMarket(kVariableKeys[axis].market, variables[axis].instrument.market);
    // Two decimals are kept, so a multiplier of 1.256 comes back as 1.26.
    for (const HGAxis axis : kHGAxes)
        out.AddText(kVariableKeys[axis].multiplier, FormatText("%.2f", variables[axis].rule.multiplier));
    for (const HGAxis axis : kHGAxes)
        out.AddInt(kVariableKeys[axis].priceKind, static_cast<int>(variables[axis].rule.priceKind));
    out.AddInt(kBarPeriodKey, barPeriod);
    for (const HGPeriod index : kHGPeriods)
        out.AddInt(kPeriodKeys[index].shown, periods[index].shown);
    for (const HGPeriod index : kHGPeriods)
    {
        out.AddDate(kPeriodKeys[index].start, periods[index].dates.first);
        out.AddInt(kPeriodKeys[index].startCheck, periods[index].startCheck);
        out.AddDate(kPeriodKeys[index].end, periods[index].dates.second);
        out.AddInt(kPeriodKeys[index].endCheck, periods[index].endCheck);
    }
    out.AddInt(kDataKindKey, percent);
    out.AddInt(kOverlapKey, overlap);
    out.WriteTo(section);
}

void HGSettings::Reset()
{
    HGSettings fresh;
    // Copying whole periods keeps `startCheck` and `endCheck` as well as `shown`; the loop then
    // replaces the dates. Instruments, rules, bar period, percent and overlap fall back to their
    // defaults.
    fresh.periods = periods;
    for (Period& period : fresh.periods)
        period.dates = Period().dates;
    *this = std::move(fresh);
}
