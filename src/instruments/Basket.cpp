#include "Basket.h"

#include "Utilities.h"
#include "framework/Number.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace
{
bool LacksShareCapital(const Instrument& instrument)
{
    constexpr float kLeast = 0.0001f;
    const std::optional<BaseInfo> info = host::FetchBaseInfo(instrument, host::Answered::Filled);
    return info && info->shareCapital < kLeast && info->shareCapital2 < kLeast && info->shareCapital3 < kLeast;
}
} // namespace

bool IsUsableWeight(float weight)
{
    return std::isfinite(weight) && weight >= kMinWeight;
}

CString FormatWeight(float weight)
{
    return FormatText("%.2f", weight);
}

float ReadWeight(const char* text)
{
    // A plain decimal: "1e3" is 1, as the user reads it. A double beyond every float becomes an infinite one.
    const double weight = LeadingDecimal(text);
    return std::fabs(weight) <= std::numeric_limits<float>::max()
               ? static_cast<float>(weight)
               : std::copysign(HUGE_VALF, static_cast<float>(weight));
}

Instrument InstrumentOf(const LocalIndexStock& stock)
{
    return {stock.market, CString::FromField(stock.code)};
}

Basket Basket::FetchOfIndex(int index)
{
    Basket basket;
    basket.m_stocks = host::store::IndexConstituents(index);
    for (const LocalIndexStock& stock : basket.m_stocks)
        basket.m_members.insert(InstrumentOf(stock));
    return basket;
}

bool Basket::Add(const Instrument& instrument, float weight)
{
    LocalIndexStock stock{.market = instrument.market, .weight = weight};
    instrument.code.CopyToField(stock.code);
    Instrument member = InstrumentOf(stock);
    if (m_members.contains(member))
        return false;
    m_stocks.push_back(stock);
    m_members.insert(std::move(member));
    return true;
}

bool Basket::AddPicks(std::span<const Instrument> picks)
{
    bool doubtful = false;
    for (const Instrument& pick : picks)
    {
        if (IsIndexCode(pick.code, static_cast<short>(pick.market)))
            doubtful = true;
        if (!host::store::IndexCodeExists(pick.code, host::store::kNewRecord) && Add(pick) && LacksShareCapital(pick))
            doubtful = true;
    }
    return doubtful;
}

void Basket::Remove(int index)
{
    m_members.extract(InstrumentOf(m_stocks.at(index)));
    m_stocks.erase(m_stocks.begin() + index);
}

void Basket::Sort(SortKey key)
{
    struct Keyed
    {
        std::pair<bool, CString> unknownThenText;
        LocalIndexStock stock;
    };

    std::vector<Keyed> keyed;
    keyed.reserve(m_stocks.size());
    for (const LocalIndexStock& stock : m_stocks)
    {
        const Instrument instrument = InstrumentOf(stock);
        std::optional<CString> text = host::FetchName(instrument);
        if (text && key == SortKey::Code)
            text = instrument.code;
        keyed.push_back({{!text, text.value_or("")}, stock});
    }
    std::ranges::stable_sort(keyed, {}, &Keyed::unknownThenText);
    std::ranges::transform(keyed, m_stocks.begin(), &Keyed::stock);
}
