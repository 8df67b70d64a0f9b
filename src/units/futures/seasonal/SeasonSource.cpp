#include "seasonal/SeasonSource.h"

#include "HostBridge.h"

namespace
{
std::span<const Instrument> InstrumentsInUse(const SCSettings& settings)
{
    return std::span(settings.instruments).first(settings.InstrumentCount());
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
