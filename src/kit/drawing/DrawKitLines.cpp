/*
 * Draws the straight, dotted, dashed and curved lines, the arrows and the chart series. Nearly all
 * of it comes down to single segments drawn with the selected pen, so the functions that take a
 * colour first select a pen of their own. Patterned lines are walked only where the clip box shows
 * them, and a series is thinned and cut into short runs, which keeps long input cheap. LineTo
 * leaves out the end pixel, and the dashes, the curves and the arrowheads count on that.
 */
#include "drawing/DrawKit.h"

#include "framework/Number.h"

#include <vector>

namespace
{
constexpr int kStepOfDottedPen = 5;
constexpr int kDashLength = 5;
// A dash from 0 to 5 sets the pixels 0 to 4, so one pixel stays free before the next dash at 6.
constexpr int kDashPeriod = 6;

/// 30 degrees as the heads have always been drawn, a hair under std::numbers::pi / 6: the exact angle could move an
/// end by a pixel.
constexpr double kArrowAngle = 3.14159 / 6;
constexpr double kArrowHeadShare = 0.4;
constexpr double kFixedHeadLength = 50.0;

/// GDI turns a wide polyline into one region, in a time that grows with the square of its length.
constexpr std::size_t kSegmentsPerRun = 16;

/// Calls `visit` with `from`, `from + step` and so on below `to`, skipping those that start no step in `[low, high)`.
template <class Visit>
void ForEachStep(int from, int to, int step, int low, int high, Visit visit)
{
    // Skips whole steps only, so the pattern stays in place whatever part is visible. With from 0,
    // step 5 and low 12 the walk begins at 10, since a dash from there may reach into view. The
    // step must be at least 1, and the wide type keeps the difference and the last addition from
    // overflowing.
    const long long skipped = std::max(0LL, (static_cast<long long>(low) - from) / step);
    for (long long at = from + skipped * step; at < std::min(to, high); at += step)
        visit(static_cast<int>(at));
}

/// Walks the visible part of a horizontal or vertical line from its smaller end.
template <class Visit>
void WalkStraightLine(const CDC& dc, CPoint a, CPoint b, int step, Visit visit)
{
    // One coordinate must be equal in both points; if the y values differ, the line is taken as
    // vertical at a.x.
    const CRect clip = dc.GetClipBox();
    if (a.y == b.y)
        ForEachStep(std::min(a.x, b.x), std::max(a.x, b.x), step, clip.left, clip.right,
                    [&](int x) { visit(CPoint(x, a.y)); });
    else
        ForEachStep(std::min(a.y, b.y), std::max(a.y, b.y), step, clip.top, clip.bottom,
                    [&](int y) { visit(CPoint(a.x, y)); });
}

/// The shaft, and a head whose strokes are `headShare` of it.
void StrokeArrow(CDC& dc, POINT from, POINT to, double headShare)
{
    DrawSegment(dc, from.x, from.y, to.x, to.y);
    // The vector points from the head back along the shaft, and is turned by the angle to either
    // side. For an arrow from (0, 0) to (100, 0) with a share of 0.4, the strokes end near (65,
    // -20) and (65, 20).
    const double dx = static_cast<double>(from.x) - to.x;
    const double dy = static_cast<double>(from.y) - to.y;
    for (const double angle : {kArrowAngle, -kArrowAngle})
    {
        DrawSegment(dc, to.x, to.y, ToPixel(to.x + headShare * (std::cos(angle) * dx - std::sin(angle) * dy)),
                    ToPixel(to.y + headShare * (std::cos(angle) * dy + std::sin(angle) * dx)));
    }
}

/// Two half parabolas v(u) that meet in the middle, as one `segment(u, v, u - 1, v')` for each u.
template <class Segment>
void TraceSCurve(int u1, int v1, int u2, int v2, Segment segment)
{
    // Halving before adding avoids an overflow of the int sum. For u from 0 to 10 and v from 0 to
    // 20, the middle is 5 and the bend 10 / 25 = 0.4, so both halves reach v = 10 there. The
    // callers make sure that u1 is below u2.
    const double middle = u1 / 2.0 + u2 / 2.0;
    const double bend = SafeDivide(v2 / 2.0 - v1 / 2.0, (middle - u1) * (middle - u1));
    const auto leaving = [&](double u) { return ToPixel(v1 + bend * (u - u1) * (u - u1)); };
    const auto arriving = [&](double u) { return ToPixel(v2 - bend * (u - u2) * (u - u2)); };
    // Each segment runs backwards, so with a thin pen the pixel left out is the one where the
    // previous segment began, and the last point of the curve does get drawn.
    for (int u = u1; u <= middle; ++u)
        segment(u, leaving(u), u - 1, leaving(u - 1));
    for (int u = static_cast<int>(middle); u <= u2; ++u)
        segment(u, arriving(u), u - 1, arriving(u - 1));
}

/// Of consecutive points in one pixel column, only the first, the last and the two extremes leave a mark.
std::vector<POINT> ThinColumns(std::span<const POINT> points)
{
    std::vector<POINT> kept;
    for (auto first = points.begin(); first != points.end();)
    {
        const auto end = std::find_if(first, points.end(), [x = first->x](POINT point) { return point.x != x; });
        // The extremes are added in the order in which they occur, so the line keeps its course. A
        // column with the y values 5, 9, 7, 2, 6 keeps 5, 9, 2, 6, which covers the same pixels.
        const auto [top, bottom] = std::ranges::minmax_element(first, end, {}, &POINT::y);
        for (const auto point : {first, std::min(top, bottom), std::max(top, bottom), end - 1})
        {
            // A column with a single point yields it four times here, and it must be kept once.
            if (kept.empty() || CPoint(kept.back()) != CPoint(*point))
                kept.push_back(*point);
        }
        first = end;
    }
    return kept;
}
} // namespace

