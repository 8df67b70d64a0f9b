#include "services/BlackScholes.h"

#include <gtest/gtest.h>

namespace qvnhost
{
namespace
{

TEST(BlackScholes, MatchesDifferencesOfThePrice)
{
    // Delta, Theta, Rho, Gamma, Vega and the price; the Greeks were worked out as central differences.
    constexpr double kCall[] = {0.7791, -4.5591, 13.9820, 0.0500, 8.8134, 4.7594};
    constexpr double kPut[] = {-0.2209, -0.7542, -5.0425, 0.0500, 8.8134, 0.8086};
    for (int i = 0; i < 6; ++i)
    {
        const auto output = static_cast<OptionModelOutput>(i);
        EXPECT_NEAR(BlackScholes({true, 42, 40, 0.5, 0.2, 0.1}, output).value(), kCall[i], 1e-4) << i;
        EXPECT_NEAR(BlackScholes({false, 42, 40, 0.5, 0.2, 0.1}, output).value(), kPut[i], 1e-4) << i;
        EXPECT_FALSE(BlackScholes({true, 42, 40, 0, 0.2, 0.1}, output)) << i;
    }
}

} // namespace
} // namespace qvnhost
