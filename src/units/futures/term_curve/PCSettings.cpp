/*
 * Carries a term-curve unit's settings to and from its ini section. Read begins with the default
 * settings and replaces them key by key, while Write gathers all values and merges them into the
 * section at once. Both share the key names below, so a new setting needs a line in each.
 */
#include "term_curve/PCSettings.h"

#include "UnitSettings.h"
#include "Utilities.h"

namespace
{
// The keys are what saved sections contain: with a changed key, the value stored under the old one
// is no longer found.
constexpr char kNameKey[] = "CodeName";
constexpr char kMarketKey[] = "SetCode";
constexpr char kCodeKey[] = "PreCode";
constexpr char kPriceKindKey[] = "PriceKind";
constexpr char kCustomKey[] = "IsDiy";
constexpr char kCustomCountKey[] = "DiySize";

CString LookbackKey(int index)
{
    return FormatText("Check_%d", index);
}

CString CustomDateKey(int index)
{
    return FormatText("Diy_%d", index);
}

std::vector<BarDate> ReadCustomDates(const IniSection& section)
{
    constexpr int kEarliest = ToYmd(kEarliestCustomDate);
    // If the clock stands before the earliest date, the upper limit would fall below the lower
    // one; this keeps the range valid.
    const int latest = std::max(kEarliest, GetTodayYmd());
    std::vector<BarDate> dates;
    for (int i = 0, count = section.GetClampedInt(kCustomCountKey, 0, 0, kCurveCount); i < count; ++i)
        dates.push_back(DateFromYmd(section.GetClampedInt(CustomDateKey(i), 0, kEarliest, latest)));
    return dates;
}
} // namespace

PCSettings PCSettings::Read(const IniSection& section)
{
    PCSettings settings;
    FuturesVarietyEntry& variety = settings.variety;
    variety.name = section.GetString(kNameKey, variety.name);
    variety.market = section.GetInt(kMarketKey, variety.market);
    variety.code = section.GetString(kCodeKey, variety.code);
    settings.priceKind = ReadChoice(section, kPriceKindKey, 0, g_pcPriceFields);
    for (int i = 0; i < kCurveCount; ++i)
        settings.lookbacks[i] = section.GetBool(LookbackKey(i), false);
    // At least one look-back is ticked after reading, so a section without these keys starts with
    // the first one, and an empty selection does not survive being saved and read.
    if (settings.lookbacks.none())
        settings.lookbacks.set(0);
    settings.isDiy = section.GetBool(kCustomKey, false);
    settings.customDates = ReadCustomDates(section);
    return settings;
}

void PCSettings::Write(const IniSection& section) const
{
    SectionWriter writer;
    writer.AddText(kNameKey, variety.name);
    writer.AddInt(kMarketKey, variety.market);
    writer.AddText(kCodeKey, variety.code);
    writer.AddInt(kPriceKindKey, priceKind);
    for (int i = 0; i < kCurveCount; ++i)
        writer.AddInt(LookbackKey(i), lookbacks[i]);
    writer.AddInt(kCustomKey, isDiy);
    // Read takes only this many dates, so keys left from a longer list have no effect.
    writer.AddInt(kCustomCountKey, static_cast<int>(customDates.size()));
    // The compact form is all digits, which lets ReadCustomDates read it back as a yyyymmdd
    // number.
    for (int i = 0; i < std::ssize(customDates); ++i)
        writer.AddText(CustomDateKey(i), FormatCompactDate(customDates[i]));
    writer.MergeInto(section);
}
