#include "seasonal/SeasonSource.h"

#include "Dates.h"
#include "DayFile.h"
#include "HostBridge.h"

namespace
{
std::span<const Instrument> InstrumentsInUse(const SCSettings& settings)
{
    return std::span(settings.instruments).first(settings.InstrumentCount());
}

/// Outside the stock markets, a bar of each record that has a date, with that date and the close as stored.
std::vector<BarRecord> ReadDayBars(const Instrument& instrument)
{
    if (instrument.market <= kMarketBeijing)
        return host::FetchBars(instrument, HostDataRequest::DayBars);

    host::PrepareInstrument(instrument, kPrepareDayFile);
    std::vector<BarRecord> bars;
    // The market is a 16-bit field; the file is named with its signed value, so that an unset market reads -1#CODE.
    for (const DayFileRecord& record : ReadDayFile(static_cast<std::int16_t>(instrument.market), instrument.code))
        bars.push_back({.date = DateFromYmd(static_cast<int>(record.date)), .close = record.close});
    return bars;
}
} // namespace

void LoadNames(const SCSettings& settings, std::array<CString, 2>& names)
{
    for (const Instrument& instrument : InstrumentsInUse(settings))
        host::PrepareInstrument({kAnyMarket, instrument.code});
    std::ranges::transform(InstrumentsInUse(settings), names.begin(),
                           [](const Instrument& instrument) { return host::DisplayName(instrument); });
}

BarPair FetchBarPair(const SCSettings& settings, HostDataRequest request)
{
    BarPair bars;
    std::ranges::transform(InstrumentsInUse(settings), bars.begin(),
                           [request](const Instrument& instrument) { return host::FetchBars(instrument, request); });
    return bars;
}

bool UsesOnlyStockMarkets(const SCSettings& settings)
{
    return std::ranges::all_of(InstrumentsInUse(settings), [](const Instrument& instrument) {
        return instrument.market <= kMarketBeijing || instrument.market == kAnyMarket;
    });
}

BarPair ReadLocalDayBars(const SCSettings& settings)
{
    BarPair bars;
    std::ranges::transform(InstrumentsInUse(settings), bars.begin(), ReadDayBars);
    return bars;
}
