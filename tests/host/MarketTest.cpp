/*
 * Asks the host's services for bars, instrument details and the code table through the same Answer
 * call, and checks what arrives in the caller's buffer. Most tests read the built-in series, whose
 * length and last date follow from the day given to the fixture. The test of merged periods adds a
 * small series of its own, with figures that can be worked out by hand.
 */
#include "services/Services.h"
#include "services/Text.h"

#include <gmock/gmock.h>

#include <cmath>
#include <utility>

namespace qvnhost
{
namespace
{

using namespace std::chrono;
using Request = HostDataRequest;

// A Wednesday. The series are expected to end on this very day, so it has to be a trading day.
constexpr Day kToday = 2024y / June / 19;

class HostMarket : public testing::Test
{
protected:
    // A date left at its default leaves that end of the range open. The answer is the number of
    // bars filled, and the unused rest of the buffer is cut off.
    std::vector<BarRecord> Bars(const char* code, HostDataRequest period = Request::DayBars, BarDate from = {},
                                BarDate to = {}, std::uint16_t room = kMaxBars)
    {
        std::vector<BarRecord> bars(room);
        bars.resize(m_services.Answer(DataCall{code, kAnyMarket, period, bars.data(), room, from, to}));
        return bars;
    }

    /// The correlation of the daily returns of two instruments that trade on the same days.
    double Correlation(const char* first, const char* second)
    {
        // Returns are paired by index, so a gap in one series would shift all later pairs; b needs
        // at least as many bars as a. The means are not subtracted, which matters little while the
        // average daily return is close to zero.
        const std::vector<BarRecord> a = Bars(first), b = Bars(second);
        double ab = 0, aa = 0, bb = 0;
        for (std::size_t i = 1; i < a.size(); ++i)
        {
            const double x = std::log(a[i].close / a[i - 1].close), y = std::log(b[i].close / b[i - 1].close);
            ab += x * y;
            aa += x * x;
            bb += y * y;
        }
        return ab / std::sqrt(aa * bb);
    }

