#pragma once

#include "qvnrun/Records.h"

#include <string>

namespace qvnhost
{

enum class InstrumentKind
{
    Index,
    Share,
    Fund,
    Futures,
    Option,
};

/// What only a company has; all zero for other instruments. Money is in yuan.
struct CompanyFigures
{
    float shares = 0;
    float totalAssets = 0;
    float netAssets = 0;
    float revenue = 0;
    float netProfit = 0;
    char tradeMode = 0; ///< One of the kTradeMode letters.
    std::string industryCode{};
    std::string brokerCode{};
};

/// How an instrument's sample bars behave.
struct SampleTraits
{
    double beta = 1;            ///< Its move for each move of the whole market.
    int sector = 0;             ///< Instruments of one sector share a further move; 0 is none.
    double ownDeviation = 0.01; ///< The daily deviation of what it shares with no other.
    double seasonalSwing = 0;   ///< The amplitude of its yearly cycle, as a part of the price.
    int listedDaysAgo = 0;      ///< Calendar days; 0 for one that is older than the sample history.
    bool hasSuspensions = false;
};

struct Instrument
{
    std::uint16_t market = 0;
    std::string code{};
    std::string name{};
    InstrumentKind kind = InstrumentKind::Share;
    float price = 10;     ///< The last close.
    float volume = 50000; ///< The last day's, in lots.
    int decimals = 2;
    SampleTraits traits{};
    CompanyFigures company{};
};

} // namespace qvnhost
