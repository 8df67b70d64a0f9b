/*
 * Checks the volatility unit: its statistics table, curves, crosshair, frequency chart and
 * toolbar. Most tests drive the unit through its window and compare painted texts, pixels, stored
 * settings and requests to the test host. The fixture stores the share, the windows and the date
 * range before Open, because the first load reads them. The last tests call members and density
 * functions directly, with a unit built in this program and callbacks registered for it alone.
 */
#include "Globals.h"
#include "HostBridge.h"
#include "support/ChartUnitTest.h"
#include "support/OwnUnit.h"
#include "volatility/HVUnit.h"

#include <ranges>

using namespace testing;

namespace
{
/// Ten bars, so that the windows have 8 values, 7, one and none. The figures come from Python's `statistics` module.
class VolatilityUnit : public ChartUnitTest
{
protected:
    VolatilityUnit() : ChartUnitTest(UnitType::Volatility, "HV-Test_1_1")
    {
        AddShare("600001", "甲", {10, 11, 10.5, 12, 11.5, 13, 12, 12.5, 14, 13.5});
        // Ten bars give nine changes, and a window of n bars needs n of them: 2 leaves 8 values, 3
        // leaves 7 and 9 leaves one. The fourth window is not stored and starts at 50, which ten
        // bars never fill.
        Store({{"codeStr", "600001"}, {"setCode", "1"}, {"HVOne", "2"}, {"HVTwo", "3"}, {"HVThree", "9"}});
        Store({{"TimeKind", "5"}, {"syear", "2024"}, {"smonth", "1"}, {"sday", "1"}});
    }

    /// The date in the read-out, and the value of the first window.
    std::string Readout()
    {
        const Texts texts = test::PaintedTexts(unit).Strings();
        const auto title = std::ranges::find(texts, "600001[甲]");
        // Relies on the order of painting: the date comes just before the title, then the first
        // window's caption and its value. A title painted first, or with fewer than two texts
        // after it, would be read out of bounds.
        return title == texts.end() ? "" : title[-1] + " " + title[2];
    }

