/*
 * Prices a European option in closed form and derives its sensitivities from the same few terms,
 * so that calls and puts share every formula.
 */
#include "services/BlackScholes.h"

#include <cmath>
#include <numbers>

namespace qvnhost
{
namespace
{

double NormalDensity(double x)
{
    return std::exp(-x * x / 2) / std::sqrt(2 * std::numbers::pi);
}

// Going through erfc keeps the digits of very small results, which 1 - erf would round away.
double NormalDistribution(double x)
{
    return std::erfc(-x / std::numbers::sqrt2) / 2;
}

} // namespace

std::optional<double> BlackScholes(const OptionTerms& terms, OptionModelOutput output)
{
    const auto [isCall, spot, strike, time, volatility, rate] = terms;
    // Written as a negation so that NaN is turned down as well.
    if (!(spot > 0 && strike > 0 && time > 0 && volatility > 0))
        return std::nullopt;

    const double deviation = volatility * std::sqrt(time);
    const double d1 = (std::log(spot / strike) + rate * time) / deviation + deviation / 2;
    const double d2 = d1 - deviation;
    // With spot and strike 100, rate 0, volatility 0.2 and one year, d1 is 0.1 and d2 is -0.1. The
    // call is worth 53.98 - 46.02 = 7.97, and the put -46.02 + 53.98, the same.
    const double side = isCall ? 1 : -1;

    // The option is worth `delta` of the underlying less the `loan` that pays for them.
    const double delta = side * NormalDistribution(side * d1);
    const double loan = side * NormalDistribution(side * d2) * strike * std::exp(-rate * time);
    const double vega = spot * NormalDensity(d1) * std::sqrt(time);

    switch (output)
    {
    case OptionModelOutput::Delta:
        return delta;
    case OptionModelOutput::Theta:
        return -vega * volatility / (2 * time) - rate * loan;
    case OptionModelOutput::Rho:
        return time * loan;
    case OptionModelOutput::Gamma:
        return NormalDensity(d1) / (spot * deviation);
    case OptionModelOutput::Vega:
        return vega;
    case OptionModelOutput::Price:
        return delta * spot - loan;
    }
    // Reached by a value outside the enumeration.
    return std::nullopt;
}

} // namespace qvnhost
