#pragma once

#include "services/Calendar.h"
#include "services/Instrument.h"

#include <deque>
#include <map>
#include <string_view>
#include <vector>

namespace qvnhost
{

/// The instruments that the host knows, and their day bars. An instrument keeps its address while the market lives.
class Market
{
public:
    /// Starts with the sample catalogue, whose bars end at `today`.
    explicit Market(Day today = Today());
    Market(const Market&) = delete;
    Market& operator=(const Market&) = delete;

    Day LastDay() const { return m_today; }
    const std::deque<Instrument>& Instruments() const { return m_instruments; }

    /// Null for an unknown code. kAnyMarket and kNoMarket find the first instrument of that code.
    const Instrument* Find(std::string_view code, int market = kAnyMarket) const;

    /// Adds an instrument with sample bars, in place of any of the same market and code.
    const Instrument& Add(Instrument instrument);

    /// Likewise, with the given day bars, oldest first.
    const Instrument& Add(Instrument instrument, std::vector<BarRecord> dayBars);

    /// Oldest first.
    std::vector<BarRecord> DayBars(const Instrument& instrument) const;

    /// Lets go of the sample bars made so far; they are made again when asked for.
    void ForgetSampleBars() { m_sampleCache.clear(); }

    /// How many instruments have bars that are not samples.
    std::size_t GivenSeriesCount() const { return m_givenBars.size(); }

private:
    using BarsByInstrument = std::map<const Instrument*, std::vector<BarRecord>>;

    Instrument* Lookup(std::string_view code, int market) const;

    Day m_today;
    std::deque<Instrument> m_instruments;
    std::multimap<std::string, Instrument*, std::less<>> m_byCode;
    BarsByInstrument m_givenBars;
    mutable BarsByInstrument m_sampleCache;
};

} // namespace qvnhost
