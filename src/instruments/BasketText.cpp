#include "BasketText.h"

#include "HostBridge.h"
#include "Utilities.h"
#include "framework/Number.h"

#include <map>

namespace
{
enum Field
{
    kMarket,
    kCode,
    kWeight,
};

using Weights = std::map<Instrument, float>;

float UsableOrDefault(float weight)
{
    return IsUsableWeight(weight) ? weight : kDefaultWeight;
}

Weights WeightsOf(const Basket& basket)
{
    Weights weights;
    for (const LocalIndexStock& stock : basket.Stocks())
        weights.emplace(InstrumentOf(stock), UsableOrDefault(stock.weight));
    return weights;
}

float WeightMeantBy(CString text, const Instrument& instrument, const Weights& shown)
{
    const auto before = shown.find(instrument);
    return before != shown.end() && text.Trim() == FormatWeight(before->second) ? before->second : ReadWeight(text);
}

/// With no host to ask, every code passes.
bool MayExist(const Instrument& instrument)
{
    return !instrument.code.IsEmpty() && (!host::HasData() || host::FetchName(instrument));
}
} // namespace

CString FormatBasket(const Basket& basket)
{
    CString text;
    for (const LocalIndexStock& stock : basket.Stocks())
    {
        text +=
            FormatText("%d,%s,%s\r\n", static_cast<std::int16_t>(stock.market), InstrumentOf(stock).code.GetString(),
                       FormatWeight(UsableOrDefault(stock.weight)).GetString());
    }
    return text;
}

std::optional<Basket> ParseBasket(CString text, const Basket& shown)
{
    const Weights shownWeights = WeightsOf(shown);
    CStringArray lines;
    text.Replace("\r\n", "\n");
    SplitString(text, lines, "\n", true);

    Basket basket;
    CStringArray fields;
    for (const CString& line : lines)
    {
        SplitString(line, fields, ",", false);
        if (fields.size() <= kCode)
            continue;
        const Instrument instrument{static_cast<std::uint16_t>(LeadingInt(fields[kMarket])), fields[kCode]};
        if (!MayExist(instrument))
            continue;
        const float weight =
            fields.size() > kWeight ? WeightMeantBy(fields[kWeight], instrument, shownWeights) : kDefaultWeight;
        if (!std::isfinite(weight))
            return std::nullopt;
        basket.Add(instrument, UsableOrDefault(weight));
    }
    return basket;
}
