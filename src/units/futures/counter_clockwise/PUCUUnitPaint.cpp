/*
 * Paints the counter-clockwise unit from data it already holds. OnPaint passes Draw to the buffer,
 * and Draw puts down the left line and the title whatever the data. The curve, the figures and the
 * compass follow only once there are two points, because all three show a step between points.
 * GetState picks the colour of each step of the curve and, with the same settings, the compass
 * label to highlight. States index the tables here, the palette and the layout, so the order of
 * PucuState must hold in all of them.
 */
#include "counter_clockwise/PUCUUnit.h"

#include "framework/Number.h"

namespace
{
// This width and the reach below go through Scale where they are used, unlike the pixel lengths
// further down.
constexpr int kCurveWidth = 2;
constexpr int kStartMarkReach = 4;
constexpr double kVolumeUnit = 10000;
constexpr const char* kUpArrow = "↑";
constexpr const char* kDownArrow = "↓";

// In pixels, at any DPI.
constexpr int kAveragesGap = 40;
constexpr int kStraightEndArrow = 40;
// Applied on both axes, so a diagonal arrow is about 45 pixels long, near the 40 of a straight
// one.
constexpr int kDiagonalEndArrow = 32;

/// Which way each state points on the screen.
constexpr CSize kDirections[kPucuDirectionCount] = {{1, 0},  {1, -1}, {0, -1}, {-1, -1},
                                                    {-1, 0}, {-1, 1}, {0, 1},  {1, 1}};
constexpr const char* kStateLabels[kPucuStateCount] = {"1", "2", "3", "4", "5", "6", "7", "8", "0"};

/// Stretches the range of the points over the plot.
class CurveProjection
{
public:
    // `points` must not be empty, as minmax has no result for an empty range; Draw returns early
    // below two points.
    CurveProjection(std::span<const PucuPoint> points, const CRect& plot) : m_plot(plot)
    {
        const auto [cheapest, dearest] = std::ranges::minmax(points, {}, &PucuPoint::price);
        const auto [thinnest, busiest] = std::ranges::minmax(points, {}, &PucuPoint::volume);
        m_least = {cheapest.price, thinnest.volume};
        m_pricePerPixel = PerPixel(cheapest.price, dearest.price, plot.Height());
        m_volumePerPixel = PerPixel(thinnest.volume, busiest.volume, plot.Width());
    }

    CPoint operator()(PucuPoint point) const
    {
        // The least volume and price lie at the plot's bottom left, and y shrinks as the price
        // rises. With prices from 100 to 120 over 200 pixels, one pixel is 0.1, so 110 lies 100
        // pixels above the bottom.
        return {ToPixel(m_plot.left + (double{point.volume} - m_least.volume) / m_volumePerPixel),
                ToPixel(m_plot.bottom - (double{point.price} - m_least.price) / m_pricePerPixel)};
    }

private:
    static double PerPixel(double least, double most, int pixels)
    {
        const double step = SafeDivide(most - least, pixels);
        // A flat range has no step. Using 1 avoids a division by zero and puts all its points on
        // the left or bottom edge.
        return step > 0 ? step : 1;
    }

    CRect m_plot;
    PucuPoint m_least;
    double m_pricePerPixel;
    double m_volumePerPixel;
};

/// Where a line from the middle of `box` leaves it; `direction` is -1, 0 or 1 each way.
CPoint EdgeOf(const CRect& box, CSize direction)
{
    const CPoint middle = box.CenterPoint();
    const int xs[] = {box.left, middle.x, box.right};
    const int ys[] = {box.top, middle.y, box.bottom};
    // Adding 1 turns -1, 0 and 1 into an index: {1, -1} picks the right and the top, so the upper
    // right corner.
    return {xs[direction.cx + 1], ys[direction.cy + 1]};
}
} // namespace

void PUCUUnit::OnPaint()
{
    m_buffer.Paint(*this, {m_palette.background, m_font}, std::bind_front(&PUCUUnit::Draw, this));
}

void PUCUUnit::Draw(CDC& dc) const
{
    DrawKit::DrawLine(dc, 0, 0, 0, GetClientRect().bottom, m_palette.leftLine);
    DrawTitle(dc);

    const std::span<const PucuPoint> points = m_curve.Points();
    if (points.size() < 2)
        return;
    const PucuPoint before = points[points.size() - 2];
    DrawCurve(dc, points);
    DrawFigures(dc, before, points.back());
    DrawCompass(dc, GetState(before, points.back(), m_curve.GetSettings()));
}

