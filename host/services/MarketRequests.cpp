/*
 * Serves the data requests about instruments out of the market's sample data. HandleMarketRequests
 * binds a function to each request it covers; the function looks up what it needs, fills a record
 * or table and returns it through the call. Bars take the longest path: day bars are merged into
 * the period asked for, cut to the date range and then to the buffer's room. The handlers hold
 * references to the market and to Services, not copies, so both must outlive them.
 */
#include "services/MarketRequests.h"

#include "services/Answers.h"
#include "services/Periods.h"
#include "services/SampleBars.h"
#include "services/Text.h"

#include <algorithm>

namespace qvnhost
{
namespace
{

constexpr int kUnknownCode = -1;
constexpr int kSharesPerLot = 100;

/// When the buffer is too small for the range, the newest bars are kept.
int AnswerBars(const Market& market, const DataCall& call)
{
    const Instrument* instrument = market.Find(call.code, call.market);
    if (!instrument || !call.buffer)
        return 0;
    // Merging comes before the cut, so a period at the edge of the range is still built from its
    // full set of days. A merged bar is dated by its last day: if the range ends on a Thursday, a
    // week that ran to Friday is left out. This vector must stay alive while the span below points
    // into it.
    const std::vector<BarRecord> all = MergeBars(market.DayBars(*instrument), call.request);
    const std::span<const BarRecord> bars = BarsBetween(all, call.from, call.to);
    const std::size_t count = std::min<std::size_t>(bars.size(), call.count);
    std::ranges::copy(bars.last(count), static_cast<BarRecord*>(call.buffer));
    return static_cast<int>(count);
}

BaseInfo ToBaseInfo(const Instrument& instrument, Day today)
{
    BaseInfo info{};
    SetField(info.name, instrument.name);
    info.shareCapital = instrument.company.shares;
    info.listingDate = ToYmd(ToBarDate(ListingDay(instrument, today)));
    info.totalAssets = instrument.company.totalAssets;
    info.netAssets = instrument.company.netAssets;
    info.revenue = instrument.company.revenue;
    info.netProfit = instrument.company.netProfit;
    return info;
}

InstrumentInfo ToInstrumentInfo(const Instrument& instrument)
{
    const CompanyFigures& company = instrument.company;
    InstrumentInfo info{};
    SetField(info.name, instrument.name);
    info.priceDecimals = static_cast<std::int16_t>(instrument.decimals);
    // The mark is set only for a company that has a trade mode; otherwise both characters stay
    // zero.
    info.tradeMode[0] = company.tradeMode ? kTradeModeMark : '\0';
    info.tradeMode[1] = company.tradeMode;
    // copy adds no terminator; a code shorter than its field is followed by the zeros that info
    // began with.
    company.industryCode.copy(info.industryCode, sizeof info.industryCode);
    company.brokerCode.copy(info.brokerCode, sizeof info.brokerCode);
    info.totalShares = company.shares;
    info.marketValue = company.shares * instrument.price;
    return info;
}

QuoteRecord ToQuote(const Instrument& instrument)
{
    QuoteRecord quote{};
    quote.previousClose = instrument.price;
    quote.price = instrument.price;
    // Clamped first, because converting a double beyond the integer's range is undefined: 5e9
    // becomes 4294967295. The amount below still uses the full volume.
    quote.volume = static_cast<std::uint32_t>(std::min<double>(instrument.volume, UINT32_MAX));
    // The volume counts lots, so 2000 lots at 10.00 make 2000 * 100 * 10 = 2,000,000.
    quote.amount = instrument.volume * kSharesPerLot * instrument.price;
    return quote;
}

/// The handler of a request for the record that `describe` makes of one instrument.
auto DetailHandler(const Market& market, auto describe)
{
    // `describe` is captured by value because the parameter ends when this function returns, long
    // before a request comes in.
    return [&market, describe](const DataCall& call) {
        const Instrument* instrument = market.Find(call.code, call.market);
        return instrument ? AnswerRecord(call, describe(*instrument)) : kUnknownCode;
    };
}

int AnswerCodeTable(const Market& market, const DataCall& call)
{
    std::vector<CodeTableEntry> entries;
    for (const Instrument& instrument : market.Instruments())
    {
        // A code must fill its field exactly, as copy writes no terminator. Markets above Beijing
        // are left to AnswerMarketCodeTable.
        if (instrument.market > kMarketBeijing || instrument.code.size() != sizeof(CodeTableEntry::code))
            continue;
        CodeTableEntry& entry = entries.emplace_back();
        entry.market = static_cast<std::uint8_t>(instrument.market);
        instrument.code.copy(entry.code, sizeof entry.code);
    }
    return AnswerTable<HostCodeTable>(call, entries);
}

int AnswerCurrentInstrument(const Services& services, const DataCall& call)
{
    const Instrument* instrument = services.Current();
    if (!instrument)
        return 0;
    CurrentInstrument current{};
    current.market = instrument->market;
    SetField(current.code, instrument->code);
    SetField(current.name, instrument->name);
    current.channel = services.RequestChannel();
    return AnswerRecord(call, current);
}

} // namespace

void HandleMarketRequests(Services& services)
{
    using Request = HostDataRequest;
    const Market& market = services.GetMarket();

    // One function serves the five periods, since MergeBars reads the period from the call's own
    // request.
    for (const Request period :
         {Request::DayBars, Request::WeekBars, Request::MonthBars, Request::QuarterBars, Request::YearBars})
        services.Handle(period, std::bind_front(AnswerBars, std::cref(market)));

    // The last day is read at each request rather than once at registration.
    const auto toBaseInfo = [&market](const Instrument& instrument) {
        return ToBaseInfo(instrument, market.LastDay());
    };
    services.Handle(Request::BaseInfo, DetailHandler(market, toBaseInfo));
    services.Handle(Request::InstrumentInfo, DetailHandler(market, ToInstrumentInfo));
    services.Handle(Request::QuoteRecord, DetailHandler(market, ToQuote));
    services.Handle(Request::CodeTable, std::bind_front(AnswerCodeTable, std::cref(market)));
    services.Handle(Request::CurrentInstrument, std::bind_front(AnswerCurrentInstrument, std::cref(services)));
}

} // namespace qvnhost
