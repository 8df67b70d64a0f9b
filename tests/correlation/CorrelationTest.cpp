/*
 * Compares Pearson, which takes one pair, and Correlate, which fills a matrix for two lists, with
 * coefficients worked out by hand and then with each other. Series are matched by day number, so
 * only days found in both count. Wherever no coefficient exists the expected result is 0, not NaN.
 */
#include "correlation/Correlation.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <random>

namespace
{
// Numbers the days consecutively from firstDay, one for each close.
CloseSeries From(int firstDay, const std::vector<float>& closes)
{
    CloseSeries series{std::vector<int>(closes.size()), closes};
    std::iota(series.days.begin(), series.days.end(), firstDay);
    return series;
}

float Correlated(const CloseSeries& a, const CloseSeries& b)
{
    return Correlate(std::array{&a}, std::array{&b})[0][0];
}

TEST(Correlation, KnownCoefficients)
{
    // Deviations from the mean are -2 to 2, with a square sum of 10. For 2, 1, 4, 3, 5 they are
    // -1, -2, 1, 0, 2, so the products add up to 2 + 2 + 0 + 0 + 4 = 8, and 8 / 10 is 0.8.
    const CloseSeries base = From(1, {1, 2, 3, 4, 5});
    const struct
    {
        const char* what;
        CloseSeries other;
        double expected;
    } cases[] = {
        {"the same", base, 1},
        {"negated", From(1, {-1, -2, -3, -4, -5}), -1},
        {"by hand: 8 / sqrt(10 * 10)", From(1, {2, 1, 4, 3, 5}), 0.8},
        {"the same, listed a day earlier", From(0, {9, 1, 2, 3, 4, 5}), 1},
        {"suspended for a day: 9 / sqrt(10 * 10)", {{1, 2, 4, 5}, {2, 1, 4, 5}}, 0.9},
        {"constant", From(1, {7.1f, 7.1f, 7.1f, 7.1f, 7.1f}), 0},
        {"one common day", From(5, {3, 8}), 0},
        {"no common day", From(6, {3, 8}), 0},
        {"no bars", {}, 0},
    };
    for (const auto& [what, other, expected] : cases)
    {
        for (const float result : {Pearson(base, other), Correlated(base, other), Correlated(other, base)})
            EXPECT_EQ(result, static_cast<float>(expected)) << what;
    }
}

TEST(Correlation, ASeriesThatIsFlatOnTheCommonDaysHasNoCoefficient)
{
    // Only the last 100 days are flat, and only those overlap with the rising series. The large
    // closes before them must not leave a rounding remainder that passes for variance.
    std::vector<float> closes(3000, 3333.33f);
    for (int day = 0; day < 2900; ++day)
        closes[day] = 90000.7f + 13.3f * static_cast<float>(day);
    std::vector<float> rising(100);
    std::iota(rising.begin(), rising.end(), 1000.1f);

    EXPECT_EQ(Correlated(From(0, closes), From(2900, rising)), 0.0f);
    EXPECT_EQ(Correlated(From(0, std::vector(3000, 3333.33f)), From(0, std::vector(3000, 1234.56f))), 0.0f);
}

TEST(Correlation, TheMatrixAgreesWithPairByPairWhateverDaysAreMissing)
{
    std::mt19937 random(1);
    std::vector<CloseSeries> all(14);
    std::vector<const CloseSeries*> list;
    for (CloseSeries& series : all)
    {
        // Series alternate between trading on about half the days and on nearly all, so the gaps
        // differ within a pair.
        std::bernoulli_distribution traded(list.size() % 2 ? 0.99 : 0.5);
        float price = 3000;
        for (int day = random() % 1000, end = day + random() % 1500; day < end; ++day)
        {
            // The price also moves on skipped days, so a gap hides a real change.
            price *= 1 + std::normal_distribution<float>(0, 0.02f)(random);
            if (!traded(random))
                continue;
            series.days.push_back(day);
            series.closes.push_back(price);
        }
        // The pointers stay valid because all has its full size before the loop.
        list.push_back(&series);
    }

    // Nine rows against all fourteen columns: the matrix need not be square, and the first nine
    // series meet themselves.
    const CorrelationMatrix matrix = Correlate(std::span(list).first(9), list);
    for (std::size_t i = 0; i < 9; ++i)
    {
        for (std::size_t j = 0; j < all.size(); ++j)
            EXPECT_NEAR(matrix.at(i).at(j), Pearson(all[i], all[j]), 1e-6) << i << ", " << j;
    }
}
} // namespace
