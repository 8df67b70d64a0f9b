/*
 * Turns the shown curves into pixels and answers what lies under the pointer. PlaceOf combines the
 * month axis with the price range, and both the drawing and the hit test for contracts go through
 * it, so they agree on where a point is. Hover stores the month and pointer position that DrawTip
 * later reads; the drawing methods change no state. Colours come from a curve's index, which ties
 * line, legend and tip row together.
 */
#include "term_curve/TermChart.h"

#include "Dates.h"
#include "framework/Number.h"

namespace
{
constexpr int kDotStep = 4;
constexpr int kThickLine = 2;
constexpr int kPriceLines = 5;
constexpr int kTextGap = 2;
constexpr int kLabelGap = 5;

// Half sizes.
constexpr int kMarkerReach = 2;
constexpr int kLinkReach = 5;
constexpr int kHoverReach = 10;
constexpr int kMonthLabelReach = 50;
constexpr int kPriceLabelReach = 10;
constexpr int kSampleMarkerReach = 5;

constexpr int kSampleLength = 30;

// PtInRect leaves out the right and bottom edges, so a reach of 5 around x = 100 accepts 95 to
// 104.
constexpr CRect SquareAround(POINT centre, int reach)
{
    return {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach};
}

struct TipRow
{
    COLORREF colour;
    CString left;
    CString right;
};

/// A heading, and a row for each point of the month.
std::vector<TipRow> TipRows(const TermCurves& data, int month, COLORREF headingColour, const CString& varietyName)
{
    std::vector<TipRow> rows;
    for (const TermCurve& curve : data.curves)
    {
        for (const CurvePoint& point : curve.points)
        {
            // `month` is an index into the months, not a yymm value.
            if (point.Month() != data.months[month])
                continue;
            // The heading waits for the first match, as it shows that point's code. Further
            // contracts of the same month get rows under the same heading.
            if (rows.empty())
                rows.push_back({headingColour, varietyName, point.code});
            rows.push_back({PCPalette::kCurves[curve.index], FormatDate(curve.date), FormatText("%.2f", point.price)});
        }
    }
    return rows;
}
} // namespace

// Members are initialised in the order of their declaration, so m_data must stay declared before
// m_axis, which takes the number of months from it.
TermChart::TermChart(TermCurves curves, const PCLayout& layout)
    : m_data(std::move(curves)), m_layout(layout), m_axis(static_cast<int>(m_data.months.size()), layout.plot.Width())
{
}

CPoint TermChart::PlaceOf(const CurvePoint& point) const
{
    const CRect& plot = m_layout.plot;
    // Pixels grow downwards, hence the subtraction. In a plot from 10 to 210 with prices from 100
    // to 200, a price of 150 has share 0.5 and lands at 210 - 0.5 * 200 = 110.
    return {MonthX(m_data.MonthIndexOf(point)),
            ToPixel(plot.bottom - m_data.prices.ShareOf(point.price) * plot.Height())};
}

std::optional<int> TermChart::MonthAt(POINT point) const
{
    for (int month = 0; m_layout.plot.PtInRect(point) && month < std::ssize(m_axis.offsets); ++month)
    {
        // A month at x = 100 answers from 90 to 109. Where months lie closer together than that,
        // the bands overlap and the earlier month wins.
        if (point.x >= MonthX(month) - kHoverReach && point.x < MonthX(month) + kHoverReach)
            return month;
    }
    return std::nullopt;
}

CStringArray TermChart::GetContractsAt(POINT point) const
{
    CStringArray codes;
    if (!m_layout.plot.PtInRect(point))
        return codes;
    for (const TermCurve& curve : m_data.curves)
    {
        for (const CurvePoint& candidate : curve.points)
        {
            // A contract whose points on two curves both lie near the pointer is listed twice.
            if (SquareAround(PlaceOf(candidate), kLinkReach).PtInRect(point))
                codes.push_back(candidate.code);
        }
    }
    return codes;
}

bool TermChart::Hover(std::optional<CPoint> pointer)
{
    const bool wasOn = m_hoverMonth.has_value();
    m_hoverMonth = pointer ? MonthAt(*pointer) : std::nullopt;
    m_hover = pointer.value_or(CPoint());
    // True also when the pointer has just left a month, so that the old tip is erased, and when it
    // moves within one, because the tip follows it. False means no tip before or after.
    return wasOn || m_hoverMonth;
}

void TermChart::DrawChart(CDC& dc, const DrawKit& kit, const PCPalette& palette) const
{
    const CRect& plot = m_layout.plot;
    DrawKit::DrawLine(dc, m_layout.client.left, plot.bottom, m_layout.client.right, plot.bottom, palette.grid);
    DrawKit::DrawLine(dc, plot.right, plot.top, plot.right, plot.bottom, palette.grid);
    kit.DrawDottedLine(dc, plot.left, plot.top, plot.left, plot.bottom, palette.grid, kDotStep);
    // Without points there are no months or prices to label, so just the frame is drawn.
    if (!m_data.HasData())
        return;

    DrawMonthAxis(dc, kit, palette);
    DrawPriceAxis(dc, kit, palette);
    for (const TermCurve& curve : m_data.curves)
        DrawCurve(dc, curve);
}