void PUCUUnit::DrawTitle(CDC& dc) const
{
    const CString title = m_name.IsEmpty() ? CString("无数据显示 按F5键进入分析图") : m_code + " " + m_name;
    DrawKit::DrawLabel(dc, m_layout.title, m_palette.text, DT_SINGLELINE, title);
    if (m_name.IsEmpty())
        return;
    for (const auto& [rect, icon] : {std::pair(m_layout.settingsIcon, kIconSettings), {m_layout.helpIcon, kIconHelp}})
        m_kit.DrawImage(dc, rect.left, rect.top, rect.Width(), rect.Height(), icon);
}

void PUCUUnit::DrawCurve(CDC& dc, std::span<const PucuPoint> points) const
{
    const CurveProjection project(points, m_layout.plot);
    COLORREF colour = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        const CPoint from = project(points[i - 1]);
        const CPoint to = project(points[i]);
        colour = m_palette.states[GetState(points[i - 1], points[i], m_curve.GetSettings())];
        DrawKit::DrawLine(dc, from.x, from.y, to.x, to.y, colour, PS_SOLID, Scale(kCurveWidth));
    }

    CRect startMark(project(points.front()), CSize());
    startMark.InflateRect(Scale(kStartMarkReach), Scale(kStartMarkReach));
    DrawKit::FillBar(dc, startMark, m_palette.text);

    // The arrow has the newest step's colour, but its true direction, even where the ratios ignore that.
    const CPoint end = project(points.back());
    // GetStateNoRatio never gives kBothUnchanged, which would index past the end of kDirections.
    const CSize direction = kDirections[GetStateNoRatio(points[points.size() - 2], points.back())];
    const int reach = direction.cx != 0 && direction.cy != 0 ? kDiagonalEndArrow : kStraightEndArrow;
    DrawKit::DrawArrow(dc, end.x, end.y, end.x + reach * direction.cx, end.y + reach * direction.cy, colour);
}

void PUCUUnit::DrawFigures(CDC& dc, PucuPoint before, PucuPoint newest) const
{
    // Two points need at least two bars in use, so LastDate has a bar to read.
    const BarDate date = m_curve.LastDate();
    DrawKit::DrawFormattedText(dc, m_layout.dateRow, m_palette.text, kTextLeft, "逆时钟曲线 日期 %d/%02d/%02d N %d",
                               date.year, date.month, date.day, m_curve.GetSettings().length);

    CRect rest = m_layout.averagesRow;
    rest.left += DrawAverage(dc, rest, FormatText("均价Y %.2f", newest.price), newest.price - before.price);
    rest.left += kAveragesGap;
    // An average of 25000 shows as 2.50, but the arrow follows the undivided change, so it can
    // appear while the printed figure stays the same.
    DrawAverage(dc, rest, FormatText("均量X %.2f", newest.volume / kVolumeUnit), newest.volume - before.volume);
}

int PUCUUnit::DrawAverage(CDC& dc, CRect rect, const CString& text, float change) const
{
    const int width = DrawKit::DrawLabel(dc, rect, m_palette.text, kTextLeft, text).cx;
    rect.left += width;
    if (change > 0)
        DrawKit::DrawLabel(dc, rect, m_palette.upArrow, kTextLeft, kUpArrow);
    else if (change < 0)
        DrawKit::DrawLabel(dc, rect, m_palette.downArrow, kTextLeft, kDownArrow);
    // The room of an arrow counts even when none is drawn, so the volume average does not shift
    // when the price average stops changing.
    return width + DrawKit::MeasureText(dc, kUpArrow).cx;
}

void PUCUUnit::DrawCompass(CDC& dc, PucuState newest) const
{
    // Filled first, because the newest state's label is then drawn over it in the background
    // colour.
    DrawKit::FillBar(dc, m_layout.labels[newest], m_palette.highlight);
    for (int state = 0; state < kPucuDirectionCount; ++state)
    {
        const CSize direction = kDirections[state];
        const CPoint tail = EdgeOf(m_layout.arrows[state], CSize(-direction.cx, -direction.cy));
        const CPoint head = EdgeOf(m_layout.arrows[state], direction);
        DrawKit::DrawArrow(dc, tail.x, tail.y, head.x, head.y, m_palette.states[state]);
    }

    // Without a ratio GetState never gives kBothUnchanged, so the centre label is left out and
    // cannot be the highlighted one.
    const int labelCount = m_curve.GetSettings().HasRatio() ? kPucuStateCount : kPucuDirectionCount;
    for (int state = 0; state < labelCount; ++state)
    {
        const COLORREF colour = state == newest ? m_palette.background : m_palette.states[state];
        DrawKit::DrawLabel(dc, m_layout.labels[state], colour, kTextCenter | DT_NOCLIP, kStateLabels[state]);
    }
}
