/*
 * Times the paint and pointer handling of two charts at kMaxBars bars against the same code at
 * 250, so a target is the ratio by which the long series may cost more. The point-and-figure runs
 * get a newly opened chart before each round, so they look its window up again when they run. The
 * counter-clockwise runs keep one unit for the whole test and have only its data block replaced in
 * the preparation.
 */
#include "ChartsFixture.h"

#include "support/Bench.h"

#include <cmath>

namespace
{

constexpr int kFewBars = 250;

class ChartsBench : public ChartsFixture
{
protected:
    /// A chart of the smallest box, zoomed right out, with a mark in every cell.
    void OpenFullChart(int barCount, float swing)
    {
        if (const HWND earlier = FindChart())
            test::SendCommand(earlier, IDCANCEL);
        Store({{"Kinds", "3"}, {"BoxSize", "0.0625"}, {"SetKNum", "30000"}, {"IsClose", "1"}});
        OpenChart(Zigzag(barCount, 10, 10 + swing));
        // Six presses of the down key zoom out; the pump then works off what they left pending, so
        // none of it falls into the first timed run.
        ForwardKey(VK_DOWN, 6);
        test::Pump();
    }

    /// There is only one chart at a time, so each run opens its own.
    void CompareCharts(const std::string& name, const std::function<void()>& run)
    {
        bench::Compare(name, 2.0, {run, [this] { OpenFullChart(kMaxBars, 5000); }},
                       {run, [this] { OpenFullChart(kFewBars, 8); }}, 5);
    }

    // The two waves have different periods, about 126 and 145 bars, so the curve keeps drifting
    // instead of retracing one loop. The first value swings between 41 and 59; 250 bars make about
    // two turns.
    static Bars Loops(int count)
    {
        Bars bars;
        for (int i = 0; i < count; ++i)
            bars.push_back(MakeBar(i, 0, 0, 50 + 9 * std::sin(i / 20.f), 1e6f + 5e5f * std::cos(i / 23.f)));
        return bars;
    }
};

TEST_F(ChartsBench, PointFigure)
{
    CompareCharts("point and figure: paint, 30,000 bars / 250", [this] {
        // Each key gets its own UpdateWindow, because Windows would merge two invalidations into a
        // single WM_PAINT and half of the painting would go unmeasured.
        for (const UINT key : {VK_LEFT, VK_RIGHT})
        {
            ForwardKey(key);
            UpdateWindow(FindChart());
        }
    });
    CompareCharts("point and figure: drag step, 30,000 bars / 250", [] {
        const HWND chart = FindChart();
        SendMessageA(chart, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 300));
        // The drag goes 6 pixels right and back to where the button went down, so a run has two
        // painted steps and no net movement.
        for (const int x : {306, 300})
        {
            SendMessageA(chart, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, 300));
            UpdateWindow(chart);
        }
        SendMessageA(chart, WM_LBUTTONUP, 0, MAKELPARAM(300, 300));
    });
}

TEST_F(ChartsBench, CounterClockwise)
{
    const HWND unit = OpenCurve({});
    const Bars many = Loops(kMaxBars);
    const Bars few = Loops(kFewBars);
    // The returned step refers to the caller's bars without copying them, so many and few have to
    // outlive the comparison.
    const auto showing = [&](const Bars& bars) {
        return [&] {
            SendBlock(unit, BlockOf(bars));
            test::real::MoveTo(unit, {100, 100});
        };
    };

    const auto movePointer = [unit] {
        for (int x = 100; x < 200; ++x)
        {
            // Posting and pumping one move at a time lets the unit finish with each of the 100
            // positions before the next arrives.
            PostMessageA(unit, WM_MOUSEMOVE, 0, MAKELPARAM(x, 100));
            test::Pump();
        }
    };
    bench::Compare("counter-clockwise: pointer move, 30,000 bars / 250", 1.5, {movePointer, showing(many)},
                   {movePointer, showing(few)});

    // Nothing is pumped or updated between the 500 positions, so the loop does not force a paint;
    // each position differs from the one before.
    const auto movePosition = [&] {
        for (int back = 1; back <= 500; ++back)
            Forward(unit, WM_UNIT_SETPOS, kMaxBars - back);
    };
    bench::Compare("counter-clockwise: new position before its paint, 30,000 bars / 250", 1.5,
                   {movePosition, showing(many)}, {movePosition, showing(few)});
}

} // namespace
