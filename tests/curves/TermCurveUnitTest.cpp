/*
 * Runs the term curve unit against a contract table and day files written by the fixture, or
 * against the host's sample market, and checks its picture, its export and its files. The export
 * serves as the exact view of the data: one line a contract, one column a curve. Files and host
 * answers have to be prepared before the unit opens, since opening already reads and draws. The
 * last tests drive the variety picker and the custom dates dialog without a unit.
 */
#include "HostBridge.h"
#include "futures_ids.h"
#include "services/FuturesMarkets.h"
#include "support/ChartUnitTest.h"
#include "term_curve/PCDiyDlg.h"
#include "term_curve/PCUnit.h"

using namespace test;
using namespace testing;

namespace
{
// The contracts of QZ have their day files under market 28, that of QD under 29. The third line
// has a layout of its own with the variety in a separate field, and the %s in its code must come
// out unchanged wherever the code is used.
constexpr char kTable[] = "QZ,AP2410,苹果,20241015,0,20231016\r\n"
                          "QZ,AP2405,苹果,20240315,0,20230516\r\n"
                          "1,QZ,%s2501,AP,0,0,苹果,20250115,0,20240614\r\n"
                          "QD,M2409,豆粕,20240915,0,20230916\r\n";

// In a pane of 1200 by 700, the plot runs from (30, 54) to (1140, 678).
constexpr POINT kTitle{60, 15};
// The middle of the plot's width, (30 + 1140) / 2 = 585, where the second of three months stands.
constexpr POINT kMiddleMonth{585, 300};

constexpr POINT PickerCell(int column, int row)
{
    return {50 + 90 * column, 58 + 20 * row};
}

/// The close is 1 above the settlement price, the high 2 and the low -2.
DayFileRecord Day(std::uint32_t date, float settlement)
{
    return {
        .date = date, .high = settlement + 2, .low = settlement - 2, .close = settlement + 1, .settlement = settlement};
}

class TermCurveUnit : public ChartUnitTest
{
protected:
    TermCurveUnit() : ChartUnitTest(UnitType::TermCurve, "Test_1_1") { real::MoveAway(); }

    std::string TablePath() const { return folders.user + "hq_cache\\code2new.ini"; }
    std::string DayFilePath(const std::string& name) const
    {
        return folders.home + "vipdoc\\ds\\lday\\" + name + ".day";
    }

    void WriteDays(const std::string& name, const std::vector<DayFileRecord>& days, const std::string& rest = {})
    {
        // A record takes 32 bytes. The rest is appended as it is, so that a file can end in the
        // middle of a record.
        WriteBytes(DayFilePath(name), std::string(reinterpret_cast<const char*>(days.data()), days.size() * 32) + rest);
    }

    /// Two custom dates. One contract ends on the first, and another starts on the second.
    void WriteFixture()
    {
        WriteBytes(TablePath(), kTable);
        WriteDays("28#AP2405", {Day(20240314, 8100), Day(20240315, 8000)});
        // On 15 March the last price is the 7500.50 of the 13th: the record dated 0 is no day, and
        // the 2 of the 18th comes too late. The four bytes at the end are no whole record.
        WriteDays("28#AP2410", {Day(20240313, 7500.5), Day(0, 1), Day(20240318, 2), Day(20240614, 7000)}, "rest");
        // The 3 of 17 June lies after the second curve date and must not turn up anywhere.
        WriteDays("28#%s2501", {Day(20240614, 7250.25), Day(20240617, 3)});
        WriteDays("29#M2409", {Day(20240301, 3100)});
        Store({{"IsDiy", "1"}, {"DiySize", "2"}, {"Diy_0", "20240315"}, {"Diy_1", "20240614"}});
    }

    void OpenFixture()
    {
        WriteFixture();
        Open(kPaneSize);
    }

    void OpenSamples()
    {
        // The sample market writes its table and day files here, so it has to start before the
        // unit opens.
        host.services.Get<qvnhost::FuturesMarkets>().Start();
        Open(kPaneSize);
    }

