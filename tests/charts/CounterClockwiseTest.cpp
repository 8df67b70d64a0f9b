#include "ChartsFixture.h"

#include "HostBridge.h"
#include "charts_ids.h"
#include "counter_clockwise/PUCUUnit.h"
#include "counter_clockwise/PucuLayout.h"
#include "framework/Screen.h"
#include "support/OwnUnit.h"

#include <climits>
#include <cmath>
#include <cstring>

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace
{

constexpr char kTitle[] = "600999 样本%s";
constexpr char kNoData[] = "无数据显示 按F5键进入分析图";
constexpr POINT kSettingsIcon{569, 12};
constexpr POINT kHelpIcon{588, 12};

/// Bar i has the close 100 + i * `priceStep` and the volume 1,000,000 + i * 10,000.
Bars Steady(int count, float priceStep)
{
    Bars bars;
    for (int i = 0; i < count; ++i)
        bars.push_back(MakeBar(i, 0, 0, 100 + i * priceStep, 1e6f + i * 1e4f));
    return bars;
}

/// Bar i has the close 100 + i / 2 and the volume 240,000 * (i % 7 + 1): every average of 24 of them is exact in
/// single precision, and so is the average volume in units of 10,000.
Bars Long(int count)
{
    Bars bars;
    for (int i = 0; i < count; ++i)
        bars.push_back(MakeBar(i, 0, 0, 100 + i * 0.5f, 240000.f * static_cast<float>(i % 7 + 1)));
    return bars;
}

/// The date and the averages of the label rows of a curve with N 24 that ends at bar `last`.
std::vector<std::string> FiguresEndingAt(const Bars& bars, int last)
{
    double price = 0;
    double volume = 0;
    for (int i = last - 23; i <= last; ++i)
    {
        price += bars[i].close;
        volume += bars[i].volume;
    }
    const BarDate date = bars[last].date;
    return {qvnhost::Format("逆时钟曲线 日期 %d/%02d/%02d N 24", int{date.year}, int{date.month}, int{date.day}),
            qvnhost::Format("均价Y %.2f", price / 24), qvnhost::Format("均量X %.2f", volume / 24 / 10000)};
}

TEST(CounterClockwiseCurve, NamesTheNineStates)
{
    const PucuPoint from{100, 1000};
    const PucuPoint steps[] = {{100, 1050}, {102, 1050}, {102, 1000}, {102, 950},
                               {100, 950},  {98, 950},   {98, 1000},  {98, 1050}};
    const PucuSettings ratios{.priceRatio = 1, .volumeRatio = 2};
    for (int state = 0; state < kPucuDirectionCount; ++state)
    {
        EXPECT_EQ(GetState(from, steps[state], {}), state);
        EXPECT_EQ(GetState(from, steps[state], ratios), state);
    }
    EXPECT_EQ(GetState(from, from, {}), kVolumeUp);
    EXPECT_EQ(GetState(from, {101, 980}, ratios), kBothUnchanged);
    EXPECT_EQ(GetState(from, {100.9f, 1050}, ratios), kVolumeUp);
    EXPECT_EQ(GetState({-100, 1000}, {-100.5f, 1000}, ratios), kBothUnchanged);
}

TEST(CounterClockwiseCurve, GivesEqualWindowsEqualAverages)
{
    // A sliding sum would keep the rounding of the first bar, and of the one that is no number.
    PucuCurve curve;
    curve.SetSettings({.length = 3});
    curve.SetBars(Closes({1e8f, 0.1f, 0.1f, 0.1f, NAN, 0.1f}));
    ASSERT_EQ(curve.Points().size(), 4u);
    for (const PucuPoint point : curve.Points().subspan(1))
        EXPECT_EQ(point.price, (0.1f + 0.1f + 0.1f) / 3);
}

/// Averages that cannot be held leave no curve, and no end of the curve reaches beyond what is held.
TEST(CounterClockwiseCurve, HoldsNoAveragesWhenTheyCannotBeAllocated)
{
    constexpr int kBars = 2000;
    PucuCurve curve;
    Bars bars = Long(kBars);
    {
        // The averages' list and the larger sizes that it would grow through, but not the bars, which are moved in.
        const RefusedAllocations refused(kBars / 2 * sizeof(PucuPoint), kBars * sizeof(PucuPoint));
        curve.SetBars(std::move(bars));
        EXPECT_GT(refused.Count(), 0);
    }
    EXPECT_TRUE(curve.Points().empty());
    for (const int position : {100, kBars - 1, INT_MAX})
    {
        curve.SetLastBar(position);
        EXPECT_TRUE(curve.Points().empty()) << position;
    }
    curve.SetSettings({.length = 24});
    EXPECT_EQ(curve.Points().size(), kBars - 23u);
}

TEST(CounterClockwiseLayout, RingsTheCompass)
{
    const CRect arrows[] = {{0, 190, 40, 220}, {49, 149, 81, 181}, {90, 100, 120, 140},  {49, 59, 81, 91},
                            {0, 20, 40, 50},   {-41, 59, -9, 91},  {-80, 100, -50, 140}, {-41, 149, -9, 181}};
    const CRect labels[] = {{10, 210, 30, 230},   {81, 154, 101, 176},  {110, 110, 130, 130},
                            {81, 64, 101, 86},    {10, 10, 30, 30},     {-61, 64, -41, 86},
                            {-90, 110, -70, 130}, {-61, 154, -41, 176}, {10, 110, 30, 130}};
    const auto fromOrigin = [](CRect rect) { return CRect(rect.TopLeft() - CSize(98, 311), rect.Size()); };
    const PucuLayout smallest({10, 10}, 96);
    EXPECT_TRUE(std::ranges::equal(smallest.arrows, arrows, {}, fromOrigin));
    EXPECT_TRUE(std::ranges::equal(smallest.labels, labels, {}, fromOrigin));
}

class CounterClockwise : public ChartsFixture
{
protected:
    /// The state label that stands on the highlight.
    static std::string Highlighted(const Painted& painted)
    {
        const auto found = std::ranges::find(painted.items, RGB(0, 0, 0), &PaintedText::color);
        return found == painted.items.end() ? "" : found->text;
    }

    TextRecorder recorder;
};

TEST_F(CounterClockwise, DrawsThePathOfTheAveragesUpToThePosition)
{
    const HWND unit = OpenCurve({});
    EXPECT_THAT(recorder.Take().Strings(), testing::Each(kNoData));
    SendBlock(unit, BlockOf(Steady(200, 0.5f)));
    Painted painted = recorder.Take();
    EXPECT_THAT(painted.Strings(), ElementsAre(kTitle, "逆时钟曲线 日期 2021/06/04 N 24", "均价Y 193.75", "↑",
                                               "均量X 287.50", "↑", "1", "2", "3", "4", "5", "6", "7", "8"));
    EXPECT_EQ(Highlighted(painted), "2");

    // From the plot's bottom left to its top right, where the end arrow goes on by 32 pixels.
    const CRect path = Capture(unit).Crop({1, 25, 600, 375}).BoundsOf(0x008080);
    EXPECT_NEAR(path.right, 560 + 32, 2);
    EXPECT_NEAR(path.top + 25, 70 - 32, 2);
    EXPECT_EQ(Capture(unit).At(36, 339), RGB(255, 255, 255));

    Forward(unit, WM_UNIT_SETPOS, 99);
    EXPECT_THAT(recorder.Take().Strings(), IsSupersetOf({"逆时钟曲线 日期 2021/02/16 N 24", "均价Y 143.75"}));
    for (const int tooEarly : {23, -5})
    {
        Forward(unit, WM_UNIT_SETPOS, tooEarly);
        EXPECT_THAT(recorder.Take().Strings(), ElementsAre(kTitle));
    }
    Forward(unit, WM_UNIT_SETPOS, INT_MAX);
    EXPECT_EQ(recorder.Take().Strings(), painted.Strings());
    Forward(unit, WM_UNIT_CLEARDATA);
    EXPECT_THAT(recorder.Take().Strings(), ElementsAre(kNoData));
}

TEST_F(CounterClockwise, KeepsEveryBarOfALargeBlockAndBoundsItsTexts)
{
    const Bars bars = Long(kMaxBars + 5000);
    const HWND unit = OpenCurve({});

    UnitDataBlock block = BlockOf(bars);
    std::ranges::fill(block.code, 'c');
    std::ranges::fill(block.name, 'n');
    SendBlock(unit, block);
    const std::string title = std::string(23, 'c') + " " + std::string(130, 'n');
    std::vector<std::string> newest = FiguresEndingAt(bars, kMaxBars + 4999);
    newest.push_back(title);
    EXPECT_THAT(recorder.Take().Strings(), IsSupersetOf(newest));

    // The host's positions count every bar of its block, the oldest too.
    for (const int position : {4999, 24})
    {
        Forward(unit, WM_UNIT_SETPOS, position);
        EXPECT_THAT(recorder.Take().Strings(), IsSupersetOf(FiguresEndingAt(bars, position))) << position;
    }
    Forward(unit, WM_UNIT_SETPOS, 23);
    EXPECT_THAT(recorder.Take().Strings(), ElementsAre(title));

    block.bars = nullptr;
    SendBlock(unit, block);
    Forward(unit, WM_UNIT_SETPOS, 100);
    EXPECT_THAT(recorder.Take().Strings(), ElementsAre(kNoData));
}

TEST_F(CounterClockwise, ABlockOfMoreBarsThanCanBeHeldShowsOnlyItsTitle)
{
    const Bars bars = Steady(200, 0.5f);
    const HWND unit = OpenCurve(bars);
    const std::vector<std::string> shown = {kTitle, "逆时钟曲线 日期 2021/06/04 N 24", "均价Y 193.75"};
    EXPECT_THAT(recorder.Take().Strings(), IsSupersetOf(shown));

    // A copy of INT_MAX bars would take 75 GB: where the system cannot commit that much, its allocation fails, and
    // the array behind the count is never read.
    if (CouldCommit(1ull * INT_MAX * sizeof(BarRecord)))
        GTEST_SKIP() << "this machine could hold the copy";
    UnitDataBlock block = BlockOf(bars);
    block.barCount = INT_MAX;
    SendBlock(unit, block);
    EXPECT_THAT(recorder.Take().Strings(), ElementsAre(kTitle));
    Forward(unit, WM_UNIT_SETPOS, 100);
    EXPECT_THAT(recorder.Take().Strings(), ElementsAre(kTitle));

    SendBlock(unit, BlockOf(bars));
    EXPECT_THAT(recorder.Take().Strings(), IsSupersetOf(shown));
}

/// As for bars that cannot be held: the title, no curve, and nothing read beyond the averages held.
TEST_F(CounterClockwise, BarsWhoseAveragesCannotBeHeldShowOnlyTheirTitle)
{
    constexpr int kBars = 2000;
    const Bars bars = Long(kBars);
    const test::OwnUnit<PUCUUnit> unit({0, 0, 600, 650});
    ASSERT_TRUE(unit.Created());
    const UnitDataBlock block = BlockOf(bars);
    {
        const RefusedAllocations refused(kBars / 2 * sizeof(PucuPoint), kBars * sizeof(PucuPoint));
        unit->SetData(&block);
        EXPECT_GT(refused.Count(), 0);
    }
    EXPECT_THAT(PaintedTexts(unit->GetSafeHwnd()).Strings(), ElementsAre(kTitle));
    unit->SetPos(kBars - 1);
    EXPECT_THAT(PaintedTexts(unit->GetSafeHwnd()).Strings(), ElementsAre(kTitle));

    unit->SetData(&block);
    EXPECT_THAT(PaintedTexts(unit->GetSafeHwnd()).Strings(), IsSupersetOf(FiguresEndingAt(bars, kBars - 1)));
}

TEST_F(CounterClockwise, TakesConfirmedSettingsOnly)
{
    const HWND unit = OpenCurve(Steady(30, -0.5f));
    EXPECT_EQ(Highlighted(recorder.Take()), "8");
    ExpectDialog("设置", [](HWND dialog) {
        SetText(dialog, IDC_PUCU_LENGTH, "5");
        SetText(dialog, IDC_PUCU_PRICE_RATIO, "1");
        SetText(dialog, IDC_PUCU_VOLUME_RATIO, "10.5");
        ExpectMessageBox("0 至 10");
        ClickButton(dialog, IDOK);
        SetText(dialog, IDC_PUCU_VOLUME_RATIO, "1.5");
        ClickButton(dialog, IDOK);
    });
    Click(unit, kSettingsIcon);
    const Painted painted = recorder.Take();
    EXPECT_THAT(painted.Strings(), IsSupersetOf({"均价Y 86.50", "↓"}));
    EXPECT_EQ(Highlighted(painted), "0");
    const Image confirmed = Capture(unit);
    EXPECT_GT(confirmed.Count(0x727272), 500);

    ExpectDialog("设置", [](HWND dialog) {
        EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_PUCU_VOLUME_RATIO)), "1.5");
        ClickButton(dialog, IDC_PUCU_DEFAULTS);
        EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_PUCU_LENGTH)), "24");
        ClickButton(dialog, IDCANCEL);
    });
    Click(unit, kSettingsIcon);
    Forward(unit, WM_UNIT_SETPOS, 29);
    EXPECT_EQ(Capture(unit), confirmed);

    ExpectDialog("设置", [unit](HWND dialog) {
        DestroyWindow(GetParent(unit));
        ClickButton(dialog, IDOK);
    });
    Click(unit, kSettingsIcon);
}

