#pragma once

#include "Instrument.h"

#include <span>
#include <vector>

enum class TradeMode
{
    Unknown, ///< never fetched
    Continuous,
    MarketMaking,
    CallAuction,
    Other,
};

/// A company quoted on the national equities exchange (NEEQ). Money is in yuan, and every figure is finite.
struct SbCompanyRecord
{
    Instrument instrument;
    CString name;
    float price = 0;
    TradeMode tradeMode = TradeMode::Unknown;
    CString brokerCode;
    std::uint32_t listingDate = 0; ///< yyyymmdd
    CString industryCode;
    float marketValue = 0;
    float totalShares = 0;
    float totalAssets = 0;
    float netAssets = 0;
    float revenue = 0;
    float netProfit = 0;
    float amount = 0;
    float turnoverRate = 0; ///< in percent
};

/// The host's companies in the order of its code table, without figures.
std::vector<SbCompanyRecord> LoadCodes();

/// Asks the host for the figures. A price or turnover rate that it cannot give stays what it was.
void FetchRecords(std::span<SbCompanyRecord> companies);
