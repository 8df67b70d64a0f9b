#include "Instrument.h"
#include "correlation/Correlation.h"
#include "support/Bench.h"

namespace
{
constexpr int kSide = 50;
constexpr int kRounds = 5;

/// A random walk from 1940 on, which lacks the given share of its days.
std::vector<BarRecord> Walk(unsigned seed, double lacking)
{
    using namespace std::chrono;
    return bench::RandomWalk(kMaxBars, seed, 1940y / January / 1, lacking);
}

/// The yardstick. It pairs by position, so it does not even pay for looking at dates.
float TwoPass(const std::vector<float>& a, const std::vector<float>& b)
{
    // The sums are doubles, since float totals over 30,000 products would lose more than the 1e-6
    // that the check allows.
    double meanA = 0, meanB = 0, sumAB = 0, sumAA = 0, sumBB = 0;
    // The length of a governs both loops, so b must be at least as long. An empty or constant
    // series would end in a division of zero by zero.
    for (std::size_t k = 0; k < a.size(); ++k)
    {
        meanA += a[k];
        meanB += b[k];
    }
    meanA /= static_cast<double>(a.size());
    meanB /= static_cast<double>(a.size());
    for (std::size_t k = 0; k < a.size(); ++k)
    {
        sumAB += (a[k] - meanA) * (b[k] - meanB);
        sumAA += (a[k] - meanA) * (a[k] - meanA);
        sumBB += (b[k] - meanB) * (b[k] - meanB);
    }
    return static_cast<float>(sumAB / std::sqrt(sumAA * sumBB));
}

void CompareMatrix(const char* name, double target, double lacking)
{
    // Sized once and never grown, because list keeps pointers to the elements.
    std::vector<CloseSeries> all(2 * kSide);
    std::vector<const CloseSeries*> list;
    for (unsigned i = 0; i < all.size(); ++i)
        list.push_back(&(all[i] = CloseSeries::Of(Walk(i, lacking))));
    // Rows take seeds 0 to 49 and columns 50 to 99, so no series is paired with itself.
    const auto rows = std::span(list).first(kSide);
    const auto columns = std::span(list).last(kSide);

    CorrelationMatrix ours;
    CorrelationMatrix plain(kSide, std::vector<float>(kSide));
    const auto runPlain = [&] {
        for (int i = 0; i < kSide; ++i)
        {
            for (int j = 0; j < kSide; ++j)
                plain[i][j] = TwoPass(rows[i]->closes, columns[j]->closes);
        }
    };
    const auto runOurs = [&] { ours = Correlate(rows, columns); };
    bench::Compare(name, target, runOurs, runPlain, kRounds);

    for (int i = 0; i < kSide; ++i)
    {
        // With days lacking, equal positions no longer mean equal dates, so the yardstick's values
        // cannot serve as the reference and Pearson does. A failed assertion leaves only this
        // function; the caller goes on to its next comparison.
        for (int j = 0; j < kSide; ++j)
            ASSERT_NEAR(ours[i][j], lacking > 0 ? Pearson(*rows[i], *columns[j]) : plain[i][j], 1e-6);
    }
}

TEST(MatrixBench, AgainstPairByPair)
{
    CompareMatrix("50 x 50 matrix, 30,000 bars / two passes a pair", 0.25, 0.0);
    CompareMatrix("the same, each lacking 1% of days / two passes", 1.0, 0.01);
}

using MatrixUnitBench = test::DllTest;

TEST_F(MatrixUnitBench, Memory)
{
    const auto store = [&](const std::string& key, int value) {
        test::WriteIni(folders.user + "user_tool.ini", "Xgx-Test_1_1-默认方案", key, std::to_string(value));
    };
    // Counts on across both axes: X0 to X49 get codes 1 to 50, Y0 to Y49 get 51 to 100, so 100
    // different series are requested.
    int code = 0;
    for (const std::string axis : {"X", "Y"})
    {
        store(axis + "num", kSide);
        for (int i = 0; i < kSide; ++i)
            store(axis + std::to_string(i), ++code);
    }
    // The seed lives in the handler and advances with each call, so every answer is another walk.
    // The buffer must have room for kMaxBars records.
    host.On(HostDataRequest::DayBars, [seed = 0u](const test::DataCall& call) mutable {
        std::ranges::copy(Walk(++seed, 0.01), static_cast<BarRecord*>(call.buffer));
        return int{kMaxBars};
    });

    // The unit is created inside the measured function so that its loading counts towards the
    // peak. The 64 MB leave roughly 22 bytes for each of the 3,000,000 bars.
    const double peak = bench::PeakMegabytes([&] {
        CreateUnit(UnitType::Correlation);
        ASSERT_TRUE(test::PumpUntil([&] { return host.Calls(HostDataRequest::DayBars).size() == 2 * kSide; }));
    });
    bench::Limit("correlation unit, 100 series of 30,000 bars", peak, 64, "MB");
}
} // namespace
