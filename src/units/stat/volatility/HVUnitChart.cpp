/*
 * Paints the unit and moves its crosshair. OnPaint hands two layers to the buffer: a still one
 * with the chart, table and frequency chart, and an overlay with what follows the crosshair.
 * PointOf maps a bar and a value to a pixel, and BarAt maps a pixel back to a bar. The mouse and
 * the arrow keys set m_ptCross, the point, together with m_nCursor, the bar under it, and then
 * invalidate only the left panel; the next paint reads both.
 */
#include "volatility/HVUnit.h"

#include "HostBridge.h"
#include "StatFormat.h"
#include "framework/Number.h"
#include "toolbar/ToolbarRow.h"

namespace
{
constexpr int kValueLines = 6;
constexpr int kMaxDateLabels = 10;
constexpr int kGridDotStep = 2;
constexpr int kCurveWidth = 2;
constexpr UINT kTextTopCenter = DT_CENTER | DT_SINGLELINE;

// Design sizes
constexpr int kLabelGap = 2;
constexpr int kLabelHeight = 20;
constexpr int kMonthHalfWidth = 30;
constexpr int kDateHalfWidth = 50;
constexpr int kReadoutGap = 5;
} // namespace

void HVUnit::OnPaint()
{
    const auto still = [this](CDC& dc) {
        DrawDateRange(dc);
        DrawLabels(dc);
        // The dates and labels show even without bars. The rest needs at least one, since PointOf
        // divides by the bar count.
        if (m_study.BarCount() == 0)
            return;
        DrawHVChart(dc);
        DrawStatsTable(dc);
        DrawFrequencyChart(dc);
    };
    const auto overlay = [this](CDC& dc) {
        // Emptied before the check, so that a double click finds no title where no read-out was
        // drawn. DrawReadout sets it again.
        m_rcTitle.SetRectEmpty();
        // Without bars the cursor is no valid index into the dates and curves that the read-out
        // takes its values from.
        if (m_study.BarCount() == 0)
            return;
        // Crosshair moves invalidate just this rectangle, so the overlay must not draw beyond it.
        dc.IntersectClipRect(m_layout.leftPanel);
        if (m_ptCross)
            DrawCrosshair(dc, *m_ptCross);
        DrawReadout(dc);
    };
    m_buffer.Paint(*this, {m_palette.back, m_font}, still, overlay);
}

/// They lie under the date field, and show only where that is missing.
void HVUnit::DrawDateRange(CDC& dc) const
{
    const CRect& start = m_layout.dateStart;
    const CRect& end = m_layout.dateEnd;
    // The dates are greyed while a preset range is chosen, as they do not determine the data then.
    const COLORREF colour = m_settings.range == kCustomRange ? m_palette.text : m_palette.grid;
    DrawKit::DrawLabel(dc, start, colour, kTextCenter, FormatDate(ToBarDate(m_settings.customDates.first)));
    DrawKit::DrawLabel(dc, CRect(start.right, start.top, end.left, end.bottom), colour, kTextCenter, "--");
    DrawKit::DrawLabel(dc, end, colour, kTextCenter, FormatDate(ToBarDate(m_settings.customDates.second)));
}

void HVUnit::DrawLabels(CDC& dc) const
{
    DrawKit::DrawLabel(dc, m_layout.labelHV, m_palette.text, kTextLeft | DT_NOCLIP, "历史HV");
    DrawKit::DrawLabel(dc, m_layout.labelNhxs, m_palette.text, kTextLeft, "年化系数");
}

void HVUnit::DrawHVChart(CDC& dc) const
{
    DrawKit::DrawFrame(dc, m_layout.chart, m_palette.grid);
    DrawValueAxis(dc);
    DrawDateAxis(dc);
    for (int k = 0; k < kWindowCount; ++k)
        DrawCurve(dc, m_study.curves[k].Values(), m_study.range, HVPalette::kCurve[k]);
    // The price has a range of its own, so it fills the chart's height whatever its size beside
    // the volatilities.
    if (m_settings.priceOverlay)
        DrawCurve(dc, m_study.closes, m_study.closeRange, HVPalette::kPrice);
}

void HVUnit::DrawValueAxis(CDC& dc) const
{
    const CRect& chart = m_layout.chart;
    for (int line = 0; line < kValueLines; ++line)
    {
        const double depth = (line + 0.5) / kValueLines;
        const int y = ToPixel(chart.top + depth * chart.Height());
        m_drawKit.DrawDottedLine(dc, chart.left, y, chart.right, y, m_palette.grid, kGridDotStep);
        DrawScaleLabels(dc, y, 1 - depth, false);
    }
}

