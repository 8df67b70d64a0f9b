/*
 * Measures the regression and volatility units in two ways: whether a pointer move costs more with
 * 30,000 bars than with 250, and how a full repaint compares with the bare GDI calls for a similar
 * picture. The fixture adds random walks to the market, stores the unit's settings, creates the
 * unit in a window of its own and waits until its bars are shown. The yardsticks of the repaint
 * cases are computed from the same walks and pane size before any timing begins.
 */
#include "StatDates.h"
#include "drawing/DrawKit.h"
#include "regression/HGLayout.h"
#include "regression/ScatterPlot.h"
#include "support/Bench.h"
#include "volatility/HVLayout.h"

namespace
{
constexpr SIZE kPane{1700, 800};
constexpr int kFewBars = 250;
constexpr double kTarget = 1.5;

/// A random walk with a bar for every day from 1971 on.
std::vector<BarRecord> Walk(int count, unsigned seed)
{
    using namespace std::chrono;
    return bench::RandomWalk(static_cast<std::size_t>(count), seed, 1971y / January / 1);
}

/// `values` from the left to the right edge of `rc`.
std::vector<POINT> CurveIn(const CRect& rc, std::span<const float> values, const SeriesRange& range)
{
    // A share of 0 lands on the bottom edge and 1 on the top. With 1,000 values in 500 pixels,
    // value 999 falls on pixel 499.
    std::vector<POINT> points;
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        points.push_back({static_cast<LONG>(rc.left + i * rc.Width() / values.size()),
                          static_cast<LONG>(rc.bottom - range.ShareOf(values[i]) * rc.Height())});
    }
    return points;
}

/// In short runs, which is the fastest way to have GDI draw every segment of a wide line.
void DrawBareCurves(HDC dc, const std::vector<std::vector<POINT>>& curves)
{
    constexpr int kRun = 16;
    const CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
    const ScopedSelect selected(dc, pen);
    for (const std::vector<POINT>& points : curves)
    {
        // Each run starts on the last point of the one before, so no segment is lost: 40 points
        // are drawn as runs of 17, 17 and 8. The condition leaves out a run of one point, and thus
        // also curves with fewer than two.
        for (int first = 0; first + 1 < std::ssize(points); first += kRun)
            Polyline(dc, &points[first], std::min<int>(kRun + 1, points.size() - first));
    }
}

class ChartUnitBench : public test::DllTest
{
protected:
    /// A unit over two walks of this length. Each is in a window of its own, so that none covers another.
    HWND Open(UnitType type, int barCount)
    {
        // The bar count is part of the codes, so that the long and the short unit of one case have
        // instruments of their own.
        const std::string x = "X" + std::to_string(barCount);
        const std::string y = "Y" + std::to_string(barCount);
        host.services.GetMarket().Add({.market = 1, .code = x, .name = x}, Walk(barCount, 1));
        host.services.GetMarket().Add({.market = 1, .code = y, .name = y}, Walk(barCount, 2));

        // The section ends in the 1 and the bar count that are also passed to QvnRun_CreateUnit,
        // as in "HG-Test_1_250". The settings must be stored before that call.
        const std::string section = (type == UnitType::Regression ? "HG-Test_1_" : "HV-Test_1_") + y.substr(1);
        const auto store = [&](const std::string& key, const std::string& value) {
            test::WriteIni(folders.user + "user_tool.ini", section, key, value);
        };
        store("codeStr", x);
        store("codeStrX", x);
        store("codeStrY", y);
        store("TimeKind", "5");
        // All three periods get the same wide range. 30,000 days from 1971 on end in 2053, well
        // before 2060, so no bar is cut off.
        for (const std::string period : {"", "_A", "_B"})
        {
            store("syear" + period, "1971");
            store("eyear" + period, "2060");
            for (const char* key : {"smonth", "sday", "emonth", "eday"})
                store(key + period, "1");
        }

        // The recorder has to exist before the unit does, to catch the text of its first painting.
        test::TextRecorder recorder;
        const HWND pane = m_windows.emplace_back(kPane.cx, kPane.cy);
        // Otherwise a request logged for an earlier unit would end the wait below at once.
        host.ClearLog();
        dll->QvnRun_CreateUnit(type, pane, nullptr, 1, barCount, kKeyPrefix);
        EXPECT_TRUE(test::PumpUntil([&] { return !host.Calls(HostDataRequest::DayBars).empty(); }));
        // The same count and seed give the same walk again, so its last date is the one that the
        // unit must show.
        const std::string lastDay = FormatDate(Walk(barCount, 1).back().date).GetString();
        EXPECT_TRUE(recorder.Take().FindPart(lastDay)) << "the unit does not show all the bars";
        // The unit is the child that was created in the pane; the messages of the benchmarks go to
        // it and not to the pane.
        return GetWindow(pane, GW_CHILD);
    }

