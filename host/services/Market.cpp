#include "services/Market.h"

#include "services/Catalogue.h"
#include "services/SampleBars.h"

namespace qvnhost
{
namespace
{

/// About 25 MB, and more series than any one window asks for.
constexpr std::size_t kMostCachedSeries = 256;

} // namespace

Market::Market(Day today) : m_today(today)
{
    for (Instrument& instrument : SampleCatalogue())
        Add(std::move(instrument));
}

Instrument* Market::Lookup(std::string_view code, int market) const
{
    const bool anyMarket = market == kAnyMarket || market == kNoMarket;
    for (auto [entry, end] = m_byCode.equal_range(code); entry != end; ++entry)
    {
        if (anyMarket || entry->second->market == market)
            return entry->second;
    }
    return nullptr;
}

const Instrument* Market::Find(std::string_view code, int market) const
{
    return Lookup(code, market);
}

const Instrument& Market::Add(Instrument instrument)
{
    if (Instrument* known = Lookup(instrument.code, instrument.market))
    {
        m_givenBars.erase(known);
        m_sampleCache.erase(known);
        return *known = std::move(instrument);
    }
    Instrument& added = m_instruments.emplace_back(std::move(instrument));
    m_byCode.emplace(added.code, &added);
    return added;
}

const Instrument& Market::Add(Instrument instrument, std::vector<BarRecord> dayBars)
{
    if (!dayBars.empty())
    {
        instrument.price = dayBars.back().close;
        instrument.volume = dayBars.back().volume;
        instrument.traits.listedDaysAgo = static_cast<int>((m_today - ToDay(dayBars.front().date)).count());
    }
    const Instrument& added = Add(std::move(instrument));
    m_givenBars[&added] = std::move(dayBars);
    return added;
}

std::vector<BarRecord> Market::DayBars(const Instrument& instrument) const
{
    if (const auto given = m_givenBars.find(&instrument); given != m_givenBars.end())
        return given->second;
    if (const auto cached = m_sampleCache.find(&instrument); cached != m_sampleCache.end())
        return cached->second;
    if (m_sampleCache.size() >= kMostCachedSeries)
        m_sampleCache.clear();
    return m_sampleCache[&instrument] = SampleDayBars(instrument, m_today);
}

} // namespace qvnhost
