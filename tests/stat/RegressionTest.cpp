/*
 * Checks how two instruments' daily bars are paired and fitted with a line, and how the scatter
 * plot places and finds the pairs, all without opening a window. SampleOf turns closes into bars
 * and calls Evaluate, which works out the values that the fit and the plot then read. Evaluate may
 * run again on the same sample with other settings, and some tests rely on that.
 */
#include "regression/ScatterPlot.h"
#include "support/ChartUnitTest.h"

using namespace testing;

namespace
{
PairedSample SampleOf(const std::vector<float>& x, const std::vector<float>& y, bool percent = false)
{
    PairedSample sample(DayBars(x), DayBars(y));
    sample.Evaluate({}, {}, percent);
    return sample;
}

TEST(Regression, PairsTheDaysThatBothInstrumentsHave)
{
    // Both have bars on days 2, 4 and 6: the pairs (2, 5), (4, 9) and (6, 13) lie on Y = 2X + 1.
    // The fit's fields are alpha, beta and R, in that order.
    const PairedSample sample = SampleOf({kSuspended, 2, 3, 4, kSuspended, 6, 7}, {3, 5, kSuspended, 9, 11, 13});
    EXPECT_THAT(sample.X().values, ElementsAre(2, 4, 6));
    EXPECT_THAT(sample.Fit(), FieldsAre(FloatEq(1), FloatEq(2), FloatEq(1)));
    EXPECT_THAT(FilterByDate(DayBars({1, 2, 3, 4}), {ToBarDate(2024, 1, 2), ToBarDate(2024, 1, 3)}), SizeIs(2));
}

TEST(Regression, ConstantSeriesHaveNoSlopeHoweverLong)
{
    const PairedSample sample = SampleOf(std::vector(30000, 3456.78f), std::vector(30000, 12.34f));
    EXPECT_THAT(sample.Fit(), FieldsAre(12.34f, 0, 0));
}

TEST(Regression, TooFewPairsLeaveNoFit)
{
    PairedSample sample = SampleOf({1, 2, 4}, {3, 5, 10});
    sample.ToggleExclusion(0);
    // With pair 0 out, (2, 5) and (4, 10) remain and give the slope 5 / 2 = 2.5, so this toggle
    // must change nothing.
    sample.ToggleExclusion(1);
    EXPECT_FALSE(sample.IsExcluded(1)) << "two pairs always stay";
    EXPECT_FLOAT_EQ(sample.Fit().beta, 2.5f);

    sample.Evaluate({}, {}, true);
    EXPECT_FALSE(sample.HasFit());
    EXPECT_THAT(sample.Fit(), FieldsAre(0, 0, 0));

    PairedSample single = SampleOf({1}, {2}, true);
    EXPECT_EQ(single.Count(), 0);
    single.Evaluate({}, {}, false);
    EXPECT_EQ(single.Count(), 1);
}

TEST(Regression, ValuesAreAlwaysNumbers)
{
    // A change from 0 has no percentage and reads 0; from 2 to 3 it is 50.
    PairedSample sample = SampleOf({0, 2, 3}, {1, 2, 3}, true);
    EXPECT_THAT(sample.X().values, ElementsAre(0, 50));
    sample.Evaluate({.multiplier = 1e300}, {}, false);
    EXPECT_THAT(sample.X().values, Each(0));
}

TEST(ScatterPlot, FillsThePlotButForHalfACell)
{
    const PairedSample sample = SampleOf({10, 11, 34, 34}, {5, 5, 5, 5});
    const ScatterPlot plot(sample, {0, 0, 600, 120});
    EXPECT_EQ(plot.Markers().front(), CPoint(50, 60));
    EXPECT_EQ(plot.Markers().back(), CPoint(550, 60));
    EXPECT_THAT(plot.FittedLine(), Optional(ElementsAre(CPoint(550, 60), CPoint(50, 60))));
    // X spans 24, and a tenth of that stays free before the least value: 10 - 2.4 = 7.6.
    EXPECT_DOUBLE_EQ(ScatterPlot::ValueAtGridLine(sample.X().range, 0), 7.6);
    ScatterPlot::ClassCounts counts{1, 1};
    counts.back() = 2;
    EXPECT_EQ(ScatterPlot::CountClasses(sample.X()), counts);
    EXPECT_THAT(ScatterPlot::CountClasses(sample.Y()), Each(0));
}

TEST(ScatterPlot, HitsTheSamePairAsASearchFromTheLatest)
{
    std::vector<float> x, y;
    for (int i = 0; i < 200; ++i)
    {
        // The remainders put 200 pairs on at most 11 * 7 = 77 points, so many markers coincide and
        // the latest pair has to win.
        x.push_back(i * 7 % 11);
        y.push_back(i * i % 13);
    }
    const ScatterPlot plot(SampleOf(x, y), {0, 0, 100, 80});
    for (int at = 0; at < 110 * 90; ++at)
    {
        const CPoint point(at % 110, at / 110);
        std::optional<int> expected;
        for (int pair = 0; pair < 200; ++pair)
        {
            if (CRect(plot.Markers()[pair] - CSize(6, 6), CSize(12, 12)).PtInRect(point))
                expected = pair;
        }
        ASSERT_EQ(plot.PairAt(point), expected) << point.x << ", " << point.y;
    }
}
} // namespace
