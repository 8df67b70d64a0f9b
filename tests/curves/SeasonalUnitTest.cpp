/*
 * Opens the seasonal unit in a pane on two small price histories and checks what it paints, stores
 * and asks of the host while the user clicks, picks and resizes. The expected figures follow from
 * the closes added in the fixture's constructor, so a change there moves numbers in many tests.
 * The tests at the end need no unit: they cover the choice between stock and other markets, and
 * bars read from day files in a temporary folder that serves as the current one.
 */
#include "Dates.h"
#include "HostBridge.h"
#include "qvnrun/DayFiles.h"
#include "seasonal/SCUnit.h"
#include "seasonal/SeasonSource.h"
#include "support/ChartUnitTest.h"

using namespace test;
using namespace testing;

namespace
{
// In a pane of 1200 by 700, with two years and two months. The main chart's columns start at 60 and 300, those of the
// comparison chart at 662 and 901; the table's rows start at 584.
constexpr POINT TableCell(int row, int column)
{
    // The centre of a cell 240 wide and 22 high. Row 0 is 2024, row 1 is 2023 and row 2 holds the
    // means, so (1, 1) is February 2023 at (420, 617).
    return {180 + 240 * column, 595 + 22 * row};
}

class SeasonalUnit : public ChartUnitTest
{
protected:
    SeasonalUnit() : ChartUnitTest(UnitType::Seasonal, "Test_1_1")
    {
        // A pointer resting over the pane would bring a crosshair or a tip into the captured
        // pictures.
        real::MoveAway();
        Add("600001", "甲",
            {{20221230, 100},
             {20230110, 95},
             {20230131, 90},
             {20230215, 120},
             {20230228, 90},
             {20231229, 200},
             {20240110, 180},
             {20240131, 220},
             {20240215, 242}});
        Add("600002", "乙", {{20231229, 50}, {20240110, 60}, {20240131, 80}});
        Store({{"codeStrA", "600001"}, {"setCodeA", "1"}, {"EndYear", "2024"}, {"EndM", "2"}});
    }

    void Add(const char* code, const char* name, std::initializer_list<std::pair<int, float>> closes)
    {
        std::vector<BarRecord> bars;
        // All four prices are the close, so a month's amplitude comes only from how far its closes
        // lie apart.
        for (const auto& [ymd, close] : closes)
            bars.push_back({DateFromYmd(ymd), close, close, close, close});
        host.services.GetMarket().Add({.market = 1, .code = code, .name = name}, bars);
    }

    void Pick(UINT button, PickedInstrument picked)
    {
        // The answer has to be in place before the click, because the unit asks the host while it
        // handles the button.
        host.On(HostServiceRequest::PickInstruments, [=](const ServiceCall& call) {
            *static_cast<PickedInstrument*>(call.out) = picked;
            return 1;
        });
        Click(Control(button));
    }