bool DrawSegment(CDC& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    return dc.LineTo(x2, y2);
}

void DrawArrowLine(CDC& dc, POINT from, POINT to)
{
    const double length = std::hypot(static_cast<double>(from.x) - to.x, static_cast<double>(from.y) - to.y);
    StrokeArrow(dc, from, to, SafeDivide(kFixedHeadLength, length));
}

void DrawKit::MoveLine(CDC& dc, int x1, int y1, int x2, int y2)
{
    DrawSegment(dc, x1, y1, x2, y2);
}

void DrawKit::DrawLine(CDC& dc, int x1, int y1, int x2, int y2, COLORREF colour, int style, int width)
{
    const CPen pen(style, width, colour);
    const ScopedSelect selected(dc, pen);
    DrawSegment(dc, x1, y1, x2, y2);
    if (width > 1)
        dc.SetPixel(x1, y1 - 1, colour);
}

void DrawKit::DrawSeries(CDC& dc, std::span<const POINT> points, COLORREF colour, int width)
{
    const std::vector<POINT> thinned = ThinColumns(points);
    const CPen pen(PS_SOLID, width, colour);
    const ScopedSelect selected(dc, pen);
    // Neighbouring runs share a point, so the line has no gaps: 40 points are drawn as 16, 16 and
    // 7 segments. Fewer than two points draw nothing.
    for (std::span rest(thinned); rest.size() > 1;)
    {
        const std::size_t segments = std::min(kSegmentsPerRun, rest.size() - 1);
        dc.Polyline(rest.first(segments + 1));
        rest = rest.subspan(segments);
    }
}

void DrawKit::DrawDottedLine(CDC& dc, int x1, int y1, int x2, int y2, COLORREF colour, int step) const
{
    if (step == kStepOfDottedPen)
        DrawLine(dc, x1, y1, x2, y2, colour, PS_DOT, 1);
    else if (x1 != x2 && y1 != y2)
    {
        const ScopedSelect selected(dc, m_penDotted);
        DrawSegment(dc, x1, y1, x2, y2);
    }
    else
        WalkStraightLine(dc, {x1, y1}, {x2, y2}, std::max(step, 1),
                         [&](CPoint at) { dc.SetPixel(at.x, at.y, colour); });
}

void DrawKit::DrawDottedRect(CDC& dc, const RECT& rc, COLORREF colour, int step) const
{
    DrawDottedLine(dc, rc.left, rc.top, rc.right, rc.top, colour, step);
    DrawDottedLine(dc, rc.right, rc.top, rc.right, rc.bottom, colour, step);
    DrawDottedLine(dc, rc.right, rc.bottom, rc.left, rc.bottom, colour, step);
    DrawDottedLine(dc, rc.left, rc.bottom, rc.left, rc.top, colour, step);
    // The walk leaves out the larger end of each side. The other three corners are the smaller end
    // of some side, so only this one is missing.
    dc.SetPixel(rc.right, rc.bottom, colour);
}

void DrawKit::DrawDashedLine(CDC& dc, int x1, int y1, int x2, int y2) const
{
    if (x1 != x2 && y1 != y2)
        return;
    // Limits the last dash, and also keeps each dash straight: on a horizontal line end.y equals
    // at.y, so adding the dash length to y has no effect. From 0 to 8 the dashes run from 0 to 5
    // and from 6 to 8.
    const CPoint end(std::max(x1, x2), std::max(y1, y2));
    const ScopedSelect selected(dc, m_penSolid);
    WalkStraightLine(dc, {x1, y1}, {x2, y2}, kDashPeriod, [&](CPoint at) {
        DrawSegment(dc, at.x, at.y, std::min(end.x, at.x + kDashLength), std::min(end.y, at.y + kDashLength));
    });
}

void DrawKit::DrawArrow(CDC& dc, int x1, int y1, int x2, int y2, COLORREF colour, int style, int width)
{
    const CPen pen(style, width, colour);
    const ScopedSelect selected(dc, pen);
    StrokeArrow(dc, {x1, y1}, {x2, y2}, kArrowHeadShare);
    if (width > 1)
        dc.SetPixel(x1, y1 - 1, colour);
}

void DrawKit::DrawParabola(CDC& dc, int x1, int y1, int x2, int y2, COLORREF colour, int width)
{
    // Every step of the curve goes through DrawLine, so a wide curve also gets the extra pixel
    // above the start of each step.
    const auto line = [&](int xa, int ya, int xb, int yb) { DrawLine(dc, xa, ya, xb, yb, colour, PS_SOLID, width); };
    // The curve needs x to increase; a flat or reversed one becomes a plain line.
    if (y1 == y2 || x1 >= x2)
        line(x1, y1, x2, y2);
    else
        TraceSCurve(x1, y1, x2, y2, line);
}

void DrawKit::DrawParabolaVert(CDC& dc, int x1, int y1, int x2, int y2, COLORREF colour, int width)
{
    // The curve is traced along y here, so the arguments arrive as y before x and are swapped back
    // for drawing.
    const auto line = [&](int ya, int xa, int yb, int xb) { DrawLine(dc, xa, ya, xb, yb, colour, PS_SOLID, width); };
    if (x1 == x2 || y1 >= y2)
        line(y1, x1, y2, x2);
    else
        TraceSCurve(y1, x1, y2, x2, line);
}