    // Counts by colour, with the dark scheme's palette; 0 means that no crosshair is drawn.
    int CrosshairPixels() { return test::Capture(unit).Count(HVPalette::OfScheme(true, 0).cross); }
};

TEST_F(VolatilityUnit, ShowsTheStatisticsOfEveryWindow)
{
    Open();
    // A value is the sample deviation of the window's changes times the root of 250. For the
    // latest, the changes 0.12 and -0.0357 differ by 0.1557, and 0.1557 / sqrt(2) * 15.811 =
    // 1.7409. The percentile is the share of values up to the latest: 4 of 8, 1 of 7, 1 of 1. A
    // single value has no deviation, and the quotient by it reads 0.
    const std::pair<const char*, Texts> table[] = {
        {"最新", {"1.7409", "1.2310", "1.3927", "0.0000"}},
        {"均值", {"1.7475", "1.5845", "1.3927", "0.0000"}},
        {"距均值", {"-0.0065", "-0.3534", "0.0000", "0.0000"}},
        {"中值", {"1.9242", "1.6307", "1.3927", "0.0000"}},
        {"标准差", {"0.4686", "0.1704", "0.0000", "0.0000"}},
        {"距均值/标准差", {"-0.0139", "-2.0741", "0.0000", "0.0000"}},
        {"百分位", {"50.0000", "14.2857", "100.0000", "0.0000"}},
        {"最高", {"2.3183", "1.7543", "1.3927", "0.0000"}},
        {"最低", {"0.8758", "1.2310", "1.3927", "0.0000"}},
    };
    for (const auto& [caption, figures] : table)
        EXPECT_EQ(Row(caption, kWindowCount), figures) << caption;
}

TEST_F(VolatilityUnit, TheToolbarChangesTheRuleAndKeepsIt)
{
    Open();
    // Index 1 is the volume. The last three are 149, 164 and 181, with changes of 0.10067 and
    // 0.10366, which come to 0.0334.
    Choose(HVUnit::kPriceCombo, 1);
    EXPECT_THAT(Row("最新", 1), ElementsAre("0.0334"));
    Choose(HVUnit::kPriceCombo, 0);
    Enter(HVUnit::kNhxsEdit, "52");
    // The edits have consecutive ids, so this is the fourth window. Its 500 comes back as HV100
    // after the restart.
    Enter(HVUnit::kFirstWindowEdit + 3, "500");

    host.ClearLog();
    test::Click(Control(HVUnit::kOverCheck));
    EXPECT_GT(test::Capture(unit).Count(HVPalette::kPrice), 1000);
    // The price line is drawn from the bars already held.
    EXPECT_THAT(host.dataLog, IsEmpty());

    Restart();
    Open();
    // With 52 in place of 250 the latest value is 0.1101 * sqrt(52) = 0.7940, so the factor has
    // outlived the restart.
    EXPECT_THAT(Row("最新", 1), ElementsAre("0.7940"));
    EXPECT_THAT(Shown().Strings(), IsSupersetOf({"HV100", "13.67"}));
}

TEST_F(VolatilityUnit, AsksForTheChosenRangeAndPeriod)
{
    Store({{"DayKind", "9"}, {"HVTwo", "-4"}});
    Open();
    // A stored bar kind of 9 is cut to the last, the yearly bars, and the stored date is used as
    // the start.
    EXPECT_EQ(ToYmd(host.Calls(HostDataRequest::YearBars).at(0).from), 20240101);

    Choose(HVUnit::kPeriodCombo, 1);
    ClickCell(HVUnit::kRangeSel, 1, 6);
    // The first request for weekly bars came from the period combo, with the old range; this one
    // follows the click on the second range, which starts 93 days before today. An end date of 0
    // leaves the range open.
    const test::LoggedData request = host.Calls(HostDataRequest::WeekBars).at(1);
    EXPECT_EQ(ToYmd(request.from), (CTime::Now() - CTimeSpan::Days(93)).GetYmd());
    EXPECT_EQ(ToYmd(request.to), 0);
    // The name is asked for with the same dates.
    const test::LoggedData name = host.Calls(HostDataRequest::BaseInfo).back();
    EXPECT_EQ(ToYmd(name.from), ToYmd(request.from));
    EXPECT_EQ(ToYmd(name.to), 0);
    EXPECT_THAT((Texts{Stored("TimeKind"), Stored("DayKind"), Stored("HVTwo")}), ElementsAre("1", "1", "2"));
}

TEST_F(VolatilityUnit, TheCrosshairFollowsThePointerAndTheKeys)
{
    Open();
    EXPECT_EQ(Readout(), "2024-01-10 1.7409");
    EXPECT_EQ(CrosshairPixels(), 0);

    // The plot starts at x 80, and 350 / 104 is 3.4, so the pointer is over bar 3, that of 4
    // January.
    test::MouseMove(unit, {80 + 350, 300}); // a bar is 104 wide
    EXPECT_GT(CrosshairPixels(), 1000);
    EXPECT_EQ(Readout(), "2024-01-04 2.1054");
    test::PressKey(unit, VK_RIGHT);
    EXPECT_EQ(Readout(), "2024-01-05 2.0630");
    // From bar 4, four presses reach the first bar, and the other two must stay there. That bar
    // has no value yet and reads 0.
    for (int i = 0; i < 6; ++i)
        test::PressKey(unit, VK_LEFT);
    EXPECT_EQ(Readout(), "2024-01-01 0.0000");

    // Left of the plot, so the crosshair goes away.
    test::MouseMove(unit, {20, 300});
    EXPECT_EQ(CrosshairPixels(), 0);
    test::DoubleClick(unit, Shown().PointOf("600001[甲]"));
    EXPECT_THAT(host.Calls(HostCommand::OpenInstrument), ElementsAre(Field(&test::LoggedCommand::code, "600001")));
}

TEST_F(VolatilityUnit, TheFrequencyChartLabelsItsTrueCounts)
{
    // Below the plot, which runs from x 1250 to 1680: each count's label, and how far along the plot it stands.
    const auto countAxis = [&] {
        std::map<int, double> shares;
        for (const test::PaintedText& label : Shown().items)
        {
            const POINT centre = test::CenterOf(label.rect);
            // Position alone would let in other texts, so just those made of digits count. A full
            // bar is 430 pixels long, from 1250 to 1680.
            if (centre.x > 1240 && centre.y > 680 && label.text.find_first_not_of("0123456789") == std::string::npos)
                shares[std::stoi(label.text)] = (centre.x - 1250) / 430.0;
        }
        return shares;
    };
    Open();
    test::Click(unit, {1300, 326}); // the second selector's label: 7 values, at most 2 in a class
    // The upper end of the first of ten classes, 1.2310 + (1.7543 - 1.2310) / 10, a figure that no
    // row of the table holds.
    EXPECT_THAT(Shown().Strings(), Contains("1.2834"));
    EXPECT_THAT(countAxis(), ElementsAre(Pair(1, DoubleNear(0.5, 0.005)), Pair(2, DoubleNear(1, 0.005))));

    Close();
    // Closes that double each day change by 100% each time, so every deviation is 0 and all 8
    // values share one class. The axis then labels whole counts in steps of 2.
    AddShare("600001", "甲", {1, 2, 4, 8, 16, 32, 64, 128, 256, 512}); // 8 equal values in the first window
    Open();
    EXPECT_THAT(countAxis(), ElementsAre(Pair(2, DoubleNear(0.25, 0.005)), Pair(4, DoubleNear(0.5, 0.005)),
                                         Pair(6, DoubleNear(0.75, 0.005)), Pair(8, DoubleNear(1, 0.005))));

    const VolatilityStudy study(DayBars({10, 11, 10.5, 12, 11.5, 13, 12, 12.5, 14, 13.5}), {.windows = {3, 9, 10, 10}});
    // The 7 values run from 1.2310 to 1.7543. The greatest belongs to the last class and does not
    // fall past it; a lone value, having no spread, goes to the first.
    EXPECT_THAT(study.curves[0].CountClasses(10), ElementsAre(1, 0, 0, 0, 0, 0, 2, 2, 0, 2));
    EXPECT_THAT(study.curves[1].CountClasses(3), ElementsAre(1, 0, 0));
}

TEST_F(VolatilityUnit, ADoubleClickOffTheTitleIsTheSecondPressOfTwoClicks)
{
    Open();
    // Windows sends this message in place of the second button-down of two quick clicks. A unit
    // that took it for the title alone would lose every second click on a selector.
    SendMessageA(unit, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(1300, 326)); // the second selector's label
    EXPECT_THAT(Shown().Strings(), Contains("1.2834"));
    EXPECT_THAT(host.Calls(HostCommand::OpenInstrument), IsEmpty());
}

TEST_F(VolatilityUnit, NothingOverlapsAtTheLeastSize)
{
    // A long name makes the title, and so the read-out, wide enough to put the row under pressure.
    AddShare("600001", "甲乙丙丁戊己庚辛", {10, 11, 10.5, 12, 11.5, 13, 12, 12.5, 14, 13.5});
    for (const int dpi : {96, 144})
    {
        SetDpi(dpi);
        const auto scaled = [dpi](int size) { return MulDiv(size, dpi, 96); };
        // The least size grows with the resolution: 1000 x 500 at 96 dpi, 1500 x 750 at 144.
        const SIZE least{scaled(1000), scaled(500)};
        Open(least);
        // Below the toolbar only the unit draws: its controls draw in their own coordinates, within a toolbar row.
        // The read-out shares its row with the table's title, and the table takes the right-hand 500 pixels.
        const test::Painted shown = Shown();
        const RECT titleBar = shown.Find("统计概览").value().rect;
        const RECT frequency = shown.Find("频率分布").value().rect;
        const int tableLeft = least.cx - scaled(500);
        std::vector<test::PaintedText> texts, readout;
        Texts valueAxis;
        for (const test::PaintedText& item : shown.items)
        {
            const POINT centre = test::CenterOf(item.rect);
            if (centre.y < titleBar.top)
                continue;
            texts.push_back(item);
            if (centre.y < titleBar.bottom && item.text != "统计概览")
                readout.push_back(item);
            if (centre.x > tableLeft && centre.y > frequency.bottom && item.text.find('.') != std::string::npos)
                valueAxis.push_back(item.text);
        }

        // The date, the title, and a caption with its value for each of four windows; fewer would
        // mean that a text was dropped to make room.
        ASSERT_EQ(readout.size(), 10u) << dpi;
        EXPECT_EQ(readout[0].text, "2024-01-10");
        EXPECT_EQ(readout[8].text, "HV50");
        for (const test::PaintedText& item : readout)
            EXPECT_LE(item.rect.right, tableLeft) << dpi << " " << item.text;
        // The labels must still include both ends of the scale, the least and the greatest value
        // of the first window.
        EXPECT_THAT(valueAxis, AllOf(SizeIs(Ge(6u)), IsSupersetOf({"0.8758", "2.3183"}))) << dpi;
        for (std::size_t i = 0; i < texts.size(); ++i)
        {
            const RECT& rc = texts[i].rect;
            EXPECT_TRUE(rc.left >= 0 && rc.right <= least.cx && rc.bottom <= least.cy) << dpi << " " << texts[i].text;
            // Compares each pair of texts once. Rectangles that merely touch have no common area
            // and pass.
            for (std::size_t j = 0; j < i; ++j)
            {
                RECT common;
                EXPECT_FALSE(IntersectRect(&common, &rc, &texts[j].rect))
                    << dpi << " " << texts[j].text << " and " << texts[i].text;
            }
        }
        Close();
    }

    // With room for the line, it starts at the chart's left edge.
    SetDpi(96);
    Open();
    EXPECT_EQ(Shown().Find("2024-01-10").value().rect.left, 80);
}

TEST_F(VolatilityUnit, AnInstrumentWithoutBarsShowsNoneOfThePreviousOne)
{
    AddShare("600002", "乙", {});
    host.On(HostServiceRequest::PickInstruments, [](const test::ServiceCall& call) {
        *static_cast<PickedInstrument*>(call.out) = {1, "600002"};
        return 1;
    });
    Open();
    test::Click(Control(HVUnit::kCodeBtn));
    // A key press with no bars to move along must do no harm.
    test::PressKey(unit, VK_LEFT);
    EXPECT_FALSE(Shown().Find("最新"));
    EXPECT_TRUE(Shown().Find("乙[600002]"));
    EXPECT_EQ(Stored("codeStr"), "600002");
}

TEST_F(VolatilityUnit, ShowsNumbersForDegenerateSeries)
{
    Store({{"over", "1"}});
    // One close has no change, and equal closes have no deviation. In the third case the step from
    // 0 to 2 counts as no change and 2 to 3 as 0.5, so the last value is 0.5 / sqrt(2) * sqrt(250)
    // = 5.5902.
    const std::pair<std::vector<float>, const char*> cases[] = {
        {{5}, "0.0000"}, {{5, 5, 5, 5}, "0.0000"}, {{1, 0, 2, 3}, "5.5902"}};
    for (const auto& [closes, latest] : cases)
    {
        AddShare("600001", "甲", closes);
        Open();
        test::PressKey(unit, VK_LEFT);
        ExpectOnlyNumbers();
        EXPECT_THAT(Row("最新", 1), ElementsAre(latest));
        Close();
    }
}

TEST_F(VolatilityUnit, SaysWhenThereIsNoHost)
{
    Restart(test::kNoCallbacks);
    // Expected before Open, because the first load already raises it. The code button raises it a
    // second time, and the actions after that have to pass without a box.
    test::ExpectMessageBox("无法连接服务器！");
    Open();
    test::ExpectMessageBox("无法连接服务器！");
    test::Click(Control(HVUnit::kCodeBtn));
    test::Click(Control(HVUnit::kHelpBtn));
    test::Click(Control(HVUnit::kOverCheck));
    test::DoubleClick(unit, {300, 300});
    test::PressKey(unit, VK_RIGHT);
    EXPECT_TRUE(Shown().Find("年化系数"));
}
/// Members that no window of the unit calls, on a unit of this program's own.
TEST(VolatilityUnitMembers, GiveTheSelectedSeriesAndTheStartingFactor)
{
    // The data callback answers for daily bars alone and returns -1 for the rest. It writes no
    // more than `count` records, which is what the buffer holds, and returns how many it wrote.
    host::RegisterCallbacks(
        [](const char*, std::uint16_t, HostDataRequest request, void* buffer, std::uint16_t count, BarDate*, BarDate*,
           std::uint8_t, std::uint32_t) {
            if (request != HostDataRequest::DayBars)
                return -1;
            const std::vector<BarRecord> bars = DayBars({10, 11, 10.5, 12, 11.5, 13, 12, 12.5, 14, 13.5});
            std::ranges::copy(bars | std::views::take(count), static_cast<BarRecord*>(buffer));
            return static_cast<int>(std::min<std::size_t>(bars.size(), count));
        },
        [](const char*, int, void*, int, HostCommand, std::int16_t, int) { return 1; });
    const test::OwnUnit<HVUnit> unit({0, 0, 1700, 700}, 1000);
    ASSERT_TRUE(unit.Created());

    // Windows of 5 and 15 bars, as a new unit has them.
    const float values[] = {1.4757f, 1.6725f, 1.5632f, 1.4744f, 1.4556f};
    // The series has an entry for each bar, with 0 until the window is full: five changes are
    // first there at the sixth bar. Ten bars never fill the window of 15, so the second series is
    // all zeros.
    const std::vector<float> first = unit->GetSelSeries();
    ASSERT_EQ(first.size(), 10u);
    EXPECT_THAT(std::span(first).first(5), Each(0.0f));
    EXPECT_THAT(std::span(first).subspan(5), Pointwise(FloatNear(5e-5f), values));
    EXPECT_EQ(unit->GetSelCurveColor(), RGB(0xFA, 0x41, 0x41));
    unit->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(1300, 326)); // the second selector's label
    EXPECT_THAT(unit->GetSelSeries(), AllOf(SizeIs(10), Each(0.0f)));
    EXPECT_EQ(unit->GetSelCurveColor(), RGB(0x80, 0x00, 0x80));

