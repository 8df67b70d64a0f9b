/*
 * Opens the matrix unit against a scripted host and checks what it paints, requests, stores and
 * exports. Stored settings and host answers have to be in place before the unit is opened, because
 * loading reads them. After that the tests act through mouse, keyboard, combo boxes and buttons,
 * and read the result from the painted texts and colours or from the log of host calls.
 */
#include "XgxUnitTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;

namespace
{
using XgxMatrix = XgxUnitTest;

TEST_F(XgxMatrix, ShowsCoefficientsInTheTierOfTheirAbsoluteValue)
{
    // Against closes that rise evenly, the products of the deviations are 6 for E and 2 for F,
    // each over 10, hence 0.600 and 0.200 in the first row.
    AddShare("E", "NameE", {3, 1, 2, 5, 4});
    AddShare("F", "NameF", {3, 1, 4, 5, 2});
    Open({"A", "C", "D", "E", "F", "Unknown"}, {"A", "B"});
    // The matrix is read only after this message and must still be complete.
    dll->QvnRun_ProcessMsg(GetParent(unit), WM_UNIT_CLEARDATA, 0, 0);

    EXPECT_THAT(Row(0), ElementsAre("添加品种", "NameA", "NameC", "NameD", "NameE", "NameF", "Unknown", "....."));
    EXPECT_THAT(Row(1), ElementsAre("NameA", "1.000", "-1.000", "---", "0.600", "0.200", "---"));
    EXPECT_THAT(Row(2), ElementsAre("NameB", "0.800", "-0.800", "---", "0.500", "0.300", "---"));
    EXPECT_THAT(Row(3), ElementsAre("....."));
    // The cells hold -1.000, 0.600, 0.500 and 0.200. The sign plays no part in the colour, and 0.6
    // and 0.5 already fall into different tiers.
    EXPECT_THAT((std::array{ColorOf(2, 1), ColorOf(4, 1), ColorOf(4, 2), ColorOf(5, 1)}),
                ElementsAre(0x413800, 0x505000, 0x827300, 0x8C8C00));
    SetLook(test::Look::Light);
    EXPECT_EQ(ColorOf(2, 1), 0xF2C98Fu);
}

TEST_F(XgxMatrix, PreparesExchangeInstrumentsInOneBatchAndAsksForThePlansBars)
{
    StoreList("X", {"600519", "AU"});
    StoreList("Y", {"600519", "AU", "612345"});
    Store("Xset1", "30");
    Store("Yset1", "30");
    Store("kind", "1");
    Store("timeKind", "4");
    host.On(HostCommand::PrepareInstrument, [](const test::CommandCall&) { return 0; });
    Open();

    const auto prepared = host.Calls(HostCommand::PrepareInstrument);
    // AU is prepared separately, once for each list. The two share codes travel in one call, with
    // 600519 listed once although both lists contain it.
    ASSERT_THAT(prepared, SizeIs(3));
    EXPECT_EQ(prepared[0].code + prepared[1].code, "AUAU");
    // Each code follows a byte with its market; an octal escape ends after three digits, so the 6
    // belongs to the code.
    EXPECT_EQ(prepared[2].bytes, "\001600519\001612345");
    const auto requests = host.Calls(HostDataRequest::WeekBars);
    // One request per entry, 2 + 3, even where both lists name the same instrument.
    ASSERT_THAT(requests, SizeIs(5));
    EXPECT_EQ(ToYmd(requests[0].from), (CTime::Now() - CTimeSpan::Days(1095)).GetYmd());
    // These dates come from the plan: 1095 days is three years of 365 days, and 0 leaves the end
    // open.
    EXPECT_EQ(ToYmd(requests[0].to), 0);
    // The names of shares and of other markets are asked for with the same dates.
    const auto datesOf = [](const test::LoggedData& request) {
        return std::pair(ToYmd(request.from), ToYmd(request.to));
    };
    for (const HostDataRequest names : {HostDataRequest::BaseInfo, HostDataRequest::InstrumentInfo})
    {
        const auto asked = host.Calls(names);
        ASSERT_THAT(asked, Not(testing::IsEmpty()));
        for (const test::LoggedData& request : asked)
            EXPECT_EQ(datesOf(request), datesOf(requests[0]));
    }

    Choose(CXGXUnit::kPeriodCombo, 2);
    SendMessageA(unit, WM_UC_SELECT, CXGXUnit::kRangeSel, 5);
    EXPECT_EQ(ToYmd(host.Calls(HostDataRequest::MonthBars).back().to), CTime::Now().GetYmd());
    // Both choices are stored at once, kind as 2 and timeKind as 5.
    EXPECT_EQ(Stored("kind") + Stored("timeKind"), "25");
}

TEST_F(XgxMatrix, CodesFromTheHostAreKeptAndShown)
{
    StoreList("X", {"D"});
    const char* codes[] = {"A", "B"};
    const std::uint16_t markets[] = {1, 1};
    const HWND pane = NewPane();
    // The two codes passed at creation fill both axes, and the stored D no longer appears.
    dll->QvnRun_CreateUnit2(UnitType::OptionVolatility, pane, nullptr, 1, 1, kKeyPrefix, nullptr, codes, markets);
    unit = test::Children(pane).at(0);
    FinishLoading();

    EXPECT_THAT(Row(1), ElementsAre("NameA", "1.000", "0.800"));
    EXPECT_THAT(Row(2), ElementsAre("NameB", "0.800", "1.000"));
}

TEST_F(XgxMatrix, KeepsItsLeastSizeAndShowsTheLegendOnlyWithRoomForIt)
{
    Open();
    ResizeUnit(unit, 800, 400);
    // 800 by 400 is below the least size, so the unit keeps 1150 by 500 and its pane shows only a
    // part.
    EXPECT_EQ(CRect(test::ClientRectOf(unit)), CRect(0, 0, 1150, 500));
    EXPECT_THAT(Shown().Strings(), Not(Contains("0.80 - 1.00")));
    ResizeUnit(unit, 1350, 400);
    EXPECT_THAT(Shown().Strings(), Contains("0.80 - 1.00"));

    SetDpi(144);
    ResizeUnit(unit, 1200, 600);
    // At 144 DPI the top strip of 35 becomes 53 and a row of 30 becomes 45. The middle of row 7 is
    // then 53 + 315 + 22 = 390.
    EXPECT_NEAR(Shown().PointOf(".....").y, 53 + 45 * 7 + 22, 2);
    EXPECT_GT(test::RectIn(GetDlgItem(unit, CXGXUnit::kHelpBtn), unit).left,
              test::RectIn(GetDlgItem(unit, CXGXUnit::kExportBtn), unit).right);
}

TEST_F(XgxMatrix, DraggingScrollsUpToTheAddCellAndEndsWhereverTheButtonIsReleased)
{
    Open(Numbered(20), {"A"});
    test::real::Drag(unit, Cell(1, 1), {Cell(3, 1).x, 15}); // ends on the toolbar
    EXPECT_EQ(GetCapture(), nullptr);
    const Texts scrolled = Row(0);
    EXPECT_NE(scrolled.at(1), "N0");
    // The button counts as held in this message, but the drag is over and the capture released, so
    // nothing may scroll.
    test::MouseMove(unit, Cell(8, 1), MK_LBUTTON);
    EXPECT_EQ(Row(0), scrolled);

    test::Drag(unit, Cell(1, 1), Cell(40, 1));
    // Scrolling stops with the add cell in the last place: seven names fit before it, N13 to N19.
    EXPECT_THAT(Row(0), ElementsAre("添加品种", "N13", "N14", "N15", "N16", "N17", "N18", "N19", "....."));
}

TEST_F(XgxMatrix, ArrowKeysMoveTheSelectionAndTheViewFollows)
{
    constexpr COLORREF kSelected = 0x408080;
    Open(Numbered(20), {"A", "B"});
    const auto press = [&](UINT key, int times) {
        while (times-- > 0)
            dll->QvnRun_ProcessMsg(GetParent(unit), WM_KEYDOWN, key, 0);
    };
    press(VK_DOWN, 2);
    EXPECT_EQ(ColorOf(1, 2), kSelected);
    // Far more presses than there are columns: the selection stops at the last entry, which the
    // view shows in its seventh column.
    press(VK_RIGHT, 30);
    EXPECT_EQ(Row(0).at(7), "N19");
    EXPECT_EQ(ColorOf(7, 2), kSelected);
    press(VK_LEFT, 30);
    press(VK_UP, 5);
    EXPECT_EQ(Row(0).at(1), "N0");
    EXPECT_EQ(ColorOf(1, 1), kSelected);
}

TEST_F(XgxMatrix, OnlyADoubleClickOnANameOpensAnInstrument)
{
    Open({"A", "B"}, {"C"});
    // The bare double-click message is sent without the presses before it, so the calls logged
    // below come from the second press alone. Only the name cells, B on top and C at the side,
    // open an instrument.
    for (const POINT at : {Cell(2, 0), Cell(1, 1), Cell(0, 1), Cell(0, 0), Cell(5, 0)})
        SendMessageA(unit, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    const auto opened = host.Calls(HostCommand::OpenInstrument);
    ASSERT_THAT(opened, SizeIs(2));
    EXPECT_EQ(opened[0].code + opened[1].code, "BC");
    // Elsewhere a double click is the second press of two quick clicks: on the corner it asks for the picker.
    EXPECT_THAT(host.Calls(HostServiceRequest::PickInstruments), SizeIs(1));

    Press(CXGXUnit::kHelpBtn);
    EXPECT_THAT(host.Calls(HostCommand::OpenLink).at(0).bytes, testing::EndsWith("pophelp|XGXFX|相关性分析"));
}

TEST_F(XgxMatrix, ExportQuotesNamesAndReportsFailure)
{
    AddShare("Q", "a,\"b\"%s", {1, 2, 3, 4, 5});
    Open({"Q", "D"}, {"B", "C"});
    test::ExpectFileDialog([&](const test::FileDialogCall& call) {
        EXPECT_EQ(call.proposedName, "默认方案");
        return temp / "m.csv";
    });
    Press(CXGXUnit::kExportBtn);
    // A name with a comma or quotes is put in quotes and its own quotes are doubled, while %s
    // passes through as plain text. Pairs without a coefficient are exported as 0.000.
    EXPECT_EQ(test::ReadBytes(temp / "m.csv"),
              ",\"a,\"\"b\"\"%s\",NameD,\r\nNameB,0.800,0.000,\r\nNameC,-1.000,0.000,\r\n");

    // The folder does not exist, so the file cannot be created and the user has to be told.
    test::ExpectFileDialog(temp / "missing\\m.csv");
    test::ExpectMessageBox("无法写入");
    Press(CXGXUnit::kExportBtn);

    test::ExpectMessageBox("是否清空");
    Press(CXGXUnit::kClearBtn);
    // With the lists cleared, this message replaces the file dialog.
    test::ExpectMessageBox("没有数据可以保存");
    Press(CXGXUnit::kExportBtn);
}

TEST_F(XgxMatrix, WithoutCallbacksItShowsCodesAndSurvivesInput)
{
    Restart(test::kNoCallbacks);
    // Queues one expected message box per notice; the number has to match what the following
    // actions trigger.
    const auto expectNotices = [](int count) {
        while (count-- > 0)
            test::ExpectMessageBox("无法连接服务器");
    };
    expectNotices(3);
    Open({"A", "B"}, {"C", "D"});
    EXPECT_THAT(Row(1), ElementsAre("C", "---", "---"));

    expectNotices(3);
    test::Click(unit, Cell(0, 0));
    test::Click(unit, Cell(3, 0));
    ChooseInMenu(Cell(1, 0), "修改[A]");
    test::PressKey(unit, VK_RIGHT);
    test::DoubleClick(unit, Cell(1, 0));
    ChooseInMenu(Cell(1, 0), "后移");
    // The move has turned the columns into B, A, so this cell stands for row C and column B. Row D
    // and column A remain.
    ChooseInMenu(Cell(1, 1), "删除行[C]和删除列[B]");
    EXPECT_THAT(Row(1), ElementsAre("D", "---"));
}
} // namespace
