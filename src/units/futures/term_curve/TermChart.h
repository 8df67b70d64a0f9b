#pragma once

#include "drawing/DrawKit.h"
#include "term_curve/MonthAxis.h"
#include "term_curve/PCLayout.h"
#include "term_curve/PCPalette.h"
#include "term_curve/TermCurves.h"

#include <optional>

/// The curves placed on the plot. It is made anew for other curves or another layout, so no position, and no hovered
/// month, outlives the data that it belongs to. Its own sizes are pixels at every DPI.
///
/// A point of contract month i and price p lies at
///
///     x = plot.left + offset of month i (`MonthAxis`)
///     y = plot.bottom - (p - low) / (high - low) * plot height
///
/// with low and high the extent of all the shown prices; when they are equal, every point lies halfway up. The price
/// axis has five dotted lines, from the top down a fifth of the height apart in whole pixels, each labelled with the
/// price that many fifths of the extent below the highest; the lowest price gets no label. Points are placed afresh for
/// every drawing and question, O(points), and the hovered month is found among the months, O(months).
class TermChart
{
public:
    TermChart() = default;
    TermChart(TermCurves curves, const PCLayout& layout);

    const TermCurves& GetCurves() const { return m_data; }
    /// The codes of all the points near `point`.
    CStringArray GetContractsAt(POINT point) const;
    /// Has the cursor and the tip follow the pointer. Answers whether that changed the picture.
    bool Hover(std::optional<CPoint> pointer);

    void DrawChart(CDC& dc, const DrawKit& kit, const PCPalette& palette) const;
    void DrawLegend(CDC& dc) const;
    /// The cursor and the tip of the hovered month, if there is one.
    void DrawTip(CDC& dc, const PCPalette& palette, const CString& varietyName) const;

private:
    int MonthX(int month) const { return m_layout.plot.left + m_axis.offsets[month]; }
    CPoint PlaceOf(const CurvePoint& point) const;
    std::optional<int> MonthAt(POINT point) const;

    void DrawMonthAxis(CDC& dc, const DrawKit& kit, const PCPalette& palette) const;
    void DrawPriceAxis(CDC& dc, const DrawKit& kit, const PCPalette& palette) const;
    void DrawCurve(CDC& dc, const TermCurve& curve) const;

    TermCurves m_data;
    PCLayout m_layout;
    MonthAxis m_axis;
    std::optional<int> m_hoverMonth;
    CPoint m_hover;
};