TEST_F(CounterClockwise, FollowsSchemeSizeAndScale)
{
    const HWND unit = OpenCurve(Steady(30, 0));
    const Image dark = Capture(unit);
    SetLook(Look::Light);
    EXPECT_EQ(recorder.Take().Find(kTitle).value().color, COLORREF{0x505050});
    EXPECT_EQ(Capture(unit).At(300, 335), COLORREF{0x282828});
    SetLook(Look::Dark);
    EXPECT_EQ(Capture(unit), dark);

    ResizeUnit(unit, 200, 300);
    EXPECT_EQ(CRect(RectIn(unit, GetParent(unit))), CRect(0, 0, 200, 300));
    const int height = recorder.Take().Find(kTitle).value().fontHeight;
    SetDpi(192);
    EXPECT_NEAR(recorder.Take().Find(kTitle).value().fontHeight, 2 * height, 2);
}

TEST_F(CounterClockwise, ExplainsItself)
{
    const HWND unit = OpenCurve(Steady(30, 0));
    real::MoveTo(unit, {300, 200});
    EXPECT_TRUE(PumpUntil([&] { return recorder.Take().FindPart("逆时钟曲线说明：").has_value(); }));
    const HWND tip = TopLevelWindows().front();
    ASSERT_TRUE(IsWindowVisible(tip));
    Click(unit, kHelpIcon);
    EXPECT_THAT(host.Calls(HostCommand::OpenLink).at(0).bytes, testing::EndsWith("pophelp|PUCU|逆时钟曲线"));

    // The cursor stays where it is, but is over another window now.
    const HWND chart = OpenChart(HandWorkedBars());
    const CPoint cursor = CursorPosition();
    SetWindowPos(chart, HWND_TOP, cursor.x - 100, cursor.y - 100, 0, 0, SWP_NOSIZE);
    EXPECT_TRUE(PumpUntil([tip] { return !IsWindowVisible(tip); }));
}