/// The volatility left of the chart and, with the overlay, the price right of it, at `share` of their ranges.
void HVUnit::DrawScaleLabels(CDC& dc, int y, double share, bool atCrosshair) const
{
    const auto label = [&](int left, int right, COLORREF colour, UINT flags, const CString& text) {
        const CRect rc(left, y - Scale(kLabelHeight / 2), right, y + Scale(kLabelHeight / 2));
        // The filled box covers the axis label that may lie beneath it. Its text takes the general
        // text colour, as the price's own colour is meant for the plain background.
        if (atCrosshair)
            DrawKit::FillBar(dc, rc, m_palette.cross);
        DrawKit::DrawLabel(dc, rc, atCrosshair ? m_palette.text : colour, flags, text);
    };
    label(m_layout.client.left, m_layout.chart.left - Scale(kLabelGap), m_palette.text, kTextRight,
          FormatFixed(m_study.range.ValueAt(share), 4));
    if (m_settings.priceOverlay)
    {
        label(m_layout.chart.right + Scale(kLabelGap), m_layout.table.left, HVPalette::kPrice, kTextLeft,
              FormatFixed(m_study.closeRange.ValueAt(share), 2));
    }
}

void HVUnit::DrawDateAxis(CDC& dc) const
{
    const CRect& chart = m_layout.chart;
    // With fewer than ten bars there is one label for each bar, so that none is repeated.
    const int count = std::min(m_study.BarCount(), kMaxDateLabels);
    int labelledRight = 0;
    for (int i = 0; i < count; ++i)
    {
        // The middle of the label's slot. On a chart 1000 pixels wide with ten labels the first
        // lies 50 pixels in, which is bar 10 of 200.
        const int x = ToPixel(chart.left + (i + 0.5) * chart.Width() / count);
        m_drawKit.DrawDottedLine(dc, x, chart.bottom, x, chart.top, m_palette.grid, kGridDotStep);

        // A narrow chart has no room for them all.
        const CString month = FormatMonth(m_study.dates[BarAt(x)]);
        const int halfWidth = dc.GetTextExtent(month).cx / 2;
        // A month that would touch the last one drawn is left out, and so is one that would reach
        // past the window's left edge, as labelledRight starts at 0. The grid line stays in both
        // cases.
        if (x - halfWidth <= labelledRight)
            continue;
        labelledRight = x + halfWidth;
        const CRect rc(x - Scale(kMonthHalfWidth), chart.bottom + Scale(kLabelGap), x + Scale(kMonthHalfWidth),
                       m_layout.client.bottom);
        DrawKit::DrawLabel(dc, rc, m_palette.text, kTextTopCenter, month);
    }
}

/// `values` ends at the last bar.
void HVUnit::DrawCurve(CDC& dc, std::span<const float> values, const SeriesRange& range, COLORREF colour) const
{
    std::vector<POINT> points;
    points.reserve(values.size());
    // The values are aligned to the right: three values among ten bars belong to bars 7, 8 and 9.
    int bar = m_study.BarCount() - static_cast<int>(values.size());
    for (const float value : values)
        points.push_back(PointOf(bar++, value, range));
    DrawKit::DrawSeries(dc, points, colour, kCurveWidth);
}

void HVUnit::DrawCrosshair(CDC& dc, CPoint at) const
{
    const CRect& chart = m_layout.chart;
    DrawKit::DrawLine(dc, chart.left, at.y, chart.right, at.y, m_palette.cross);
    DrawKit::DrawLine(dc, at.x, chart.top, at.x, chart.bottom, m_palette.cross);
    // The share is counted from the bottom: in a chart from 100 to 300, a crosshair at y 150 has
    // 150 / 200 = 0.75 of the range. SafeDivide covers a chart without height.
    DrawScaleLabels(dc, at.y, SafeDivide(chart.bottom - at.y, chart.Height()), true);

    const CRect date(at.x - Scale(kDateHalfWidth), chart.bottom + Scale(kLabelGap), at.x + Scale(kDateHalfWidth),
                     chart.bottom + Scale(kLabelHeight));
    DrawKit::FillBar(dc, date, m_palette.cross);
    // The date comes from the cursor and not from `at`, so whoever sets the crosshair must set the
    // cursor with it.
    DrawKit::DrawLabel(dc, date, m_palette.text, kTextTopCenter, FormatDate(m_study.dates[m_nCursor]));
}

