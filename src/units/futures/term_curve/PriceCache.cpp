/*
 * Keeps the day-file records that the curves of one variety need, and turns them into points to
 * draw. A reload picks the contracts alive on the curve dates, has the host prepare them, then
 * reads their day files and marks the mode valid; each step works on what the one before it left.
 * The look-back and the custom mode share the contract table but have their own curves and valid
 * flag. GetShownCurves asks neither host nor file, so another price kind is answered from the same
 * records.
 */
#include "term_curve/PriceCache.h"

#include "DayFile.h"
#include "HostBridge.h"

#include <cmath>
#include <ranges>

namespace
{
/// What fits the 2,000 bytes of the host's batch.
constexpr std::size_t kBatchEntries = 2000 / sizeof(WideCodeEntry);

/// In the order of `g_pcPriceFields`.
constexpr float DayFileRecord::*kPriceFields[] = {&DayFileRecord::settlement, &DayFileRecord::close,
                                                  &DayFileRecord::high, &DayFileRecord::low};
// This checks the number of fields, not their order; a reordered table would compile and show the
// wrong price.
static_assert(std::size(kPriceFields) == g_pcPriceFields.size());

/// Sends at least one batch, and as many more as the codes need.
bool PrepareContracts(int market, const std::set<CString>& codes)
{
    // With n entries to a batch, n + 1 codes go out in two calls and exactly n in one. An empty
    // set still sends one batch, of no entries.
    auto code = codes.begin();
    do
    {
        std::array<WideCodeEntry, kBatchEntries> batch{};
        std::size_t count = 0;
        for (; code != codes.end() && count < batch.size(); ++code, ++count)
        {
            batch[count].market = static_cast<std::uint8_t>(market);
            code->CopyToField(batch[count].code);
        }
        if (!host::PrepareInstruments(std::span(batch).first(count)))
            return false;
    } while (code != codes.end());
    return true;
}

std::optional<DayFileRecord> LastRecordUpTo(std::span<const DayFileRecord> records, const BarDate& date)
{
    // Relies on records in ascending date order: the first hit from the end is the latest one.
    // With records of the 5th and the 8th, the 7th gives that of the 5th.
    for (const DayFileRecord& record : records | std::views::reverse)
    {
        if (std::cmp_less_equal(record.date, ToYmd(date)))
            return record;
    }
    return std::nullopt;
}
} // namespace

void PriceCache::Reload(const PCSettings& settings)
{
    // Selections left by a refused reload must go first, or SelectContracts would append a second
    // set of curves behind them.
    ClearCaches();
    if (!ModeOf(settings).valid)
        SelectContracts(settings);
    // A valid look-back mode turns invalid again when a ticked date has no record at all, so its
    // files are read once more. Its selected slots stay and are reused.
    for (int lookback = 0; lookback < kCurveCount; ++lookback)
        m_lookback.valid &= !IsWanted(settings, lookback);

    if (!PrepareContracts(settings.variety.market, GetCodesToPrepare(settings)))
        return;
    // The host may have let the user change the settings meanwhile, so the mode is looked up again.
    if (Mode& mode = ModeOf(settings); !mode.valid)
        ReadDayFiles(mode, settings.variety.market);
}

void PriceCache::ClearCaches()
{
    for (Mode* mode : {&m_lookback, &m_custom})
    {
        if (!mode->valid)
            mode->curves.clear();
    }
}

void PriceCache::SelectContracts(const PCSettings& settings)
{
    const std::vector<FuturesContract>& contracts = m_table[settings.variety.name];
    for (int index = 0; index < settings.CurveCount(); ++index)
    {
        // A curve is added for hidden dates too, so that the position in the list is the index
        // that IsLoaded and GetShownCurves look up.
        DatedSlots& curve = ModeOf(settings).curves.emplace_back(settings.GetPeriodDate(index));
        for (const FuturesContract& contract : contracts)
        {
            if (contract.IsAliveOn(ToYmd(curve.date)))
                curve.slots.push_back({contract.code});
        }
    }
}

bool PriceCache::IsLoaded(int lookback) const
{
    const auto isFound = [](const DayPriceSlot& slot) { return slot.record.has_value(); };
    return lookback < std::ssize(m_lookback.curves) && std::ranges::any_of(m_lookback.curves[lookback].slots, isFound);
}

bool PriceCache::IsWanted(const PCSettings& settings, int lookback) const
{
    return settings.lookbacks[lookback] && !IsLoaded(lookback);
}

std::set<CString> PriceCache::GetCodesToPrepare(const PCSettings& settings)
{
    const Mode& mode = ModeOf(settings);
    std::set<CString> codes;
    // A valid mode yields no codes. Otherwise the set merges a contract that is alive on several
    // dates; for look-backs, dates that are not ticked or already have a record are left out,
    // though ReadDayFiles reads them as well.
    for (int index = 0; !mode.valid && index < std::ssize(mode.curves); ++index)
    {
        if (!settings.isDiy && !IsWanted(settings, index))
            continue;
        for (const DayPriceSlot& slot : mode.curves[index].slots)
            codes.insert(slot.code);
    }
    return codes;
}

void PriceCache::ReadDayFiles(Mode& mode, int market)
{
    // Grouped by code so that a contract alive on three dates costs one file read and three
    // searches. The slot pointers hold because no curve or slot is added until the loop below is
    // done.
    std::map<CString, std::vector<std::pair<BarDate, DayPriceSlot*>>> slotsByCode;
    for (DatedSlots& curve : mode.curves)
    {
        for (DayPriceSlot& slot : curve.slots)
            slotsByCode[slot.code].emplace_back(curve.date, &slot);
    }
    for (const auto& [code, slots] : slotsByCode)
    {
        const std::vector<DayFileRecord> records = ReadDayFile(market, code);
        for (const auto& [date, slot] : slots)
            slot->record = LastRecordUpTo(records, date);
    }
    mode.valid = true;
}

TermCurves PriceCache::GetShownCurves(const PCSettings& settings) const
{
    // The valid flag is not asked for: slots still without a record simply give no points, and the
    // curve keeps its date and place in the legend.
    const std::vector<DatedSlots>& cached = (settings.isDiy ? m_custom : m_lookback).curves;
    std::vector<TermCurve> shown;
    for (int index = 0; index < settings.CurveCount(); ++index)
    {
        if (!settings.IsShown(index))
            continue;
        // A cached curve keeps the date that it was read for, also past midnight.
        const DatedSlots source =
            index < std::ssize(cached) ? cached[index] : DatedSlots{settings.GetPeriodDate(index)};
        TermCurve& curve = shown.emplace_back(index, source.date);
        for (const auto& [code, record] : source.slots)
        {
            // A record that the file holds for the date stands, even where the chosen price is not a number: that
            // contract then has no price on the date, rather than an older day's.
            const float price = record ? *record.*kPriceFields[settings.priceKind] : 0.0f;
            if (record && std::isfinite(price))
                curve.points.push_back({code, price});
        }
    }
    return TermCurves(std::move(shown));
}
