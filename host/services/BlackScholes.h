#pragma once

#include "qvnrun/Records.h"

#include <optional>

namespace qvnhost
{

/// A European option on an underlying that pays no dividend. Time is in years; rate and volatility are yearly.
struct OptionTerms
{
    bool isCall;
    double underlyingPrice;
    double strike;
    double timeToExpiry;
    double volatility;
    double riskFreeRate;
};

/// The price or one of its plain derivatives: Theta is per year, Vega and Rho per whole unit. There is no value unless
/// the price of the underlying, the strike, the time and the volatility are all above 0.
std::optional<double> BlackScholes(const OptionTerms& terms, OptionModelOutput output);

} // namespace qvnhost
