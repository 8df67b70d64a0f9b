/*
 * Drives the regression unit through its window and checks what it paints, what it keeps in its
 * ini file and what it asks of the test host. The fixture fills the host's market and the ini file
 * first, because the load that Open sets off reads both. After that, clicks and entries act on a
 * loaded unit, and the fit is read back from the texts of the statistics panel. Tests that need
 * other stored settings write them before Open, and those about the time before the first load
 * create the unit directly.
 */
#include "regression/HGUnit.h"
#include "support/ChartUnitTest.h"

#include <commctrl.h>

using namespace testing;

namespace
{
/// Period A has six pairs, and period B the last three of them. The figures come from Python's `statistics` module.
class RegressionUnit : public ChartUnitTest
{
protected:
    RegressionUnit() : ChartUnitTest(UnitType::Regression, "HG-Test_1_1")
    {
        // The 99 falls on the day that the second share is suspended, so it has to drop out of the
        // pairs; a fit that took it in would match none of the figures below.
        AddShare("600001", "甲", {10, 11, 99, 13, 12, 15, 16});
        AddShare("600002", "乙", {20, 23, kSuspended, 25, 26, 30, 35});
        Store({{"codeStrX", "600001"}, {"codeStrY", "600002"}});
        Store({{"syear_A", "2024"}, {"smonth_A", "1"}, {"sday_A", "1"}});
        Store({{"syear_B", "2024"}, {"smonth_B", "1"}, {"sday_B", "5"}});
    }

    /// Beta, alpha, R and its square, of period A.
    Texts FitOfA() { return {Row("Beta", 1).at(0), Row("Alpha", 1).at(0), Row("R", 1).at(0), Row("R^2", 1).at(0)}; }

