/*
 * Reads and writes a plan's settings and the list of plan names in INI sections. XgxPlan carries
 * the period, the date range and both instrument lists, while XgxPlanList keeps the names and
 * which one is current. Both writers collect their values in a SectionWriter and hand them over
 * with WriteTo at the end. Keys are built from a letter or an index, so reading and writing must
 * use the same helpers.
 */
#include "correlation/XgxPlan.h"

#include "StatDates.h"
#include "StatSettings.h"
#include "toolbar/Labels.h"

namespace
{
constexpr char kKindKey[] = "kind";
constexpr char kTimeKindKey[] = "timeKind";
constexpr char kStartFlagKey[] = "scheck";
constexpr char kEndFlagKey[] = "echeck";
constexpr char kPlanCountKey[] = "pnum";
constexpr char kCurrentPlanKey[] = "curPlan";

// For the letter X the keys are Xnum for the count, then X0 and Xset0 for the code and market of
// the first entry.
struct ListKeys
{
    char letter;

    CString Count() const { return FormatText("%cnum", letter); }
    CString Code(int index) const { return FormatText("%c%d", letter, index); }
    CString Market(int index) const { return FormatText("%cset%d", letter, index); }
};
// Indexed by XgxAxis, so X must stay first.
constexpr ListKeys kListKeys[] = {{'X'}, {'Y'}};

CString NameKey(int index)
{
    return FormatText("%d", index);
}

XgxList ReadList(const IniSection& section, ListKeys keys)
{
    XgxList list;
    // The stored count is held to the list's capacity, so a damaged value cannot cause a long
    // loop.
    const int count = section.GetClampedInt(keys.Count(), 0, 0, XgxList::kCapacity);
    for (int i = 0; i < count; ++i)
        list.Append({ReadInstrument(section, keys.Code(i), keys.Market(i), {kAnyMarket, ""})});
    return list;
}

void WriteList(SectionWriter& out, ListKeys keys, const XgxList& list)
{
    out.AddInt(keys.Count(), list.Count());
    for (int i = 0; i < list.Count(); ++i)
    {
        // Only code and market are stored. A loaded entry therefore starts with its code as its
        // name and an empty series.
        out.AddText(keys.Code(i), list[i].instrument.code);
        out.AddMarket(keys.Market(i), list[i].instrument.market);
    }
}

XgxList ListOf(std::initializer_list<Instrument> instruments)
{
    XgxList list;
    for (const Instrument& instrument : instruments)
        list.Append({instrument});
    return list;
}
} // namespace

XgxPlan XgxPlan::Load(const IniSection& section)
{
    XgxPlan plan;
    plan.kind = ReadChoice(section, kKindKey, 0, kXgxPeriods);
    plan.timeKind = ReadChoice(section, kTimeKindKey, 0, kRangeLabels);
    plan.dates.second = section.GetDate(kEndKeys, CTime::Now());
    // The end date is read first because a missing start date defaults to kOneYear before it.
    plan.dates.first = section.GetDate(kStartKeys, plan.dates.second - kOneYear);
    plan.startFlag = section.GetBool(kStartFlagKey, false);
    plan.endFlag = section.GetBool(kEndFlagKey, false);
    for (const XgxAxis axis : kXgxAxes)
        plan.lists[axis] = ReadList(section, kListKeys[axis]);
    return plan;
}

XgxLists XgxPlan::BuiltInLists()
{
    constexpr std::uint16_t kSz = kMarketShenzhen;
    constexpr std::uint16_t kSh = kMarketShanghai;
    constexpr std::uint16_t kBj = kMarketBeijing;
    // The X list comes first, as XgxLists is indexed by XgxAxis.
    return {
        ListOf({{kSh, "999999"}, {kSz, "399001"}, {kBj, "899050"}, {kSz, "399006"}, {kSh, "000688"}, {kSh, "880008"}}),
        ListOf({{kSh, "600519"}, {kSz, "002594"}, {kBj, "920185"}, {kSz, "300750"}, {kSh, "688041"}, {kSh, "612345"}})};
}

void XgxPlan::Save(const IniSection& section) const
{
    SectionWriter out;
    out.AddInt(kKindKey, kind);
    out.AddInt(kTimeKindKey, timeKind);
    out.AddDate(kStartKeys, dates.first);
    out.AddInt(kStartFlagKey, startFlag);
    out.AddDate(kEndKeys, dates.second);
    out.AddInt(kEndFlagKey, endFlag);
    for (const XgxAxis axis : kXgxAxes)
        WriteList(out, kListKeys[axis], lists[axis]);
    out.WriteTo(section);
}

bool XgxPlanList::CanStore(const CString& name)
{
    // Taking the byte as unsigned matters: bytes of Chinese text are 0x80 or above and would be
    // negative in a signed char, hence below a space.
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    const auto enclosedIn = [&](const char* quote) { return name.StartsWith(quote) && name.EndsWith(quote); };
    // Brackets delimit section headers in an INI file, and the Windows profile functions strip a
    // matching pair of quotes around a value. A quote at one end only is accepted, but a name that
    // is a single quote mark is refused, as it both starts and ends with it.
    return name.GetLength() <= kMaxNameBytes && name.FindOneOf("[]") < 0 && !enclosedIn("\"") && !enclosedIn("'") &&
           std::ranges::none_of(name.View(), isControl);
}

void XgxPlanList::Load(const IniSection& section)
{
    // A damaged count is held to what the section could possibly name.
    const int count = section.GetClampedInt(kPlanCountKey, 1, 0, static_cast<int>(section.GetAll().size()));
    // A count of 0 or 1 leaves the names and the current index as they were, so a stored index is
    // ignored too.
    if (count < 2)
        return;
    m_names.clear();
    for (int i = 0; i < count; ++i)
        m_names.push_back(section.GetString(NameKey(i), "NULL").Left(kMaxNameBytes));
    // Comes after the names are filled in, because Select fits the index to m_names.
    Select(section.GetInt(kCurrentPlanKey, 0));
}

void XgxPlanList::Save(const IniSection& section) const
{
    SectionWriter out;
    out.AddInt(kPlanCountKey, Count());
    out.AddInt(kCurrentPlanKey, m_current);
    for (int i = 0; i < Count(); ++i)
        out.AddText(NameKey(i), m_names[i]);
    out.WriteTo(section);
}

int XgxPlanList::IndexOf(const CString& name) const
{
    // CompareNoCase returns 0 for equal names, hence the negation.
    const auto found = std::ranges::find_if(m_names, [&](const CString& each) { return !each.CompareNoCase(name); });
    return found == m_names.end() ? -1 : static_cast<int>(found - m_names.begin());
}

void XgxPlanList::Select(int index)
{
    m_current = ClampChoice(index, m_names);
}

// Does not look for duplicates; SavePlanAs calls IndexOf first.
void XgxPlanList::Add(const CString& name)
{
    m_names.push_back(name);
    m_current = Count() - 1;
}

void XgxPlanList::RemoveCurrent()
{
    // exchange yields the old index for the erase and sets the current one to 0: with plan 2
    // current, name 2 goes and plan 0 becomes current. The caller still has to load that plan.
    if (!IsDefault())
        m_names.erase(m_names.begin() + std::exchange(m_current, 0));
}