    void ComparePointerMoves(const std::string& name, UnitType type)
    {
        const auto sweep = [](HWND unit) {
            const auto moves = [unit] {
                // 180 moves along a slanted line, from (120, 160) to (657, 339), so both
                // coordinates change.
                for (int x = 120; x < 660; x += 3)
                {
                    SendMessageA(unit, WM_MOUSEMOVE, 0, MAKELPARAM(x, 120 + x / 3));
                    // Painting after every move keeps Windows from merging the invalid areas of
                    // several moves into one paint.
                    UpdateWindow(unit);
                }
            };
            // Focus and a full repaint come before the clock starts, so the moves begin on a
            // finished picture.
            return bench::Work(moves, [unit] { test::real::Focus(unit), test::Repaint(unit); });
        };
        // The short chart is the yardstick: a ratio near 1 means that the cost of a move hardly
        // depends on the number of bars.
        bench::Compare(name + ": pointer move, 30,000 / 250 bars", kTarget, sweep(Open(type, kMaxBars)),
                       sweep(Open(type, kFewBars)));
    }

    void CompareRepaint(const std::string& name, UnitType type, const std::function<void(HDC)>& bareCalls)
    {
        const HWND unit = Open(type, kMaxBars);
        const test::Canvas canvas(kPane.cx, kPane.cy);
        const auto repaint = [&] {
            SetLook(test::Look::Dark); // which drops the kept picture
            UpdateWindow(unit);
        };
        bench::Compare(name + ": repaint at 30,000 bars / bare GDI", kTarget, repaint, [&] { bareCalls(canvas.Dc()); });
    }

private:
    // A list never relocates its elements, so windows opened earlier stay put when another is
    // added. They last until the fixture is destroyed.
    std::list<test::TestWindow> m_windows;
};

TEST_F(ChartUnitBench, RegressionPointerMove)
{
    ComparePointerMoves("regression", UnitType::Regression);
}

TEST_F(ChartUnitBench, VolatilityPointerMove)
{
    ComparePointerMoves("volatility", UnitType::Volatility);
}

TEST_F(ChartUnitBench, RegressionRepaint)
{
    // Seeds 1 and 2 are those that Open uses for X and Y, so the yardstick draws the same data as
    // the unit.
    PairedSample sample(Walk(kMaxBars, 1), Walk(kMaxBars, 2));
    sample.Evaluate({}, {}, false);
    std::vector<CPoint> markers;
    std::vector<std::vector<POINT>> curves;
    for (const HGLayout::Period& period : HGLayout(CUnitWnd(), {CPoint(), kPane}, {}, true).periods)
    {
        const ScatterPlot plot(sample, period.scatter.plot);
        markers.insert(markers.end(), plot.Markers().begin(), plot.Markers().end());
        for (const ValueSeries* series : {&sample.X(), &sample.Y()})
            curves.push_back(CurveIn(period.lines.plot, series->values, series->range));
    }

    // Markers and curves are ready by now, which leaves nothing but drawing in the yardstick's
    // time.
    CompareRepaint("regression", UnitType::Regression, [&](HDC dc) {
        constexpr int r = ScatterPlot::kMarkerRadius;
        for (const CPoint at : markers)
        {
            // A diamond around the marker's centre, given by its lower, right, upper and left
            // corner.
            const POINT corners[] = {{at.x, at.y + r}, {at.x + r, at.y}, {at.x, at.y - r}, {at.x - r, at.y}};
            Polygon(dc, corners, std::size(corners));
        }
        DrawBareCurves(dc, curves);
    });
}

TEST_F(ChartUnitBench, VolatilityRepaint)
{
    const VolatilityStudy study(Walk(kMaxBars, 1), {});
    const HVLayout layout(CUnitWnd(), {CPoint(), kPane});
    std::vector<std::vector<POINT>> curves;
    for (const VolatilityCurve& curve : study.curves)
        curves.push_back(CurveIn(layout.chart, curve.Values(), study.range));

    CompareRepaint("volatility", UnitType::Volatility, [&](HDC dc) { DrawBareCurves(dc, curves); });
}
} // namespace
