#include "correlation/XGXUnit.h"
#include "regression/HGUnit.h"
#include "seasonal/SCUnit.h"
#include "support/ChartUnitTest.h"
#include "term_curve/PCUnit.h"
#include "volatility/HVUnit.h"

#include "services/FuturesMarkets.h"

#include <functional>

using namespace test;

namespace
{
/// Real presses at one point, quicker than the double-click time: the system makes the second and the fourth a double
/// click wherever the window's class asks for double clicks.
constexpr int kClicks = 4;
constexpr SIZE kCorrelationPane{1150, 500};
constexpr SIZE kRegressionPane{1700, 700};
constexpr SIZE kPucuPane{600, 650};
/// The timers of a unit's first load: the others', and the regression and correlation units'.
constexpr UINT_PTR kLoadTimers[] = {1000, 1001};

/// In the correlation unit's pane, with two instruments across: the corner and the cell that adds a third.
constexpr POINT kCornerCell{60, 50};
constexpr POINT kAddColumnCell{420, 50};
/// In the counter-clockwise unit's pane.
constexpr POINT kPucuHelpIcon{588, 12};
constexpr POINT kPucuSettingsIcon{569, 12};
/// In a term-curve unit of the default pane: the variety button, and the first variety of the fourth exchange.
constexpr POINT kVarietyButton{60, 15};
constexpr POINT kCopperInPicker{320, 58};

struct Spot
{
    HWND window;
    POINT point;
};

/// The units and the point-and-figure chart, each opened on its own in a pane or window of the terminal in small.
class QuickClicks : public DllTest
{
protected:
    QuickClicks()
    {
        real::MoveAway();
        for (const char* code : {"600001", "600002"})
            host.services.GetMarket().Add({.market = 1, .code = code, .name = code}, DayBars({10, 11, 10.5, 12, 13}));
        host.services.SetCurrent(
            &host.services.GetMarket().Add({.market = 1, .code = "600999", .name = "样本"}, ZigzagBars()));
        host.services.Get<qvnhost::FuturesMarkets>().Start();
        const std::pair<const char*, const char*> settings[] = {
            {"codeStrX", "600001"}, {"codeStrY", "600002"}, {"Xnum", "2"},    {"X0", "600001"},
            {"X1", "600002"},       {"Ynum", "1"},          {"Y0", "600001"},
        };
        for (const auto& [key, value] : settings)
        {
            WriteIni(folders.user + "user_tool.ini", "HG-Test_2_1", key, value);
            WriteIni(folders.user + "user_tool.ini", "Xgx-Test_1_1-默认方案", key, value);
        }
    }

    /// A unit whose first load has run. Its settings section ends in its type and 1.
    HWND Open(UnitType type, SIZE size)
    {
        const HWND unit = CreateUnit(type, static_cast<long>(type), 1, size);
        for (const UINT_PTR timer : kLoadTimers)
        {
            if (KillTimer(unit, timer))
                SendMessageA(unit, WM_TIMER, timer, 0);
        }
        Pump();
        return unit;
    }

    Spot Control(UnitType type, UINT id, SIZE size = kPaneSize)
    {
        const HWND control = GetDlgItem(Open(type, size), static_cast<int>(id));
        return {control, CenterOf(ClientRectOf(control))};
    }

    /// Everything on show: a new scheme makes a window draw its still picture too.
    Painted Shown()
    {
        TextRecorder recorder;
        SetLook(Look::Dark);
        return recorder.Take();
    }

    HWND OpenCounterClockwise()
    {
        const HWND unit = Open(UnitType::CounterClockwise, kPucuPane);
        std::vector<BarRecord> bars = DayBars(std::vector<float>(30, 10));
        const UnitDataBlock block{1, "600001", "甲", static_cast<int>(bars.size()), bars.data()};
        dll->QvnRun_ProcessMsg(GetParent(unit), WM_UNIT_SETDATA, reinterpret_cast<WPARAM>(&block), 0);
        return unit;
    }

    HWND OpenPointFigure()
    {
        EXPECT_EQ(ShowTool(ShowGNType::PointFigure), 1);
        return FindTopLevel("日线点数图");
    }