/// The items stand one after another. Where the table leaves the line too little room, it starts left of the chart,
/// as far as the panel's margin, and the instrument gives up what is still missing. The room is measured at each
/// window's highest value, so that the line stands still while the crosshair moves over the bars.
void HVUnit::DrawReadout(CDC& dc)
{
    const int gap = Scale(kReadoutGap);
    const auto width = [&](const CString& text) -> LONG { return DrawKit::MeasureText(dc, text).cx + gap; };
    const CString date = FormatDate(m_study.dates[m_nCursor]);
    const CString title = m_settings.instrument.code + '[' + m_strName + ']';
    // The width of all items but the title, each with its gap. The title alone is shortened, so
    // this room is kept free for the others.
    LONG others = width(date);
    for (int k = 0; k < kWindowCount; ++k)
        others += width(GetWindowName(k)) + width(FormatText("%.4f", m_study.curves[k].statistics.range.high));

    CRect rc = m_layout.readout;
    // The start moves left only as far as the text needs. With a right edge at 600, others of 500
    // and a title of 160, it would be -60 and is held at the margin, say 8.
    rc.left =
        std::clamp(rc.right - others - width(title), m_layout.leftPanel.left + Scale(ToolbarRow::kMargin), rc.left);
    // What the others leave, without the gap. In that example 592 - 500 = 92 remain, so with a gap
    // of 5 the title gets 87 pixels. The lower bound keeps the width from going below 0.
    const LONG titleWidth = std::clamp<LONG>(rc.Width() - others, gap, width(title)) - gap;
    const auto item = [&](COLORREF colour, const CString& text) {
        rc.left += DrawKit::DrawLabel(dc, rc, colour, kTextLeft, text).cx + gap;
    };
    item(m_palette.text, date);
    DrawKit::DrawLabel(dc, CRect(rc.left, rc.top, rc.left + titleWidth, rc.bottom), m_palette.text,
                       kTextLeft | DT_END_ELLIPSIS, title);
    // Kept for OnLButtonDblClk, which opens the instrument on a double click in this rectangle.
    m_rcTitle.SetRect(rc.left, rc.top, rc.left + titleWidth + gap, rc.bottom);
    rc.left = m_rcTitle.right;
    for (int k = 0; k < kWindowCount; ++k)
    {
        item(HVPalette::kCurve[k], GetWindowName(k));
        item(HVPalette::kCurve[k], FormatText("%.4f", m_study.curves[k].byBar[m_nCursor]));
    }
}

/// A value outside the range, as the 0 of a bar before a curve starts, lies on the chart's edge.
CPoint HVUnit::PointOf(int bar, float value, const SeriesRange& range) const
{
    // There must be at least one bar. Bar 10 of 200 lies 50 pixels into a chart 1000 wide; y is
    // counted up from the bottom, so a larger value gives a smaller y.
    const CRect& chart = m_layout.chart;
    return {ToPixel(chart.left + static_cast<double>(bar) * chart.Width() / m_study.BarCount()),
            ToPixel(chart.bottom - std::clamp(range.ShareOf(value), 0.0, 1.0) * chart.Height())};
}

int HVUnit::BarAt(int x) const
{
    const CRect& chart = m_layout.chart;
    const double bar = SafeDivide(static_cast<double>(x - chart.left) * m_study.BarCount(), chart.Width());
    // A point at the right edge would give the bar count itself, so the last bar is the limit. The
    // order of min and max matters without bars: min gives -1 and max lifts it to 0, whereas
    // std::clamp must not be called with an upper bound below the lower one.
    return std::max(std::min(SaturateToInt(bar), m_study.BarCount() - 1), 0);
}

void HVUnit::MoveCrosshair(CPoint point)
{
    // When the pointer leaves the chart only the crosshair goes. The cursor stays, so the read-out
    // keeps showing the last bar. Moves outside the chart with no crosshair to remove cause no
    // repaint.
    if (m_layout.chart.PtInRect(point))
    {
        m_ptCross = point;
        m_nCursor = BarAt(point.x);
    }
    else if (m_ptCross)
        m_ptCross.reset();
    else
        return;
    InvalidateRect(m_layout.leftPanel, false);
}

void HVUnit::OnMouseMove(UINT, CPoint point)
{
    MoveCrosshair(point);
    Default();
}

void HVUnit::OnLButtonDblClk(UINT flags, CPoint point)
{
    // A double click on the title lies outside the branch that moves the crosshair only if the
    // title does not overlap the chart; the hit test itself uses the rectangle of the last paint.
    MoveCrosshair(point);
    if (m_rcTitle.PtInRect(point))
        return host::OpenInstrument(m_settings.instrument);
    // Only the title gives a double click a meaning; elsewhere it is the second press of two quick clicks.
    OnLButtonDown(flags, point);
}

void HVUnit::OnKeyDown(UINT key)
{
    if (m_study.BarCount() == 0 || (key != VK_LEFT && key != VK_RIGHT))
        return;
    m_nCursor = std::clamp(m_nCursor + (key == VK_LEFT ? -1 : 1), 0, m_study.BarCount() - 1);
    // The crosshair jumps to the first window's curve at the new bar, even if none was showing.
    // Before that window is full the value is 0, and PointOf keeps the point on the chart.
    m_ptCross = PointOf(m_nCursor, m_study.curves[0].byBar[m_nCursor], m_study.range);
    InvalidateRect(m_layout.leftPanel, false);
}
