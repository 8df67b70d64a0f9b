/*
 * Builds the company records in two steps. LoadCodes takes the instruments and names from the
 * host's code table, and FetchRecords later fills in the figures of those same records in place.
 * Each record needs three requests to the host, and one that fails is replaced by a default value,
 * so the others still count. The float figures pass through Finite on their way in.
 */
#include "screener/SbCompany.h"

#include "HostBridge.h"
#include "framework/Number.h"

namespace
{
constexpr double kLeastPrice = 0.0001;
constexpr float kSharesPerLot = 100;
constexpr float kPercent = 100;

/// The market also lists entries that are not companies, under codes with these letters.
bool IsCompany(const MarketCodeEntry& entry)
{
    return entry.market == kMarketNeeq && entry.code[0] != 'N' && entry.code[1] != 'Q';
}

float Finite(float value)
{
    return static_cast<float>(FiniteOrZero(value));
}

TradeMode TradeModeOf(const InstrumentInfo& info)
{
    // The second character counts only after the mark; anything else ends up as Other. Unknown is
    // never returned, so it remains the sign of a record that was not fetched.
    switch (info.tradeMode[0] == kTradeModeMark ? info.tradeMode[1] : '\0')
    {
    case kTradeModeContinuous:
        return TradeMode::Continuous;
    case kTradeModeMarketMaking:
        return TradeMode::MarketMaking;
    case kTradeModeCallAuction:
        return TradeMode::CallAuction;
    default:
        return TradeMode::Other;
    }
}

void FetchRecord(SbCompanyRecord& company)
{
    const InstrumentInfo info = host::FetchInstrumentInfo(company.instrument).value_or(InstrumentInfo{});
    const QuoteRecord quote = host::FetchQuote(company.instrument).value_or(QuoteRecord{});
    const BaseInfo base = host::FetchBaseInfo(company.instrument).value_or(BaseInfo{});

    // A price that is not finite counts as 0 and falls through. With no usable price and a
    // previous close of 5.20, the price becomes 5.20; with neither, it is left alone.
    if (Finite(quote.price) > kLeastPrice)
        company.price = quote.price;
    else if (Finite(quote.previousClose) > kLeastPrice)
        company.price = quote.previousClose;
    // 500 lots of 100 shares in a capital of 1,000,000 shares give 5 percent. The test keeps a
    // capital of zero out of the division.
    if (base.shareCapital > 0)
        company.turnoverRate = Finite(static_cast<float>(quote.volume) * kSharesPerLot / base.shareCapital * kPercent);

    // From here on the fields are assigned without a test, so a failed request replaces older
    // values with defaults.
    company.tradeMode = TradeModeOf(info);
    company.brokerCode = CString::FromField(info.brokerCode);
    company.industryCode = CString::FromField(info.industryCode);
    company.marketValue = Finite(info.marketValue);
    company.totalShares = Finite(info.totalShares);
    company.listingDate = base.listingDate;
    company.totalAssets = Finite(base.totalAssets);
    company.netAssets = Finite(base.netAssets);
    company.revenue = Finite(base.revenue);
    company.netProfit = Finite(base.netProfit);
    company.amount = Finite(quote.amount);
}
} // namespace

std::vector<SbCompanyRecord> LoadCodes()
{
    std::vector<SbCompanyRecord> companies;
    for (const MarketCodeEntry& entry : host::FetchMarketCodeTable())
    {
        if (IsCompany(entry))
            companies.push_back({{entry.market, CString::FromField(entry.code)}, CString::FromField(entry.name)});
    }
    return companies;
}

void FetchRecords(std::span<SbCompanyRecord> companies)
{
    // Without data the records stay untouched, and their trade mode with them.
    if (host::HasData())
        std::ranges::for_each(companies, FetchRecord);
}