    /// The five figures from `firstLabel` on, without their labels.
    std::string Figures(const char* firstLabel)
    {
        // Row gives the texts after the label, so figures and labels alternate: of the nine texts,
        // those at 0, 2, 4, 6 and 8 are figures.
        const Texts row = Row(firstLabel, 9);
        std::string figures;
        for (std::size_t i = 0; i < row.size(); i += 2)
            figures += row[i] + ' ';
        return figures;
    }
};

TEST_F(SeasonalUnit, ShowsTheTableAndTheSelectedMonthsFigures)
{
    Open(kPaneSize);
    // January 2024 goes from 200 to 220, or 10 percent; January 2023 from 100 to 90, or -10, and
    // its February from 90 to 90, or 0. The means are (10 - 10) / 2 = 0 and (10 + 0) / 2 = 5.
    EXPECT_EQ(Row("均值", 9), (Texts{"均值", "10.00", "10.00", "-10.00", "0.00", "0.00", "5.00", "-10.00", "10.00"}));
    // The extremes 242 and 120 are those of 15 February, the end year's last day. The mean of 90
    // is from the end of the month, where 2023 alone still has a value.
    EXPECT_THAT(Shown().Strings(), IsSupersetOf({"甲[600001]", "1月季节性", "2024: 242.00", "2023: 90.00",
                                                 "最大值:242.00", "最小值:120.00", "平均值:90.00"}));
    EXPECT_EQ(Figures("当前涨幅:"), "10.00％ 2 1 1 0.00％ ");
    // January 2024 lies between 180 and 220 after a close of 200, or 20 percent; 2023 has 5 / 100.
    // The amplitudes run from 0 to 33.33 with limits at 11.11 and 22.22, so 20 is in the middle
    // third.
    EXPECT_EQ(Figures("当前振幅:"), "20.00％ 20.00％ 5.00％ 12.50％ 中 ");

    // February 2023 lies between 90 and 120 after a close of 90: 30 / 90 = 33.33, the largest
    // amplitude in the table and therefore strong.
    Click(unit, TableCell(1, 1));
    Click(unit, TableCell(2, 0));
    EXPECT_EQ(Figures("当前涨幅:"), "0.00％ 2 1 1 5.00％ ") << "a return of 0 is a fall, and the means select nothing";
    EXPECT_EQ(Figures("当前振幅:"), "33.33％ 33.33％ 0.00％ 16.67％ 强 ");

    // x = 700 lies in the comparison chart's first column, which begins at 662. The next click
    // finds its bar by colour, in the middle of the red area.
    Click(unit, {700, 600});
    Click(unit, CenterOf(Capture(unit).BoundsOf(RGB(255, 0, 0))));
    EXPECT_EQ(Figures("当前涨幅:"), "10.00％ 2 1 1 0.00％ ") << "January from the comparison chart, 2024 from its bar";

    const LoggedCommand preparation = host.Calls(HostCommand::PrepareInstrument).at(0);
    EXPECT_EQ(std::pair(preparation.code, preparation.market), std::pair(std::string("600001"), 65535));
}

TEST_F(SeasonalUnit, CrosshairLegendAndTipFollowThePointerAtOnce)
{
    Open(kPaneSize);
    // Taken before the pointer enters, as the picture to which the pane has to return.
    const Image untouched = Capture(unit);
    const auto drawnAt = [&](POINT point) {
        // The recorder must exist before the move, since it gathers what is painted as the pointer
        // arrives. A capture afterwards would not tell whether the unit had repainted by itself.
        TextRecorder recorder;
        real::MoveTo(unit, point);
        return recorder.Take().Strings();
    };
    // The pointer is 73 pixels into January's 240, which for 31 days falls on the tenth.
    EXPECT_THAT(drawnAt({133, 320}), IsSupersetOf({"1-10", "166.00", "2024: 180.00", "2023: 95.00", "最大值:242.00"}));
    EXPECT_THAT(drawnAt({535, 320}), Contains("2-29"));
    // The comparison chart's legend gives the values of 10 January itself: 180 and 95, with a mean
    // of 137.50.
    EXPECT_THAT(drawnAt({735, 500}), AllOf(IsSupersetOf({"1/10", "最大值:180.00", "平均值:137.50", "2024:180.00"}),
                                           Not(Contains("最大值:242.00"))));

    real::MoveTo(unit, TableCell(1, 0));
    EXPECT_EQ(Row("日期:", 7),
              (Texts{"2023-01", "上月收盘价:", "100.00", "本月收盘价:", "90.00", "收益率:", "-10.00％"}));
    // This point is inside the pane but left of the first column at 60, so the tip and the
    // crosshair have to go.
    real::MoveTo(unit, {30, 660});
    EXPECT_EQ(Capture(unit), untouched);
    real::MoveTo(unit, TableCell(1, 0));
    real::MoveAway();
    // The unit learns only later that the pointer has left its window, so messages are pumped
    // until the old picture is back.
    EXPECT_TRUE(PumpUntil([&] { return Capture(unit) == untouched; }));
}

TEST_F(SeasonalUnit, ComparesAPickedPair)
{
    Open(kPaneSize);
    EXPECT_FALSE(IsWindowVisible(Control(SCUnit::kInstrumentBBtn)));
    ClickCell(SCUnit::kModeSel, 2, 3);
    Pick(SCUnit::kInstrumentBBtn, {1, "600002"});
    // The last common day is 31 January 2024: 220 / 80 = 2.75. The month before has 200 / 50 = 4,
    // hence (2.75 - 4) / 4 = -31.25 percent. The second instrument has no bars in the months of
    // 2023 that are shown.
    EXPECT_THAT(Shown().Strings(), IsSupersetOf({"÷", "乙[600002]", "2024: 2.7500", "2023: ---", "-31.25"}));
    EXPECT_EQ(Stored("PKind") + ' ' + Stored("codeStrB") + ' ' + Stored("setCodeB"), "2 600002 1");

    ClickCell(SCUnit::kModeSel, 1, 3);
    // With the same instrument on both sides the spread is 0 on each day, so the value range has
    // no height and the closes to divide by are 0.
    Pick(SCUnit::kInstrumentBBtn, {1, "600001"});
    ExpectOnlyNumbers();
    // BoundsOf counts from the corner of the cropped picture, which is why 80 is added to its top
    // below.
    const RECT flat = Capture(unit).Crop({70, 80, 540, 560}).BoundsOf(RGB(128, 0, 128));
    EXPECT_THAT(flat.top + 80, AllOf(Ge(318), Le(320))) << "the spread of A and A lies halfway up";
    EXPECT_LE(flat.bottom - flat.top, 3);
}

TEST_F(SeasonalUnit, ControlsKeepTheStretchAndTheSelectionValid)
{
    Store({{"Years", "10"}});
    Open(kPaneSize);
    Click(unit, {180, 640 - 22});
    // Item 0 stands for two years, item 1 for three and so on. Whichever of the ten years was
    // clicked before, the selection is then January 2024.
    Choose(SCUnit::kYearsCombo, 0);
    EXPECT_EQ(Figures("当前涨幅:"), "10.00％ 2 1 1 0.00％ ");

    // The log holds the requests of the opening and has to be emptied first. Choosing what is
    // already set must then ask for no data.
    host.ClearLog();
    Choose(SCUnit::kYearsCombo, 0);
    Choose(SCUnit::kEndMonthCombo, 1);
    EXPECT_THAT(host.dataLog, IsEmpty());

    Choose(SCUnit::kEndMonthCombo, 11);
    Click(unit, {530, 300});
    Choose(SCUnit::kStartMonthCombo, 11);
    Choose(SCUnit::kEndMonthCombo, 0);
    Enter(SCUnit::kEndYearEdit, "1200");
    // Item 11 as the start gives 11 and not 12, and item 0 as the end gives 12 and not 1, so the
    // stretch keeps two months. The year 1200 is raised to 1990.
    EXPECT_EQ(Stored("StartM") + ' ' + Stored("EndM") + ' ' + Stored("EndYear"), "11 12 1990");
    // The controls have to show the corrected values too, not what was chosen or typed.
    EXPECT_THAT(PaintedTexts(Control(SCUnit::kStartMonthCombo)).Strings(), Contains("11"));
    EXPECT_THAT(PaintedTexts(Control(SCUnit::kEndYearCheck)).Strings(), Contains("1990"));
    EXPECT_THAT(Shown().Strings(), Contains("11月季节性"));
}

TEST_F(SeasonalUnit, TheFiguresFitTheStatisticsPanelAtTheLeastHeight)
{
    for (const int dpi : {96, 144})
    {
        SetDpi(dpi);
        const auto scaled = [dpi](int size) { return MulDiv(size, dpi, 96); };
        Open({scaled(1150), scaled(500)});
        // The figures stand in the panel's right-hand 140 pixels, whose lower edge lies halfway down below the toolbar.
        const int right = scaled(1150) - scaled(140);
        // At 96 dpi this is 32 + 468 / 2 = 266, and at 144 dpi 48 + 702 / 2 = 399.
        const int bottom = scaled(32) + (scaled(500) - scaled(32)) / 2;
        std::vector<RECT> figures;
        for (const PaintedText& item : Shown().items)
        {
            const POINT centre = CenterOf(item.rect);
            // The 11 pixels beyond the edge take in a row that has slipped below it, so that it
            // fails the check on its bottom instead of just being missing.
            if (centre.x > right && centre.y > scaled(32) && centre.y < bottom + scaled(11))
                figures.push_back(item.rect);
        }
        // Ten rows of a label and a figure, which is why i / 2 is the row in the message.
        ASSERT_EQ(figures.size(), 20u) << dpi;
        for (std::size_t i = 0; i < figures.size(); ++i)
        {
            EXPECT_LE(figures[i].bottom, bottom) << dpi << " row " << i / 2;
            for (std::size_t j = 0; j < i; ++j)
            {
                RECT common;
                // IntersectRect reports only a common area, so texts that merely touch are
                // accepted.
                EXPECT_FALSE(IntersectRect(&common, &figures[i], &figures[j])) << dpi << " texts " << j << ", " << i;
            }
        }
        Close();
    }
}

TEST_F(SeasonalUnit, StatesSurviveRebuildsWithoutLeaks)
{
    Store({{"PKind", "1"}, {"Years", "3"}});
    Open(kPaneSize);
    Click(Control(SCUnit::kFirstCurveCheck));
    EXPECT_THAT(Shown().Strings(), Each(Not(StartsWith("最大值:"))));

    const Image before = Capture(unit);
    // Counted while the unit is fully drawn; after the same state is reached again, the rebuilds
    // for size and dpi must not have left GDI objects behind.
    const int objects = GdiObjectCount();
    ResizeUnit(unit, 40, 30);
    ResizeUnit(unit, kPaneSize.cx, kPaneSize.cy);
    SetDpi(144);
    EXPECT_EQ(RectIn(Control(SCUnit::kModeSel), unit).right, 368);
    SetDpi(96);
    EXPECT_EQ(Capture(unit), before);
    EXPECT_EQ(GdiObjectCount(), objects);
}

TEST_F(SeasonalUnit, StoredValuesAreClampedAndCodesKeptWhole)
{
    const std::string code = "SP AP2405&AP2410 X";
    Store({{"PKind", "7"}, {"Years", "0"}, {"EndYear", "70000"}, {"StartM", "13"}, {"EndM", "-4"}, {"codeStrB", code}});
    Open();
    ExpectOnlyNumbers();
    Close();
    // The kind 7 becomes 2, the years 0 become 2, and the months 13 and -4 become 1 and 2. No
    // market was stored for the second code, and it is written as -1.
    EXPECT_EQ(Stored("PKind") + Stored("Years") + Stored("StartM") + Stored("EndM") + Stored("setCodeB"), "2212-1");
    EXPECT_EQ(Stored("EndYear"), std::to_string(CTime::Now().GetYear()));
    EXPECT_EQ(Stored("codeStrB"), code);
}

TEST_F(SeasonalUnit, SaysSoWithoutAHost)
{
    Restart(kNoCallbacks);
    ExpectMessageBox("无法连接服务器！");
    Open();
    // Without bars the current return is dashes, while the counts and the mean are 0.
    EXPECT_EQ(Figures("当前涨幅:"), "--- 0 0 0 0.00％ ");
    ExpectMessageBox("无法连接服务器！");
    EXPECT_EQ(SendMessageA(unit, WM_UC_CLICK, SCUnit::kInstrumentABtn, 1), 0);
}

TEST_F(SeasonalUnit, SurvivesWhatTheUserDoesWhileTheHostPrepares)
{
    Open(kPaneSize);
    bool nested = false;
    host.On(HostDataRequest::MonthBars, [&](const DataCall& call) {
        // The flag is set before the clicks inside, because the nested choice asks for month bars
        // again and would otherwise nest without end.
        if (!std::exchange(nested, true))
        {
            Click(unit, TableCell(1, 1));
            Choose(SCUnit::kYearsCombo, 5);
        }
        return host.services.Answer(call);
    });
    Choose(SCUnit::kYearsCombo, 1);
    // The nested choice of item 5 means seven years, 2018 to 2024. It has to win over the outer
    // choice of three years, which finishes after it.
    EXPECT_THAT(Shown().Strings(), Contains("2018: ---"));

    // The unit is closed in the middle of its own call to the host. The choice, item 2 for four
    // years, must be stored all the same.
    host.On(HostCommand::PrepareInstrument, [&](const CommandCall&) { return Close(), 0; });
    Choose(SCUnit::kYearsCombo, 2);
    EXPECT_EQ(Stored("Years"), "4");
}
TEST(SeasonSource, TellsWhetherEveryInstrumentInUseIsOfAStockMarket)
{
    // Markets 0, 1, 2 and the unset one count as stock markets here, 3 and 28 do not. In single
    // mode the second market is ignored, so 28 does no harm in the first case.
    const struct
    {
        SeasonMode mode;
        std::uint16_t marketA;
        std::uint16_t marketB;
        bool onlyStocks;
    } cases[] = {
        {SeasonMode::Single, 1, 28, true}, {SeasonMode::Spread, 1, 28, false}, {SeasonMode::Ratio, kAnyMarket, 2, true},
        {SeasonMode::Spread, 0, 1, true},  {SeasonMode::Single, 3, 0, false},
    };
    for (const auto& [mode, marketA, marketB, onlyStocks] : cases)
    {
        const SCSettings settings{.mode = mode, .instruments = {{{marketA, "A"}, {marketB, "B"}}}};
        EXPECT_EQ(UsesOnlyStockMarkets(settings), onlyStocks) << marketA << " " << marketB;
    }
}

/// A host that answers day bars and logs every call, and a current folder with the host's day files below it.
class SeasonDayFiles : public testing::Test
{
protected:
    SeasonDayFiles()
    {
        // The log is static and still holds the calls of the test before.
        s_calls.clear();
        host::RegisterCallbacks(&Bars, &Command);
        GetCurrentDirectoryA(static_cast<DWORD>(m_before.size()), m_before.data());
        SetCurrentDirectoryA(m_folder.Path().c_str());
    }
    ~SeasonDayFiles() override
    {
        // Windows does not delete a folder that is a process's current one, so this has to come
        // before m_folder is destroyed, which happens after this body.
        SetCurrentDirectoryA(m_before.data());
        host::RegisterCallbacks(nullptr, nullptr);
    }