void TermChart::DrawMonthAxis(CDC& dc, const DrawKit& kit, const PCPalette& palette) const
{
    const CRect& plot = m_layout.plot;
    for (const int month : m_axis.labelled)
    {
        const int x = MonthX(month);
        // On a sparse axis the last labelled month gets its label but no dotted line.
        if (!m_axis.sparse || month != m_axis.labelled.back())
            kit.DrawDottedLine(dc, x, plot.top, x, plot.bottom, palette.grid, kDotStep);

        // 2405 splits into 24 and 05 and is written as 2024-05.
        const int yymm = m_data.months[month];
        const CRect label(x - kMonthLabelReach, plot.bottom + kTextGap, x + kMonthLabelReach, m_layout.client.bottom);
        DrawKit::DrawFormattedText(dc, label, palette.text, kTextCenter | DT_NOCLIP, "%d-%02d", 2000 + yymm / 100,
                                   yymm % 100);
    }
}

void TermChart::DrawPriceAxis(CDC& dc, const DrawKit& kit, const PCPalette& palette) const
{
    const CRect& plot = m_layout.plot;
    for (int k = 0; k < kPriceLines; ++k)
    {
        const int y = plot.top + plot.Height() / kPriceLines * k;
        kit.DrawDottedLine(dc, plot.left, y, plot.right, y, palette.grid, kDotStep);

        const CRect label(plot.right + kLabelGap, y - kPriceLabelReach, m_layout.client.right, y + kPriceLabelReach);
        // Prices from 100 to 200 give the labels 200, 180, 160, 140 and 120. The cast is needed,
        // as the integer quotient would be 0 on all five lines.
        DrawKit::DrawFormattedText(dc, label, palette.text, kTextLeft | DT_NOCLIP, "%.2f",
                                   m_data.prices.ValueAt(1 - static_cast<double>(k) / kPriceLines));
    }
}

void TermChart::DrawCurve(CDC& dc, const TermCurve& curve) const
{
    const COLORREF colour = PCPalette::kCurves[curve.index];
    std::vector<POINT> places;
    // Markers are filled while the places are collected; the line then joins them in the order of
    // the points, which is not sorted by month here.
    for (const CurvePoint& point : curve.points)
        DrawKit::FillBar(dc, SquareAround(places.emplace_back(PlaceOf(point)), kMarkerReach), colour);
    DrawKit::DrawSeries(dc, places, colour, kThickLine);
}

void TermChart::DrawLegend(CDC& dc) const
{
    CRect rest = m_layout.legend;
    const int y = rest.CenterPoint().y;
    for (const TermCurve& curve : m_data.curves)
    {
        const COLORREF colour = PCPalette::kCurves[curve.index];
        // `rest.left` is a pen position. From 0, the sample runs from 5 to 35 with its marker
        // around 20, the date starts at 40, and the next entry follows the width of that text.
        rest.left += kLabelGap;
        DrawKit::DrawLine(dc, rest.left, y, rest.left + kSampleLength, y, colour, PS_SOLID, kThickLine);
        DrawKit::FillBar(dc, SquareAround({rest.left + kSampleLength / 2, y}, kSampleMarkerReach), colour);
        rest.left += kSampleLength + kLabelGap;
        rest.left += DrawKit::DrawLabel(dc, rest, colour, kTextLeft, FormatCompactDate(curve.date)).cx;
    }
}

void TermChart::DrawTip(CDC& dc, const PCPalette& palette, const CString& varietyName) const
{
    if (!m_hoverMonth)
        return;
    const int x = MonthX(*m_hoverMonth);
    DrawKit::DrawLine(dc, x, m_layout.plot.top, x, m_layout.plot.bottom, palette.grid, PS_SOLID, kThickLine);

    const std::vector<TipRow> rows = TipRows(m_data, *m_hoverMonth, palette.text, varietyName);
    const CSize size(m_layout.tipRow.cx, m_layout.tipRow.cy * static_cast<int>(rows.size()));
    // The tip hangs from the pointer but is pushed back at the right and bottom edges: with a
    // client right edge of 800 and a tip 150 wide, a pointer at 700 puts it at 650.
    const CPoint corner(std::min(m_hover.x, m_layout.client.right - size.cx),
                        std::min(m_hover.y, m_layout.client.bottom - size.cy));
    DrawKit::FillBar(dc, CRect(corner, size), palette.tip);

    CRect line(corner, m_layout.tipRow);
    line.left += kTextGap;
    for (const TipRow& row : rows)
    {
        DrawKit::DrawLabel(dc, line, row.colour, kTextLeft, row.left);
        DrawKit::DrawLabel(dc, line, row.colour, kTextRight, row.right);
        line.OffsetRect(0, line.Height());
    }
}