    // Built anew for each test, so a series added by one test is not seen by another.
    Services m_services{DataFolder{}, kToday};
};

std::vector<int> Dates(const std::vector<BarRecord>& bars)
{
    std::vector<int> dates;
    for (const BarRecord& bar : bars)
        dates.push_back(ToYmd(bar.date));
    return dates;
}

TEST_F(HostMarket, EveryDefaultCodeHasWellFormedBarsUpToToday)
{
    for (const char* code : {"999999", "399001", "899050", "399006", "000688", "880008", "600519", "002594", "920185",
                             "300750", "688041", "612345", "510050"})
    {
        SCOPED_TRACE(code);
        const std::vector<BarRecord> bars = Bars(code);
        ASSERT_GT(bars.size(), 750u);
        EXPECT_EQ(ToDay(bars.back().date), kToday);
        int previous = 0;
        for (const BarRecord& bar : bars)
        {
            // The exchange hands back the date before and stores this one, so the dates must rise
            // strictly: a repeated day fails too.
            ASSERT_GT(ToYmd(bar.date), std::exchange(previous, ToYmd(bar.date)));
            ASSERT_TRUE(bar.low > 0 && bar.low <= bar.open && bar.low <= bar.close && bar.high >= bar.open &&
                        bar.high >= bar.close && bar.volume > 0);
        }
    }
    EXPECT_THAT(Bars("nobody"), testing::IsEmpty());
}

TEST_F(HostMarket, SeriesCorrelateAndSomeHaveGaps)
{
    EXPECT_EQ(Dates(Bars("999999")).front(), 20130619);
    EXPECT_GT(Correlation("999999", "399001"), 0.85);
    EXPECT_NEAR(Correlation("999999", "612345"), 0.6, 0.15);
    EXPECT_LT(Correlation("999999", "601899"), 0);

    const std::vector<int> suspended = Dates(Bars("000002"));
    EXPECT_LT(suspended.front(), 20130801);
    // The series starts as early as the index but has over 50 bars fewer, so the days are missing
    // from its middle or end. Adding on the left avoids an unsigned subtraction that could wrap.
    EXPECT_LT(suspended.size() + 50, Bars("999999").size());
    EXPECT_GT(Dates(Bars("301999")).front(), 20240101);
}

TEST_F(HostMarket, RangesIncludeBothEndsAndASmallBufferKeepsTheNewest)
{
    using testing::ElementsAre;
    // 8 March 2024 is a Friday and the 11th a Monday: the weekend has no bars.
    EXPECT_THAT(Dates(Bars("612345", Request::DayBars, {2024, 3, 8}, {2024, 3, 12})),
                ElementsAre(20240308, 20240311, 20240312));
    EXPECT_THAT(Dates(Bars("612345", Request::DayBars, {2024, 6, 18})), ElementsAre(20240618, 20240619));
    EXPECT_THAT(Dates(Bars("612345", Request::DayBars, {}, {2013, 6, 20})), ElementsAre(20130619, 20130620));
    EXPECT_THAT(Dates(Bars("612345", Request::DayBars, {}, {}, 2)), ElementsAre(20240618, 20240619));
    EXPECT_THAT(Bars("612345", Request::DayBars, {2024, 3, 12}, {2024, 3, 8}), testing::IsEmpty());
}

TEST_F(HostMarket, PeriodsMergeTheirDays)
{
    const auto bar = [](BarDate date, float open, float high, float low, float close) {
        return BarRecord{.date = date, .open = open, .high = high, .low = low, .close = close, .volume = 100};
    };
    // A Friday; then one week that spans the turn of the year; then February and April.
    m_services.GetMarket().Add({.code = "given"}, {bar({2019, 12, 27}, 5, 6, 4, 5), bar({2019, 12, 31}, 10, 12, 9, 11),
                                                   bar({2020, 1, 2}, 11, 15, 10, 14), bar({2020, 1, 3}, 14, 14, 8, 13),
                                                   bar({2020, 2, 3}, 7, 8, 6, 7), bar({2020, 4, 1}, 7, 9, 7, 9)});
    using testing::ElementsAre;
    // A merged bar carries the date of its last trading day. 31 December to 3 January is a single
    // week dated 20200103, yet it falls into two months, two quarters and two years.
    EXPECT_THAT(Dates(Bars("given", Request::WeekBars)), ElementsAre(20191227, 20200103, 20200203, 20200401));
    EXPECT_THAT(Dates(Bars("given", Request::MonthBars)), ElementsAre(20191231, 20200103, 20200203, 20200401));
    EXPECT_THAT(Dates(Bars("given", Request::QuarterBars)), ElementsAre(20191231, 20200203, 20200401));
    EXPECT_THAT(Dates(Bars("given", Request::YearBars)), ElementsAre(20191231, 20200401));

    // The range is applied to merged bars, not to days: the week starts before 1 January but is
    // returned whole. It opens at 10 on 31 December, reaches 15 on the 2nd, falls to 8 and closes
    // at 13 on the 3rd, and sums three volumes of 100.
    const BarRecord week = Bars("given", Request::WeekBars, {2020, 1, 1}).at(0);
    EXPECT_THAT((std::vector<float>{week.open, week.high, week.low, week.close, week.volume}),
                ElementsAre(10, 15, 8, 13, 300));
}

TEST_F(HostMarket, DetailsAreAnsweredForTheRightMarketOrAny)
{
    for (const std::uint16_t market : {kMarketShanghai, kAnyMarket})
    {
        BaseInfo base{};
        InstrumentInfo info{};
        EXPECT_EQ(m_services.Answer(DataCall{"612345", market, Request::BaseInfo, &base, 1}), 1);
        EXPECT_EQ(m_services.Answer(DataCall{"612345", market, Request::InstrumentInfo, &info, 1}), 1);
        EXPECT_EQ(FieldText(base.name), "示例股份");
        EXPECT_EQ(FieldText(info.name), "示例股份");
    }
    BaseInfo base{};
    EXPECT_LT(m_services.Answer(DataCall{"612345", kMarketShenzhen, Request::BaseInfo, &base, 1}), 0);
}

TEST_F(HostMarket, TheCodeTableFillsExactlyTheSizeItReports)
{
    // Without a buffer and with kQueryCount, the answer is the size in bytes.
    const int size = m_services.Answer(DataCall{.request = Request::CodeTable, .count = kQueryCount});
    // One byte more than reported; it must still be a question mark after the table is filled.
    std::string table(size + 1, '?');
    m_services.Answer(DataCall{.request = Request::CodeTable, .buffer = table.data(), .count = 1});

    const int count = reinterpret_cast<const HostCodeTable*>(table.data())->count;
    EXPECT_GT(count, 2000);
    // A count of two bytes, then 15 bytes for each instrument.
    EXPECT_EQ(size, 2 + 15 * count);
    // The market byte comes before the code. An octal escape takes three digits at most, so the
    // nines stay text.
    EXPECT_EQ(table.substr(2, 7), "\001999999");
    EXPECT_EQ(table.back(), '?');
}

} // namespace
} // namespace qvnhost
