/*
 * Checks the arithmetic behind the seasonal charts without a window. Bars of one or two
 * instruments become a day and a month series, and the study built from both holds returns,
 * amplitudes and curves by year. Index 0 is the end year and index 1 the year before.
 */
#include "seasonal/SeasonStudy.h"
#include "Dates.h"
#include "support/Support.h"

using namespace testing;

namespace
{
std::vector<BarRecord> Bars(std::initializer_list<std::pair<int, float>> closes)
{
    std::vector<BarRecord> bars;
    for (const auto& [ymd, close] : closes)
        bars.push_back({.date = DateFromYmd(ymd), .close = close});
    return bars;
}

SeasonStudy Study(const SCSettings& settings, const BarPair& days, const BarPair& months = {})
{
    return {settings.endYear, BuildDaySeries(settings, days), BuildMonthSeries(settings, months)};
}

auto PointIs(int ymd, float value)
{
    return AllOf(Field(&SeasonPoint::date, ResultOf(ToYmd, ymd)), Field(&SeasonPoint::value, value));
}

TEST(SeasonSeries, APairHasItsCommonDaysUpToTheLastOfTheEndMonth)
{
    // In the first list, 31 January lies before the start month, 2 February is missing from the
    // second list and 45 February is no date. What is left gives 12 - 3 = 9, 7 - 0 = 7 and 9 - 2 =
    // 7; 2025 stays empty.
    const BarPair bars{
        Bars({{20240131, 1}, {20240201, 12}, {20240202, 5}, {20240245, 5}, {20240305, 7}, {20240331, 9}}),
        Bars({{20240131, 1}, {20240201, 3}, {20240245, 5}, {20240304, 1}, {20240305, 0}, {20240331, 2}})};
    SCSettings settings{.mode = SeasonMode::Spread, .endYear = 2025, .startMonth = 2, .endMonth = 3};
    EXPECT_THAT(BuildDaySeries(settings, bars),
                ElementsAre(IsEmpty(), ElementsAre(PointIs(20240201, 9), PointIs(20240305, 7), PointIs(20240331, 7))));

    settings.mode = SeasonMode::Ratio;
    // 12 / 3 = 4 and 9 / 2 = 4.5, while a division by 0 gives 0 and keeps its point.
    EXPECT_THAT(BuildDaySeries(settings, bars)[1],
                ElementsAre(PointIs(20240201, 4), PointIs(20240305, 0), PointIs(20240331, 4.5)));
    EXPECT_THAT(BuildMonthSeries(
                    settings, {Bars({{20240131, 8}, {20240229, 3e38f}}), Bars({{20240126, 2}, {20240229, 1e-9f}})})[1],
                ElementsAre(PointIs(20240131, 4)))
        << "months match whatever their last days, and a ratio beyond a float is none";
}

TEST(SeasonStudy, ReturnsAndAmplitudesAreMeasuredAgainstTheCloseBefore)
{
    const SeasonStudy study = Study(
        {.endYear = 2024}, {Bars({{20230105, -60}, {20230120, -40}, {20240104, 90}, {20240131, 120}, {20240305, 1}})},
        {Bars({{20221230, -50}, {20230131, -40}, {20231229, 100}, {20240131, 120}, {20240229, 0}, {20240329, 7}})});
    // The closes 100, 120, 0 and 7 give 20 and -100 percent, then 0 because nothing can be
    // measured against a close of 0; April has no bar.
    EXPECT_THAT(std::vector(&study.years[0].returns[0], &study.years[0].returns[4]),
                ElementsAre(20.0f, -100.0f, 0.0f, std::nullopt));
    EXPECT_EQ(study.years[1].returns[0], 20.0f) << "a negative close that rises";
    EXPECT_EQ(study.years[0].amplitudes[0], 30.0f);
    // The days go from -60 to -40 after a close of -50, which is divided by without its sign: 20 /
    // 50 = 40 percent.
    EXPECT_EQ(study.years[1].amplitudes[0], 40.0f);
    EXPECT_EQ(study.years[0].amplitudes[2], std::nullopt) << "after a close of 0";
    EXPECT_EQ(study.meanReturns[1], -100.0f);
    EXPECT_EQ(study.Summarise(&SeasonYear::returns, 2).rises, 0);
}

TEST(SeasonStudy, YearsCarryTheirValuesUntilTheEndYearRunsOut)
{
    const SeasonStudy study =
        Study({.years = 3, .endYear = 2024}, {Bars({{20220102, 10}, {20230104, 20}, {20240104, 60}, {20240106, 90}})});
    const auto firstWeek = [](const DayCurve& curve) { return std::vector(&curve.values[0][0], &curve.values[0][7]); };
    constexpr std::nullopt_t none = std::nullopt;
    // On the 4th the mean is (10 + 20 + 60) / 3 = 30, and on the 7th, with 2024 run out, (10 + 20)
    // / 2 = 15. The maximum waits until each of the three years has a value.
    EXPECT_THAT(firstWeek(study.mean), ElementsAre(none, 10.0f, 10.0f, 30.0f, 30.0f, 40.0f, 15.0f));
    EXPECT_THAT(firstWeek(study.maximum), ElementsAre(none, none, none, 60.0f, 60.0f, 90.0f, 20.0f));
    EXPECT_EQ(study.minimum.latest, 10.0f);
    EXPECT_EQ(study.years[0].days.latest, 90.0f);
}

TEST(SeasonStudy, HeatAndStrengthGoByThirdsOfTheRange)
{
    // Falls and rises are cut into thirds separately, both from 0: in -9 to 6 the falls are 3 wide
    // with levels 0 to 2, the rises 2 wide with levels 3 to 5. A return of 0 goes with the falls
    // if the range has any.
    const struct
    {
        SeriesRange returns;
        float value;
        int level;
    } cases[] = {{{-9, 6}, -9, 0}, {{-9, 6}, -5, 1}, {{-9, 6}, 0, 2}, {{-9, 6}, 1, 3},
                 {{-9, 6}, 3, 4},  {{-9, 6}, 6, 5},  {{3, 9}, 3, 4},  {{-9, -1}, -1, 2},
                 {{-9, 0}, 0, 2},  {{0, 9}, 0, 3},   {{0, 0}, 0, 3}};
    SeasonStudy study;
    for (const auto& [returns, value, level] : cases)
    {
        study.returnRange = returns;
        EXPECT_EQ(study.HeatLevel(value), level) << value << " in " << returns.low << " to " << returns.high;
    }

    study.amplitudeRange = {3, 12};
    // The limits of 3 to 12 lie at 6 and 9, and 6 itself is already in the middle third.
    EXPECT_EQ(std::string(study.StrengthText(5.9f)) + study.StrengthText(6) + study.StrengthText(12), "弱中强");
    study.amplitudeRange = {4, 4};
    EXPECT_STREQ(study.StrengthText(4), "弱");
}
} // namespace