/// A unit of this program's own, for a pane that pushes no bars: it fetches those of the index itself, once the host
/// has them.
TEST(CounterClockwiseMembers, LoadTheIndexOnlyWhenTheHostHasIt)
{
    static int prepared = 0;
    static std::vector<std::string> asked;
    host::RegisterCallbacks(
        [](const char* code, std::uint16_t market, HostDataRequest request, void* buffer, std::uint16_t count, BarDate*,
           BarDate*, std::uint8_t, std::uint32_t) {
            asked.push_back(FormatText("%u %s %d", market, code, static_cast<int>(request)).GetString());
            if (request == HostDataRequest::BaseInfo)
            {
                std::strcpy(static_cast<BaseInfo*>(buffer)->name, "上证指数");
                return 1;
            }
            const Bars bars = Steady(30, 1);
            if (request != HostDataRequest::DayBars || count < bars.size())
                return -1;
            std::ranges::copy(bars, static_cast<BarRecord*>(buffer));
            return static_cast<int>(bars.size());
        },
        [](const char*, int, void*, int, HostCommand command, std::int16_t, int) {
            return command == HostCommand::PrepareInstrument ? prepared : 1;
        });
    const test::OwnUnit<PUCUUnit> unit({0, 0, 600, 600});
    ASSERT_TRUE(unit.Created());

    unit->LoadMarketIndex();
    EXPECT_THAT(PaintedTexts(unit->GetSafeHwnd()).Strings(), ElementsAre(kNoData));
    EXPECT_THAT(asked, testing::IsEmpty());
    prepared = 1;
    unit->LoadMarketIndex();
    // The 30th bar is of 2020-12-02, and the average close of the last 24 bars is 100 + 17.5.
    EXPECT_THAT(PaintedTexts(unit->GetSafeHwnd()).Strings(),
                IsSupersetOf({"999999 上证指数", "逆时钟曲线 日期 2020/12/02 N 24", "均价Y 117.50"}));
    EXPECT_THAT(asked, Contains(FormatText("1 999999 %d", static_cast<int>(HostDataRequest::DayBars)).GetString()));
    host::RegisterCallbacks(nullptr, nullptr);
}
} // namespace