    void WriteDayFile(const char* name, std::span<const DayFileRecord> days) const
    {
        WriteBytes(m_folder / (std::string("vipdoc\\ds\\lday\\") + name),
                   {reinterpret_cast<const char*>(days.data()), days.size_bytes()});
    }

    static std::string PrepareCall(int market, const char* code)
    {
        return FormatText("command %d %d %s 99", static_cast<int>(HostCommand::PrepareInstrument), market, code)
            .GetString();
    }

    static std::vector<std::pair<int, float>> DaysAndCloses(const std::vector<BarRecord>& series)
    {
        std::vector<std::pair<int, float>> pairs;
        for (const BarRecord& bar : series)
            pairs.emplace_back(ToYmd(BarDate{bar.date}), float{bar.close}); // copies of the packed fields
        return pairs;
    }

    // Static because the host callbacks are plain functions and are given no pointer to the
    // fixture.
    static inline std::vector<std::string> s_calls;

private:
    static int Bars(const char* code, std::uint16_t market, HostDataRequest request, void* buffer, std::uint16_t count,
                    BarDate*, BarDate*, std::uint8_t, std::uint32_t)
    {
        s_calls.push_back(FormatText("bars %u %s %d", market, code, static_cast<int>(request)).GetString());
        const BarRecord bars[] = {{.date = {2024, 3, 14}, .close = 10}, {.date = {2024, 3, 15}, .close = 11}};
        // Answers only day bars, and only into a buffer with room for both of them; anything else
        // is refused with -1.
        if (request != HostDataRequest::DayBars || count < std::size(bars))
            return -1;
        std::ranges::copy(bars, static_cast<BarRecord*>(buffer));
        return static_cast<int>(std::size(bars));
    }

