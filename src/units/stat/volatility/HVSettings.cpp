/*
 * Carries the settings of a volatility unit to and from its section of the settings file. Load and
 * Save share one set of keys, so a setting needs the same key in both to survive a restart. Load
 * starts from a default object and offers each member's present value as the fallback.
 */
#include "volatility/HVSettings.h"

#include "StatSettings.h"
#include "toolbar/Labels.h"

namespace
{
constexpr char kCodeKey[] = "codeStr";
constexpr char kMarketKey[] = "setCode";
constexpr char kBarPeriodKey[] = "DayKind";
constexpr char kRangeKey[] = "TimeKind";
constexpr char kPriceKindKey[] = "PriceKind";
constexpr const char* kWindowKeys[kWindowCount] = {"HVOne", "HVTwo", "HVThree", "HVFour"};
constexpr char kFactorKey[] = "NHXS";
constexpr char kOverlayKey[] = "over";
} // namespace

HVSettings HVSettings::Load(const IniSection& section)
{
    HVSettings read;
    read.instrument = ReadInstrument(section, kCodeKey, kMarketKey, read.instrument);
    read.barPeriod = ReadChoice(section, kBarPeriodKey, read.barPeriod, kPeriodLabels);
    read.range = ReadChoice(section, kRangeKey, read.range, kRangeLabels);
    read.rule.ofVolume = section.GetBool(kPriceKindKey, false);
    // A stored window length is brought into 2 to 100 here, so a stored 500 is used as 100.
    for (int k = 0; k < kWindowCount; ++k)
        read.rule.windows[k] = section.GetClampedInt(kWindowKeys[k], read.rule.windows[k], kMinWindow, kMaxWindow);
    read.rule.annualFactor = section.GetInt(kFactorKey, read.rule.annualFactor);
    read.priceOverlay = section.GetBool(kOverlayKey, false);
    read.customDates = {section.GetDate(kStartKeys, read.customDates.first),
                        section.GetDate(kEndKeys, read.customDates.second)};
    return read;
}

void HVSettings::Save(const IniSection& section) const
{
    // The values are gathered first and go to the section together in the last step.
    SectionWriter out;
    out.AddText(kCodeKey, instrument.code);
    out.AddMarket(kMarketKey, instrument.market);
    out.AddInt(kBarPeriodKey, barPeriod);
    out.AddInt(kRangeKey, range);
    // The price kind is a bool that is stored as 0 or 1 and read back with GetBool.
    out.AddInt(kPriceKindKey, rule.ofVolume);
    for (int k = 0; k < kWindowCount; ++k)
        out.AddInt(kWindowKeys[k], rule.windows[k]);
    out.AddInt(kFactorKey, rule.annualFactor);
    out.AddInt(kOverlayKey, priceOverlay);
    out.AddDate(kStartKeys, customDates.first);
    out.AddDate(kEndKeys, customDates.second);
    out.WriteTo(section);
}