    /// The pair (13, 25) of period A, in a pane of 1700 x 700.
    static constexpr POINT kThirdMarker{393, 279};
};

TEST_F(RegressionUnit, ShowsTheFitOfEachPeriod)
{
    Open();
    EXPECT_THAT(Row("样本数量", 2), ElementsAre("6", "3"));
    EXPECT_THAT(FitOfA(), ElementsAre("2.217", "-1.957", "0.966", "0.932"));
    // The axis texts reach a tenth of the span beyond the values: X runs from 10 to 16 and starts
    // at 10 - 0.6 = 9.40, Y runs from 20 to 35 and ends at 35 + 1.5 = 36.50.
    EXPECT_THAT(Shown().Strings(), IsSupersetOf({"Y = 2.217X + -1.957  2024-01-07   X:16.00  Y:35.00", "X = 甲[600001]",
                                                 "乙[600002]", "9.40", "36.50", "2024-01"}));
    const auto prepared = host.Calls(HostCommand::PrepareInstrument);
    ASSERT_THAT(prepared, SizeIs(2));
    EXPECT_EQ(prepared[0].code, "600001");
}

TEST_F(RegressionUnit, RefitsWithoutReloading)
{
    Open();
    host.ClearLog();
    // Changes are taken from pair to pair, after the pairing: on 4 January X moves from 11 to 13,
    // or 18.18%, and not from the 99 that has no partner. Six pairs leave five changes, the last
    // being 16 / 15 and 35 / 30.
    ClickCell(HGUnit::kDataKindSel, 1, 2);
    EXPECT_THAT(FitOfA(), ElementsAre("0.244", "9.409", "0.558", "0.312"));
    EXPECT_TRUE(Shown().FindPart("X:6.67％  Y:16.67％"));
    EXPECT_EQ(Stored("dataKind"), "1");

    ClickCell(HGUnit::kDataKindSel, 0, 2);
    // Price kind 1 is the high, which DayBars sets 1 above the close. With the factor 2.5, beta
    // becomes 2.217 * 2.5 = 5.543 and alpha (-1.957 + 1) * 2.5 = -2.391, while R stays as it was.
    Choose(HGUnit::kPriceComboY, 1);
    Enter(HGUnit::kMulEditY, "2.5");
    EXPECT_THAT(FitOfA(), ElementsAre("5.543", "-2.391", "0.966", "0.932"));
    EXPECT_EQ(Stored("Mul_Y"), "2.50");
    EXPECT_EQ(Stored("PriceKind_Y"), "1");
    // Covers everything since ClearLog: the new data kind, price and factor are all worked out
    // from the bars already held.
    EXPECT_THAT(host.dataLog, IsEmpty());
}

TEST_F(RegressionUnit, ThePointerReadsAPairAndAClickExcludesIt)
{
    Open();
    const test::Image before = test::Capture(unit);
    test::TextRecorder recorder;
    test::MouseMove(unit, kThirdMarker);
    EXPECT_TRUE(recorder.Take().FindPart("2024-01-04   X:13.00  Y:25.00"));
    EXPECT_NE(test::Capture(unit), before);

    // Five pairs remain for the fit, and the excluded one keeps its marker in another colour, so
    // that a second click can find it and take it back.
    test::Click(unit, kThirdMarker);
    EXPECT_EQ(test::Capture(unit).At(kThirdMarker), HGPalette::kExcluded);
    EXPECT_THAT(FitOfA(), ElementsAre("2.231", "-1.761", "0.980", "0.961"));
    test::Click(unit, kThirdMarker);
    EXPECT_EQ(test::Capture(unit).At(kThirdMarker), HGPalette::kPeriod[kPeriodA]);
    EXPECT_EQ(FitOfA()[0], "2.217");
}

TEST_F(RegressionUnit, SwapsPicksAndResets)
{
    Open();
    test::Click(Control(HGUnit::kSwapBtn));
    // Swapping the axes leaves R alone, and the two slopes multiply to its square: 2.217 * 0.420 =
    // 0.932 before rounding.
    EXPECT_THAT(FitOfA(), ElementsAre("0.420", "1.690", "0.966", "0.932"));
    EXPECT_THAT(test::PaintedTexts(Control(HGUnit::kCodeBtnY)).Strings(), Contains("甲[600001]"));

    host.On(HostServiceRequest::CodeInput, [](const test::ServiceCall& call) {
        *static_cast<CodeInputReply*>(call.out) = {.code = "600001", .market = 1};
        return 1;
    });
    // After the swap Y is already 600001, so picking it for X as well sets a series against
    // itself: slope 1, alpha 0 and R 1.
    test::Click(Control(HGUnit::kCodeBtnX));
    EXPECT_THAT(FitOfA(), ElementsAre("1.000", "0.000", "1.000", "1.000"));

    Choose(HGUnit::kPeriodCombo, 3);
    // Two instruments in two periods make four requests.
    EXPECT_THAT(host.Calls(HostDataRequest::QuarterBars), SizeIs(4));
    test::Click(Control(HGUnit::kCheckB));
    test::Click(Control(HGUnit::kResetBtn));
    // The reset brings back the starting codes and bar period, but B, switched off just before, is
    // still off afterwards.
    EXPECT_THAT((Texts{Stored("codeStrY"), Stored("codeStrX"), Stored("KKind"), Stored("select_B")}),
                ElementsAre("612345", "999999", "0", "0"));
    EXPECT_NE(Stored("syear_A"), "2024");
}

TEST_F(RegressionUnit, ANewDateReloadsItsPeriod)
{
    Open();
    // The handler has to be in place before the click, since the dialog opens while the click is
    // being handled. Starting B on 4 January adds the pair of that day to its three.
    test::ExpectDialog("时间选择", [](HWND dialog) {
        SYSTEMTIME day{.wYear = 2024, .wMonth = 1, .wDay = 4};
        MonthCal_SetCurSel(test::FindByClass(dialog, MONTHCAL_CLASSA), &day);
        test::ClickButton(dialog, IDOK);
    });
    test::Click(Control(HGUnit::kRangeTimerB), {10, 10});
    EXPECT_THAT(Row("样本数量", 2), ElementsAre("6", "4"));
    EXPECT_EQ(Stored("sday_B"), "4");
}

TEST_F(RegressionUnit, OverlapNeedsBothPeriods)
{
    Store({{"select_B", "0"}});
    Open();
    // The three flags in one text, in the order A, B, overlap. Asking for the overlap switches B
    // on and loads it; switching A off then takes the overlap away too.
    const auto flags = [&] { return Stored("select_A") + Stored("select_B") + Stored("overlap"); };
    test::Click(Control(HGUnit::kOverlapCheck));
    EXPECT_EQ(flags(), "111");
    EXPECT_THAT(Row("样本数量", 2), ElementsAre("6", "3"));
    test::Click(Control(HGUnit::kCheckA));
    EXPECT_EQ(flags(), "010");
    EXPECT_THAT(Row("样本数量", 2), ElementsAre("0", "3"));
    EXPECT_FALSE(test::PaintedTexts(Control(HGUnit::kOverlapCheck)).Find("√"));
}

TEST_F(RegressionUnit, AToggleWithoutACodeIsRefused)
{
    Store({{"codeStrX", ""}});
    Open();
    test::ExpectMessageBox("请先设置股票代码！");
    test::Click(Control(HGUnit::kCheckA));
    // The refused click leaves the tick where it was.
    EXPECT_TRUE(test::PaintedTexts(Control(HGUnit::kCheckA)).Find("√"));
    EXPECT_THAT(host.Calls(HostDataRequest::DayBars), IsEmpty());
}

TEST_F(RegressionUnit, ThePanelNeedsAWidePaneAndLinksToTheHost)
{
    Open();
    test::Click(unit, Shown().PointOf("跳转->"));
    EXPECT_THAT(host.Calls(HostCommand::OpenInstrument), ElementsAre(Field(&test::LoggedCommand::code, "600002")));
    test::Click(Control(HGUnit::kHelpBtn));
    EXPECT_THAT(host.Calls(HostCommand::OpenLink).at(0).bytes, EndsWith("pophelp|HGFX|回归分析"));

    // One pixel narrower than the 1650 that the panel needs. The buttons move along with the edge:
    // the help button ends 5 pixels before it, at 1644.
    ResizeUnit(unit, 1649, 700);
    EXPECT_FALSE(Shown().Find("Beta"));
    EXPECT_EQ(test::RectIn(Control(HGUnit::kHelpBtn), unit).right, 1644);
}

TEST_F(RegressionUnit, CodesFromTheHostWinOverTheStoredOnes)
{
    const char* codes[] = {"600002", "600001"};
    const std::uint16_t markets[] = {1, 1};
    const HWND pane = NewPane({1700, 700});
    ASSERT_EQ(dll->QvnRun_CreateUnit2(UnitType::Regression, pane, nullptr, 1, 1, kKeyPrefix, nullptr, codes, markets),
              1);
    unit = GetWindow(pane, GW_CHILD);
    // Without Open nothing stands in for the timer, so this waits until the unit's own first load
    // has asked for bars. The slope of 0.420 is that of the swapped codes.
    ASSERT_TRUE(test::PumpUntil([&] { return !host.Calls(HostDataRequest::DayBars).empty(); }));
    EXPECT_EQ(FitOfA()[0], "0.420");
    Close();
    EXPECT_EQ(Stored("codeStrX"), "600002");
}

TEST_F(RegressionUnit, KeepsLongCodesAndClampsStoredChoices)
{
    const std::string longCode = "IO2412-C-4000.CFFEX.22";
    Store({{"codeStrY", longCode}, {"setCodeY", "-1"}, {"KKind", "7"}, {"PriceKind_X", "-3"}, {"echeck_B", "1"}});
    Open();
    // The bar kind 7 is cut to 4, the yearly bars, and the price kind -3 to 0. The market -1 is no
    // such choice: it is stored unchanged and reaches the host as 65535, its value in 16 unsigned
    // bits.
    EXPECT_THAT(host.Calls(HostDataRequest::YearBars).at(0), FieldsAre(_, longCode, 65535, 30000, _, _, 1, 0));
    Close();
    EXPECT_THAT((Texts{Stored("codeStrY"), Stored("setCodeY"), Stored("KKind"), Stored("PriceKind_X"),
                       Stored("echeck_B"), Stored("sday_B")}),
                ElementsAre(longCode, "-1", "4", "0", "1", "5"));
}

TEST_F(RegressionUnit, WritesNothingBeforeTheFirstLoad)
{
    const std::string before = test::ReadBytes(IniPath());
    const HWND pane = NewPane();
    // Created directly, because Open would run the first load, after which the unit may write its
    // settings.
    ASSERT_EQ(dll->QvnRun_CreateUnit(UnitType::Regression, pane, nullptr, 1, 1, kKeyPrefix), 1);
    DestroyWindow(pane);
    EXPECT_EQ(test::ReadBytes(IniPath()), before);

    // A damaged date opens the unit with its default dates, and stays as it is until the unit has loaded.
    Store({{"smonth_A", "13"}});
    const HWND damaged = NewPane();
    EXPECT_EQ(dll->QvnRun_CreateUnit(UnitType::Regression, damaged, nullptr, 1, 1, kKeyPrefix), 1);
    DestroyWindow(damaged);
    EXPECT_EQ(Stored("smonth_A"), "13");
}

TEST_F(RegressionUnit, DrawsSeriesWithoutSpread)
{
    AddShare("600001", "甲", {0, 0, 0, 0, 0});
    Open();
    ExpectOnlyNumbers();
    // Changes from a close of 0 would divide by zero, on top of a range without width.
    ClickCell(HGUnit::kDataKindSel, 1, 2);
    ExpectOnlyNumbers();
}

TEST_F(RegressionUnit, AScaleThroughZeroReadsZeroWithoutASign)
{
    AddShare("600001", "甲", {10, 9.78f, 10.21f}); // changes of -2.2% and 4.397%
    AddShare("600002", "乙", {20, 21, 23});
    Open();
    ClickCell(HGUnit::kDataKindSel, 1, 2);
    const Texts shown = Shown().Strings();
    EXPECT_THAT(shown, Contains("0.00％"));
    // A scale from below -2.2 to above 4.397 passes zero, where a label a hair below it would
    // print as -0.00 at two decimals.
    EXPECT_THAT(shown, Each(Not(StartsWith("-0.00"))));
}

TEST_F(RegressionUnit, RepaintsForANewSchemeAndLeaksNothingOnResizing)
{
    Open();
    SetLook(test::Look::Light);
    EXPECT_FALSE(DrawKit::IsDarkColor(test::Capture(unit).At(1690, 690)));
    ResizeUnit(unit, 1680, 690);
    // Counted after one resize, so that whatever a new size makes for the first time is already
    // included. The widths that follow stay above 1650 and keep the panel on show.
    const std::pair held(test::GdiObjectCount(), test::WindowCount());
    for (int width = 1660; width < 1665; ++width)
        ResizeUnit(unit, width, 690);
    EXPECT_EQ(std::pair(test::GdiObjectCount(), test::WindowCount()), held);
}

TEST_F(RegressionUnit, SurvivesAMissingHostAndAPaneThatClosesWhileLoading)
{
    Restart(test::kNoCallbacks);
    Open();
    // Walks through the control ids as one unbroken run; without a host, no click may bring the
    // unit down.
    for (UINT id = HGUnit::kDataKindSel; id <= HGUnit::kCodeBtnX; ++id)
        test::Click(Control(id));
    test::Click(unit, kThirdMarker);
    test::Click(unit, Shown().PointOf("跳转->"));
    test::PressKey(unit, VK_LEFT);
    EXPECT_THAT(Row("样本数量", 2), ElementsAre("0", "0"));

    host.Connect(*dll);
    // Destroys the pane from inside the host's callback, in the middle of the load that the swap
    // starts, so the unit has to return from that call without touching its window or itself
    // again.
    host.On(HostCommand::PrepareInstrument, [&](const test::CommandCall&) { return Close(), 1; });
    test::Click(Control(HGUnit::kSwapBtn));
    EXPECT_FALSE(IsWindow(unit));
}
} // namespace