    /// The chart's buttons are drawn where its size puts them.
    static POINT ButtonOf(HWND chart, const char* caption)
    {
        TextRecorder recorder;
        const CRect client = ClientRectOf(chart);
        SendMessageA(chart, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
        Repaint(chart);
        return recorder.Take().PointOf(caption);
    }

    /// How many steps in from what it shows the chart is back at `start`.
    int ZoomStepsBack(HWND chart, const Image& start)
    {
        for (int steps = 0; steps <= 2 * kClicks; ++steps)
        {
            if (Capture(chart) == start)
                return steps;
            dll->QVN_ProcessMsg(ShowGNType::PointFigure, WM_KEYDOWN, VK_UP, 0);
        }
        return -1;
    }

    int Calls(HostCommand command) const { return static_cast<int>(host.Calls(command).size()); }
    int Calls(HostServiceRequest request) const { return static_cast<int>(host.Calls(request).size()); }

private:
    /// Every bar turns back, so that the chart has a column for each.
    static std::vector<BarRecord> ZigzagBars()
    {
        std::vector<float> closes;
        for (int i = 0; i < 60; ++i)
            closes.push_back(i % 2 ? 35.0f : 30.0f);
        return DayBars(closes);
    }

    const real::LongDoubleClicks m_longDoubleClicks;
};

TEST_F(QuickClicks, ADoubleClickOpensOnceAndStepsTwice)
{
    int dialogs = 0;
    const auto expectDialogs = [&](int count) {
        while (count-- > 0)
            ExpectDialog("设置", [&](HWND dialog) {
                ++dialogs;
                ClickButton(dialog, IDCANCEL);
            });
    };
    HWND chart = nullptr;
    Image start;

    struct Row
    {
        const char* name;
        std::function<Spot()> open;
        std::function<int()> count;
        int expected;
    };
    constexpr int kOpened = kClicks / 2;
    const Row rows[] = {
        {"the correlation unit's corner cell, which asks for the picker",
         [&] {
             return Spot{Open(UnitType::Correlation, kCorrelationPane), kCornerCell};
         },
         [&] { return Calls(HostServiceRequest::PickInstruments); }, kOpened},
        {"the correlation unit's cell that adds a column, which asks for a code",
         [&] {
             return Spot{Open(UnitType::Correlation, kCorrelationPane), kAddColumnCell};
         },
         [&] { return Calls(HostServiceRequest::CodeInput); }, kOpened},
        {"the correlation unit's help button", [&] { return Control(UnitType::Correlation, CXGXUnit::kHelpBtn); },
         [&] { return Calls(HostCommand::OpenLink); }, kOpened},
        {"the regression unit's link to an instrument",
         [&] {
             const HWND unit = Open(UnitType::Regression, kRegressionPane);
             return Spot{unit, Shown().PointOf("跳转->")};
         },
         [&] { return Calls(HostCommand::OpenInstrument); }, kOpened},
        {"the regression unit's help button",
         [&] { return Control(UnitType::Regression, HGUnit::kHelpBtn, kRegressionPane); },
         [&] { return Calls(HostCommand::OpenLink); }, kOpened},
        {"the volatility unit's help button", [&] { return Control(UnitType::Volatility, HVUnit::kHelpBtn); },
         [&] { return Calls(HostCommand::OpenLink); }, kOpened},
        {"the term curve's help button", [&] { return Control(UnitType::TermCurve, PCUnit::kHelpBtn); },
         [&] { return Calls(HostCommand::OpenLink); }, kOpened},
        {"the seasonal unit's instrument button, which asks for the picker",
         [&] { return Control(UnitType::Seasonal, SCUnit::kInstrumentABtn); },
         [&] { return Calls(HostServiceRequest::PickInstruments); }, kOpened},
        {"the counter-clockwise unit's help icon",
         [&] {
             return Spot{OpenCounterClockwise(), kPucuHelpIcon};
         },
         [&] { return Calls(HostCommand::OpenLink); }, kOpened},
        {"the counter-clockwise unit's settings icon, which opens a dialog",
         [&] {
             expectDialogs(kOpened);
             return Spot{OpenCounterClockwise(), kPucuSettingsIcon};
         },
         [&] { return dialogs; }, kOpened},
        {"the point-and-figure chart's help button",
         [&] {
             chart = OpenPointFigure();
             return Spot{chart, ButtonOf(chart, "帮助")};
         },
         [&] { return Calls(HostCommand::OpenLink); }, kOpened},
        {"the point-and-figure chart's button that zooms out, a step each",
         [&] {
             const POINT button = ButtonOf(chart, "加");
             start = Capture(chart);
             return Spot{chart, button};
         },
         [&] { return ZoomStepsBack(chart, start); }, kClicks},
    };
    for (const Row& row : rows)
    {
        host.ClearLog();
        const Spot spot = row.open();
        for (int click = 0; click < kClicks; ++click)
            real::Click(spot.window, spot.point);
        EXPECT_EQ(row.count(), row.expected) << row.name;
    }
}

TEST_F(QuickClicks, ADoubleClickOnTheTermCurvesVarietyLeavesItsPickerOpen)
{
    const HWND unit = Open(UnitType::TermCurve, kPaneSize);
    real::Click(unit, kVarietyButton);
    real::Click(unit, kVarietyButton);
    EXPECT_TRUE(Shown().Find("大连"));
    Click(unit, kCopperInPicker);
    EXPECT_TRUE(Shown().Find("铜 - CU"));
    EXPECT_FALSE(Shown().Find("大连"));
}
} // namespace