    static int Command(const char* code, int market, void*, int, HostCommand command, std::int16_t sub, int)
    {
        s_calls.push_back(FormatText("command %d %d %s %d", static_cast<int>(command), market, code, sub).GetString());
        return 1;
    }

    const TempFolder m_folder;
    std::array<char, MAX_PATH> m_before{};
};

/// The stock market's bars come from the host, the others' from the day file below the current folder, after the host
/// was asked to write it.
TEST_F(SeasonDayFiles, ReadsTheDayFileOfAnInstrumentOutsideTheStockMarkets)
{
    // The record with date 0 is to be skipped, while the one whose close is no number is kept and
    // handed on.
    const DayFileRecord days[] = {{.date = 20240314, .close = 8101},
                                  {.date = 0, .close = 1},
                                  {.date = 20240315, .close = NAN},
                                  {.date = 20240318, .close = 7000.5f}};
    WriteDayFile("28#AP2405.day", days);

    const SCSettings settings{.mode = SeasonMode::Spread, .instruments = {{{1, "600001"}, {28, "AP2405"}}}};
    const BarPair bars = ReadLocalDayBars(settings);

    EXPECT_THAT(s_calls, ElementsAre("bars 1 600001 4", PrepareCall(28, "AP2405")));
    EXPECT_THAT(DaysAndCloses(bars[0]), ElementsAre(Pair(20240314, 10), Pair(20240315, 11)));
    // NaN is unequal to itself, so an ordinary comparison of the middle close would fail.
    EXPECT_THAT(DaysAndCloses(bars[1]),
                ElementsAre(Pair(20240314, 8101), Pair(20240315, NanSensitiveFloatEq(NAN)), Pair(20240318, 7000.5f)));
}

/// An unset market is -1 in the file's name, though the host is asked with its 16 bits.
TEST_F(SeasonDayFiles, NamesTheDayFileOfAnUnsetMarketWithMinusOne)
{
    const DayFileRecord unset[] = {{.date = 20240314, .close = 5}, {.date = 20240315, .close = 6}};
    const DayFileRecord unsigned16[] = {{.date = 20240314, .close = 99}};
    WriteDayFile("-1#CU2405.day", unset);
    // The decoy: a file name built from the 16 bits would find this one and give a close of 99.
    WriteDayFile("65535#CU2405.day", unsigned16);

    const SCSettings settings{.mode = SeasonMode::Single, .instruments = {{{kAnyMarket, "CU2405"}, {1, "600001"}}}};
    const BarPair bars = ReadLocalDayBars(settings);

    EXPECT_THAT(s_calls, ElementsAre(PrepareCall(kAnyMarket, "CU2405")));
    EXPECT_THAT(DaysAndCloses(bars[0]), ElementsAre(Pair(20240314, 5), Pair(20240315, 6)));
    // In single mode the second instrument is neither asked for nor read, though one is set.
    EXPECT_THAT(bars[1], IsEmpty());
}
} // namespace