    EXPECT_EQ(HVUnit::GetAnnualFactor(), 250);
    // Callbacks outlast the test that registers them, so they are taken out again for whatever
    // runs next.
    host::RegisterCallbacks(nullptr, nullptr);
}

TEST(VolatilityUnitMembers, NameAnIndexOutsideTheirTablesByTheLastCaption)
{
    // The tables differ in length, so the same index can be inside one and outside another: 2 is a
    // bar period and a class count, but already past the two price kinds. A negative index is
    // treated like one that is too large.
    const struct
    {
        int index;
        const char* period;
        const char* priceKind;
        const char* binCount;
    } cases[] = {
        {0, "日线", "收盘价", "10"},  {1, "周线", "成交量", "20"},  {2, "月线", "成交量", "50"},
        {4, "年线", "成交量", "100"}, {5, "年线", "成交量", "100"}, {-1, "年线", "成交量", "100"},
    };
    for (const auto& [index, period, priceKind, binCount] : cases)
    {
        EXPECT_STREQ(HVUnit::GetPeriodName(index), period) << index;
        EXPECT_STREQ(HVUnit::GetPriceKindName(index), priceKind) << index;
        EXPECT_STREQ(HVUnit::GetBinCountName(index), binCount) << index;
    }
}

/// The unit's own figure of 2π, 6.28318, and not the exact one: 1 / sqrt(2π) would be 0.3989422804.
TEST(VolatilityDensity, DividesByTheRootOfTheUnitsFigureOfTwoPi)
{
    // The two figures differ by about 1.7e-7, so the tolerance of 1e-10 tells them apart.
    EXPECT_NEAR(NormalDensity(0), 0.3989424489, 1e-10);
    EXPECT_NEAR(NormalDensity(-1), 0.2419708267, 1e-10);
    const double values[] = {0, 2};
    // Both values one away from 1; at 3, (exp(-9/2) + exp(-1/2)) / 2 / sqrt(6.28318).
    EXPECT_NEAR(KernelMean(values, 1), 0.2419708267, 1e-10);
    EXPECT_NEAR(KernelMeanSwapped(values, 3), 0.1232013385, 1e-10);
    // No values give 0, where a plain mean would divide by their number.
    EXPECT_EQ(KernelMean({}, 1), 0);
}

} // namespace