    std::string Exported()
    {
        // The file dialog appears during the click, so its answer has to be ready by then. Each
        // export replaces the one before.
        ExpectFileDialog(temp / "curves.xls");
        Click(Control(PCUnit::kExportBtn));
        return ReadBytes(temp / "curves.xls");
    }

    void ExpectEmptyChart()
    {
        // Prices and axis labels have two decimals, so a text ending in .00 would mean that
        // something was drawn.
        EXPECT_THAT(Shown().Strings(), Each(Not(EndsWith(".00"))));
        ExpectMessageBox("没有数据可以保存！\r\n\r\n");
        Click(Control(PCUnit::kExportBtn));
    }

    void Tick(int lookback) { ClickCell(PCUnit::kLookbackSel, lookback, kCurveCount); }

    /// The day files that are opened during `action`.
    Texts FilesRead(const std::function<void()>& action)
    {
        Texts paths;
        // The interception lasts as long as this object. The unit opens day files relative to the
        // current folder, so only its own paths begin with vipdoc; the fixture writes by full
        // paths and is not counted.
        const auto opening = QVN_INTERCEPT(CreateFileA, [&](auto real, LPCSTR path, auto... rest) {
            if (std::string_view(path).starts_with("vipdoc"))
                paths.push_back(path);
            return real(path, rest...);
        });
        action();
        return paths;
    }
};

TEST_F(TermCurveUnit, StartsWithYesterdaysCurveOfTheSampleVariety)
{
    OpenSamples();
    const std::string yesterday = std::to_string((CTime::Now() - CTimeSpan::Days(1)).GetYmd());
    EXPECT_THAT(Shown().Strings(), IsSupersetOf(Texts{"苹果 - AP", "结算价", yesterday}));
    EXPECT_FALSE(IsWindowVisible(Control(PCUnit::kSetDatesBtn)));
    // Name 苹果, market 28, the first lookback ticked and the second not.
    EXPECT_EQ(Stored("CodeName") + Stored("SetCode") + Stored("Check_0") + Stored("Check_1"), "苹果2810");

    Tick(7);
    // One heading and fourteen contracts: the two curves lie so far apart that they have no
    // contract in common, so neither shares a line with the other.
    EXPECT_EQ(std::ranges::count(Exported(), '\n'), 1 + 7 + 7) << "seven contracts now, and seven five years ago";

    Click(Control(PCUnit::kHelpBtn));
    EXPECT_THAT(host.Calls(HostCommand::OpenLink).at(0).bytes, EndsWith("pophelp|PCUNIT|商品曲线"));
}

TEST_F(TermCurveUnit, DrawsAndExportsTheLastPricesUpToEachDate)
{
    OpenFixture();
    EXPECT_EQ(Row("叠加价格", 10), (Texts{"2024-05", "2024-10", "2025-01", "8000.00", "7800.00", "7600.00", "7400.00",
                                          "7200.00", "20240315", "20240614"}));
    const Image picture = Capture(unit);
    // The plot reaches from 7000 to 8000. The first curve begins in the top left corner with 8000,
    // and the second has its 7000 at the bottom in the middle month.
    EXPECT_EQ(picture.At(30, 54), RGB(255, 0, 0));
    EXPECT_EQ(picture.At(585, 678), RGB(0, 128, 0));

    // The lines are sorted by code, and % comes before A. A cell stays empty where a contract has
    // no price: 2501 starts on the second date, and AP2405 ends on the first.
    EXPECT_EQ(Exported(), "合约代码\t20240315\t20240614\r\n"
                          "%s2501\t\t7250.25\r\n"
                          "AP2405\t8000.00\t\r\n"
                          "AP2410\t7500.50\t7000.00\r\n");
    // Day puts the close 1 and the high 2 above the settlement price and the low 2 below it, so
    // each kind is known by its number.
    for (const auto& [kind, price] : {std::pair{1, "8001.00"}, {2, "8002.00"}, {3, "7998.00"}})
    {
        Choose(PCUnit::kPriceCombo, kind);
        EXPECT_THAT(Exported(), HasSubstr(std::string("AP2405\t") + price));
    }

    ExpectFileDialog([&](const FileDialogCall& call) {
        EXPECT_EQ(call.proposedName, "苹果数据");
        // The folder does not exist, so the file cannot be created and the unit has to say so.
        return temp / "no such folder\\curves.xls";
    });
    ExpectMessageBox("导出数据失败");
    Click(Control(PCUnit::kExportBtn));
}

TEST_F(TermCurveUnit, APriceThatIsNoNumberLeavesOnlyThatPriceOut)
{
    WriteFixture();
    DayFileRecord damaged = Day(20240315, 8000);
    damaged.close = std::numeric_limits<float>::quiet_NaN();
    damaged.high = std::numeric_limits<float>::infinity();
    // Replaces the file from the fixture, with the good record of the day before still in front:
    // taking 8100 from it would be the mistake to catch.
    WriteDays("28#AP2405", {Day(20240314, 8100), damaged});
    Open(kPaneSize);

    // The record of the curve date is the one read, whatever kind of price is shown; not the day before's. The other
    // contracts keep their prices.
    const std::tuple<int, const char*, const char*> kinds[] = {
        {0, "8000.00", "7500.50"}, {1, nullptr, "7501.50"}, {2, nullptr, "7502.50"}, {3, "7998.00", "7498.50"}};
    for (const auto& [kind, price, other] : kinds)
    {
        Choose(PCUnit::kPriceCombo, kind);
        ExpectOnlyNumbers();
        const std::string table = Exported();
        // The empty second cell is part of the pattern, since the contract has ended by the second
        // date.
        if (price)
            EXPECT_THAT(table, HasSubstr(std::string("AP2405\t") + price + "\t\r\n")) << kind;
        else
            EXPECT_THAT(table, Not(HasSubstr("AP2405"))) << kind;
        EXPECT_THAT(table, HasSubstr(std::string("AP2410\t") + other)) << kind;
    }
}

TEST_F(TermCurveUnit, TheTipAndTheLinksGoWithTheirData)
{
    OpenFixture();
    real::MoveTo(unit, kMiddleMonth);
    // The tip names the dates of the curves, not of the records: 7500.50 was paid on 13 March but
    // stands under the 15th.
    EXPECT_EQ(Row("苹果", 5), (Texts{"AP2410", "2024-03-15", "7500.50", "2024-06-14", "7000.00"}));
    real::MoveAway();
    // The tip goes only once the unit has noticed that the pointer left, so messages are pumped
    // until then.
    EXPECT_TRUE(PumpUntil([&] { return !Shown().Find("苹果"); }));

    // Two pixels from the top left corner of the plot, where the point of AP2405 lies.
    DoubleClick(unit, {32, 56});
    EXPECT_THAT(host.Calls(HostCommand::OpenInstrument),
                ElementsAre(AllOf(Field(&LoggedCommand::code, "AP2405"), Field(&LoggedCommand::market, 28))));

    real::MoveTo(unit, {1135, 670});
    // Close to the bottom right corner the tip has to be shifted to stay inside the 700 pixels of
    // the pane.
    EXPECT_LE(Shown().Find("7250.25").value().rect.bottom, 700);
    Click(unit, kTitle);
    Click(unit, PickerCell(3, 0));
    host.ClearLog();
    // AP2410 had its point here. The new variety has no contracts in the table, so the old link
    // must be gone with the curve.
    DoubleClick(unit, {585, 676});
    EXPECT_THAT(host.Calls(HostCommand::OpenInstrument), IsEmpty());
    // The bare name stands only in the picker, so its absence shows that the picker has closed.
    EXPECT_THAT(Shown().Strings(), AllOf(Contains("铜 - CU"), Not(Contains("铜"))));
}

TEST_F(TermCurveUnit, ReadsEachFileOnceAndThenNoMore)
{
    const Texts files = FilesRead([&] { OpenSamples(); });
    EXPECT_GT(files.size(), 20u);
    // A set drops repeated paths, so equal sizes mean that no file was opened twice.
    EXPECT_EQ(std::set(files.begin(), files.end()).size(), files.size());
    const LoggedCommand batch = host.Calls(HostCommand::PrepareInstrument).at(0);
    // The batch holds seven records of 24 bytes, and the first begins with market 28 and the
    // variety. The literal is split because the A would otherwise be read as another hex digit of
    // the escape.
    EXPECT_EQ(std::tuple(batch.length, batch.flag, batch.bytes.substr(0, 3)), std::tuple(7 * 24, 1,
                                                                                         "\x1C"
                                                                                         "AP"));

    EXPECT_THAT(FilesRead([&] {
                    Tick(5);
                    Tick(0);
                    Choose(PCUnit::kPriceCombo, 2);
                    Click(Control(PCUnit::kCustomCheck));
                    Click(Control(PCUnit::kCustomCheck));
                }),
                IsEmpty());
    // The preparation is still sent, but with nothing left to prepare.
    EXPECT_EQ(host.Calls(HostCommand::PrepareInstrument).at(1).length, 0);
    // Each line has one tab for each curve. After lookback 5 was ticked and 0 unticked, one curve
    // with seven contracts is left, besides the heading.
    EXPECT_EQ(std::ranges::count(Exported(), '\t'), 1 + 7);
}

TEST_F(TermCurveUnit, ARefusedPreparationIsTriedAgain)
{
    host.On(HostCommand::PrepareInstrument, [](const CommandCall&) { return 0; });
    // When the host refuses, the day files are not touched, since nothing says that they have been
    // written.
    EXPECT_THAT(FilesRead([&] { OpenFixture(); }), IsEmpty());
    ExpectEmptyChart();

    // Takes the refusal back, so that the host gives its usual answer again.
    host.On(HostCommand::PrepareInstrument, nullptr);
    Choose(PCUnit::kPriceCombo, 1);
    // All three contracts are asked for again: the refusal must not have marked them as prepared.
    EXPECT_EQ(host.Calls(HostCommand::PrepareInstrument).at(1).length, 3 * 24);
    EXPECT_THAT(Shown().Strings(), Contains("8001.00"));
}

TEST_F(TermCurveUnit, ManyContractsArePreparedInSeveralBatchesAndNoCodeLeavesTheFolder)
{
    WriteFixture();
    std::string table;
    for (int i = 0; i < 97; ++i)
        table += "QZ,AP" + std::to_string(2400 + i) + ",苹果,20300101,0,20200101\n";
    // Put into a path, these codes would lead to a parent folder or name a stream of another file.
    for (const char* code : {"/../x", "\\..\\x", "AP2405:x"})
        table += "QZ," + std::string(code) + ",苹果,20300101,0,20200101\n";
    WriteBytes(TablePath(), table);

    EXPECT_THAT(FilesRead([&] { Open(); }), AllOf(SizeIs(97), Each(Not(EndsWith("x.day")))));
    // A batch holds up to 83 contracts, and 97 + 3 = 100 make 83 and 17. The odd codes are still
    // prepared; only their files are not opened.
    EXPECT_THAT(host.Calls(HostCommand::PrepareInstrument),
                ElementsAre(Field(&LoggedCommand::length, 83 * 24), Field(&LoggedCommand::length, 17 * 24)));
}

TEST_F(TermCurveUnit, DamagedFilesGiveAnEmptyChart)
{
    // The length is given because a literal without it would end at its first zero byte. With 28
    // more bytes this is one whole record of 32.
    const std::string noNumbers = std::string("\x01\0\0\0", 4) + std::string(28, '\xFF');
    for (const std::string& bytes : {std::string(), std::string("QZ,AP24"), std::string(5000, '\xFE'), noNumbers})
    {
        for (const bool inTable : {true, false})
        {
            // Written anew in each round, so that either the table or the day files are damaged
            // and the other is good.
            WriteFixture();
            for (const char* name : {"28#AP2405", "28#AP2410", "28#%s2501"})
                WriteBytes(inTable ? TablePath() : DayFilePath(name), bytes);
            Open();
            ExpectEmptyChart();
            Close();
        }
    }
    DeleteFileA(TablePath().c_str());
    // Without the table and without a host the unit must still open and show an empty chart.
    Restart(kNoCallbacks);
    Open();
    ExpectEmptyChart();
}

TEST_F(TermCurveUnit, ThePickerListsEachNameOnce)
{
    host.On(HostDataRequest::FuturesVarieties, [](const DataCall& call) {
        const FuturesVariety list[] = {{29, "x", "玉米"}, {29, "c", "玉米"}, {31, "H", "别处"}, {29, "m", "豆粕"}};
        std::ranges::copy(list, static_cast<FuturesVariety*>(call.buffer));
        return 4;
    });
    OpenFixture();
    Click(unit, kTitle);
    // Two varieties share the name 玉米 and the one with code c is listed, in capitals. The entry of
    // market 31 does not turn up among the exchanges.
    EXPECT_EQ(Row("中证", 6), (Texts{"郑州", "大连", "玉米-C", "豆粕-M", "上海", "广州"}));
    // The column of 郑州 has no entries here, so the click only closes the picker and the variety
    // stays.
    Click(unit, PickerCell(1, 0));
    EXPECT_THAT(Shown().Strings(), AllOf(Contains("苹果 - AP"), Not(Contains("大连"))));

    Click(unit, kTitle);
    // Row 0 is the first variety below the exchange's name, so this is the second one of 大连, 豆粕.
    Click(unit, PickerCell(2, 1));
    EXPECT_EQ(Stored("CodeName") + Stored("SetCode") + Stored("PreCode"), "豆粕29M");
    EXPECT_EQ(Row("豆粕 - M", 3), (Texts{"叠加价格", "2024-09", "3100.00"}));
    // With a single price the range has no height; the point is put at (54 + 678) / 2 = 366.
    EXPECT_EQ(Capture(unit).At(30, 366), RGB(0, 128, 0)) << "one flat month lies halfway up the left edge";
}

TEST_F(TermCurveUnit, CustomDatesAreEditedInTheirDialog)
{
    const auto add = [](HWND dialog, WORD day) {
        const SYSTEMTIME date{.wYear = 2024, .wMonth = 4, .wDay = day};
        MonthCal_SetCurSel(GetDlgItem(dialog, IDC_CUSTOM_DATES_CALENDAR), &date);
        ClickButton(dialog, IDC_CUSTOM_DATES_ADD);
    };
    OpenFixture();
    // Cancel goes first: the second round finds the stored size still at 2, so the edits of the
    // first were dropped.
    for (const int button : {IDCANCEL, IDOK})
    {
        EXPECT_EQ(Stored("DiySize"), "2");
        ExpectDialog("自定义", [&](HWND dialog) {
            ClickButton(dialog, IDC_CUSTOM_DATES_DELETE); // Nothing is selected yet.
            for (const WORD day : {9, 9, 2, 3, 4, 5, 6, 7})
                add(dialog, day);
            // The second 9 is ignored, and with the two stored dates the list is full at eight, so
            // the 7 is refused.
            EXPECT_EQ(ListView_GetItemCount(GetDlgItem(dialog, IDC_CUSTOM_DATES_LIST)), 8);
            // Each deletion takes the last date without a new selection in between: 6, 5, 4 and 3
            // go, and 9 and 2 stay.
            for (int i = 0; i < 4; ++i)
                ClickButton(dialog, IDC_CUSTOM_DATES_DELETE);
            ClickButton(dialog, button);
        });
        Click(Control(PCUnit::kSetDatesBtn));
    }
    // The dates keep the order in which they were added and are not sorted.
    EXPECT_THAT(Exported(), StartsWith("合约代码\t20240315\t20240614\t20240409\t20240402\r\n"));
    EXPECT_EQ(Stored("DiySize") + ' ' + Stored("Diy_3"), "4 20240402");
}

TEST_F(TermCurveUnit, SettingsAreReadWholeClampedAndKeptThroughRebuilds)
{
    const std::string name = "一个名字很长很长的期货品种";
    Store(
        {{"CodeName", name}, {"PriceKind", "9"}, {"Check_2", "5"}, {"IsDiy", "1"}, {"DiySize", "99"}, {"Years", "7"}});
    Open(kPaneSize);
    const Image before = Capture(unit);
    ResizeUnit(unit, 600, 300);
    ResizeUnit(unit, kPaneSize.cx, kPaneSize.cy);
    SetDpi(144);
    EXPECT_EQ(RectIn(Control(PCUnit::kLookbackSel), unit).right, 984);
    SetDpi(96);
    EXPECT_EQ(Capture(unit), before);

    Close();
    EXPECT_EQ(Stored("CodeName"), name);
    // The price kind 9 is cut to 3, the tick 5 becomes 1 and the size 99 becomes 8. The first
    // lookback has no key and stays unticked, as another one is ticked.
    EXPECT_EQ(Stored("PriceKind") + Stored("Check_0") + Stored("Check_2") + Stored("DiySize"), "3018");
    EXPECT_EQ(Stored("Years"), "7") << "a seasonal unit in the same pane has the same section";
}

TEST_F(TermCurveUnit, SurvivesThePaneClosingUnderIt)
{
    OpenFixture();
    ExpectDialog("自定义", [&](HWND dialog) {
        // The unit goes while its dialog is still open. OK then returns into a unit that no longer
        // exists, and the new dates must not be applied to it.
        Close();
        ClickButton(dialog, IDOK);
    });
    Click(Control(PCUnit::kSetDatesBtn));

    Open();
    // The preparation succeeds although the pane has closed during it, so the unit has to notice
    // by itself that it must not go on to read and draw.
    host.On(HostCommand::PrepareInstrument, [&](const CommandCall&) { return Close(), 1; });
    Choose(PCUnit::kPriceCombo, 1);
    EXPECT_FALSE(IsWindow(unit));
}

TEST_F(TermCurveUnit, TheTreePickerAnswersTheSelectedVariety)
{
    ::host::RegisterCallbacks(
        [](const char*, std::uint16_t, HostDataRequest, void* buffer, std::uint16_t, BarDate*, BarDate*, std::uint8_t,
           std::uint32_t) {
            // The same single variety is the answer to any request, and 1 is the number of
            // entries.
            return *static_cast<FuturesVariety*>(buffer) = {47, "if", "股指"}, 1;
        },
        nullptr);
    ExpectDialog("期货品种", [](HWND dialog) {
        const HWND tree = GetDlgItem(dialog, IDC_VARIETY_TREE);
        // The root is the node of a market and its first child the variety; selecting the root
        // itself would choose no variety.
        TreeView_SelectItem(tree, TreeView_GetChild(tree, TreeView_GetRoot(tree)));
        ClickButton(dialog, IDOK);
    });
    QHDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The code is put in capitals and gets the prefix QH. in front, while the name is passed on as
    // it is.
    EXPECT_EQ(dialog.GetCode() + dialog.GetName(), "QH.IF股指");
    EXPECT_EQ(dialog.GetMarket(), 47);
}
/// The constructor that no unit calls: owned by its parent, and with no dates at first.
TEST(CustomDatesDialog, OfAParentStartsWithoutDates)
{
    const TestWindow parent;
    PCDiyDlg dialog(CWnd::FromHandle(parent));
    ExpectDialog("自定义", [&](HWND window) {
        EXPECT_EQ(GetWindow(window, GW_OWNER), parent);
        EXPECT_EQ(ListView_GetItemCount(GetDlgItem(window, IDC_CUSTOM_DATES_LIST)), 0);
        const SYSTEMTIME date{.wYear = 2024, .wMonth = 4, .wDay = 9};
        MonthCal_SetCurSel(GetDlgItem(window, IDC_CUSTOM_DATES_CALENDAR), &date);
        ClickButton(window, IDC_CUSTOM_DATES_ADD);
        ClickButton(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // An assertion rather than an expectation, because the next line reads the first date and
    // would go past the end of an empty list.
    ASSERT_EQ(dialog.GetDates().size(), 1u);
    EXPECT_EQ(ToYmd(dialog.GetDates()[0]), 20240409);
}
} // namespace
