/*
 * Holds the drawing helpers against plain GDI calls on an off-screen canvas: a ratio bar against
 * FillRect, a long series against one line per segment, and a buffered repaint against a single
 * BitBlt. Repeated turns a short step into a run long enough to time. The random points come from
 * a fixed seed, so each run draws the same picture.
 */
#include "drawing/BackBuffer.h"
#include "drawing/DrawKit.h"
#include "support/Bench.h"

#include <random>

namespace
{
constexpr COLORREF kColour = RGB(0, 170, 200);
constexpr CRect kChart(0, 0, 1200, 700);

std::vector<POINT> RandomWalk(int count)
{
    std::mt19937 random(1);
    std::vector<POINT> points;
    for (int i = 0, y = kChart.Height() / 2; i < count; ++i)
    {
        // The remainder is 0 to 20 and becomes a step of -10 to 10. The cast comes before the
        // subtraction, as an unsigned value would wrap below zero.
        y = std::clamp(y + static_cast<int>(random() % 21) - 10, 0, kChart.Height());
        // Spreads the points over the full width: 30,000 points on 1200 pixels put 25 on each x,
        // the last at 1199.
        points.push_back({i * kChart.Width() / count, y});
    }
    return points;
}

template <class Step>
auto Repeated(int times, Step step)
{
    // The step is copied into the closure, so a temporary may be passed in; whatever the step
    // itself refers to must still outlive the run.
    return [=] {
        for (int i = 0; i < times; ++i)
            step();
    };
}

class DrawingBench : public testing::Test
{
protected:
    // Has to stay ahead of m_dc, which is initialised from it, as members are built in the order
    // of declaration.
    test::Canvas m_canvas{kChart.Width(), kChart.Height()};
    CDC m_dc{m_canvas.Dc()};
};

TEST_F(DrawingBench, RatioBar)
{
    const CRect bar(10, 10, 130, 40);
    const CBrush brush(kColour);
    const auto fill = Repeated(5000, [&] { m_dc.FillRect(bar, brush); });
    const auto fullBar = [&](COLORREF frame) {
        // The frame colour is captured by value, since the parameter is gone by the time the run
        // is called.
        return Repeated(5000, [&, frame] { DrawKit::DrawRatioBar(m_dc, bar, 1.0f, frame, kColour, true, false); });
    };
    bench::Compare("full ratio bar, one colour / FillRect", 3.0, fullBar(kColour), fill);
    bench::Compare("full ratio bar, framed / FillRect", 3.0, fullBar(RGB(0, 0, 0)), fill);
}

TEST_F(DrawingBench, Series)
{
    const std::vector<POINT> points = RandomWalk(30000);
    bench::Compare(
        "30,000 points, width 2 / a line a segment", 0.25, [&] { DrawKit::DrawSeries(m_dc, points, kColour, 2); },
        [&] {
            for (size_t i = 1; i < points.size(); ++i)
                DrawKit::DrawLine(m_dc, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, kColour, PS_SOLID,
                                  2);
        });
}

TEST_F(DrawingBench, PointerMove)
{
    const std::vector<POINT> points = RandomWalk(30000);
    // Lives outside paint so that its contents last from one paint to the next; a buffer made anew
    // would have to draw all 30,000 points each time.
    BackBuffer buffer;
    const auto paint = [&] {
        buffer.Paint(
            m_dc, kChart, {RGB(0, 0, 0)}, [&](CDC& dc) { DrawKit::DrawSeries(dc, points, kColour, 2); },
            [&](CDC& dc) { DrawKit::DrawLine(dc, 600, 0, 600, kChart.bottom, kColour); });
    };
    // The source canvas sits behind a shared pointer because the step gets copied, and all copies
    // then use the same canvas.
    bench::Compare("pointer move over a kept chart / one BitBlt", 3.0, Repeated(20, paint),
                   Repeated(20, [&, source = std::make_shared<test::Canvas>(kChart.Width(), kChart.Height())] {
                       m_dc.BitBlt(kChart, source->Dc(), {0, 0});
                   }));
}
} // namespace
