/*
 * Draws simple shapes on a device context: crosses, circles, frames and ratio bars. The frame
 * functions select a pen of their own for the call, while crosses, circles and bare outlines use
 * whatever pen is already selected. A ratio bar with area is filled first and framed afterwards,
 * and one without area shrinks to a single line.
 */
#include "drawing/DrawKit.h"

#include "framework/Number.h"

namespace
{
/// With the right and bottom edge. Creates no object and leaves the context as it was.
void FillInclusive(CDC& dc, const RECT& rc, COLORREF colour)
{
    const COLORREF previous = SetDCBrushColor(dc, colour);
    // FillRect leaves out the right and bottom edge, so both grow by one: left 0 and right 10 fill
    // 11 columns.
    dc.FillRect({rc.left, rc.top, rc.right + 1, rc.bottom + 1}, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetDCBrushColor(dc, previous);
}

/// The lines of a bar that get its fill colour, edges included.
CRect FilledPart(CRect bar, float ratio, bool vertical, bool markOnly)
{
    // At least 1, so that a ratio of 0 still shows a line. A vertical bar grows upwards from its
    // bottom. With markOnly both edges coincide, which FillInclusive turns into a line one pixel
    // thick.
    const int reach = std::max(1, ToPixel(static_cast<float>(vertical ? bar.Height() : bar.Width()) * ratio));
    if (vertical)
        return {bar.left, bar.bottom - reach, bar.right, markOnly ? bar.bottom - reach : bar.bottom};
    return {markOnly ? bar.left + reach : bar.left, bar.top, bar.left + reach, bar.bottom};
}

void DrawFlatBar(CDC& dc, const RECT& rc, COLORREF colour, bool vertical)
{
    const CPoint start(rc.left, vertical ? rc.bottom : rc.top);
    const CPen pen(PS_SOLID, 1, colour);
    const ScopedSelect selected(dc, pen);
    dc.MoveTo(start);
    dc.LineTo(vertical ? rc.right : rc.left, rc.bottom);
    // LineTo stops short of its end point, so the way back paints the far pixel.
    dc.LineTo(start);
}
} // namespace

void DrawCrossMark(CDC& dc, int x, int y, int halfSize)
{
    DrawSegment(dc, x - halfSize, y - halfSize, x + halfSize, y + halfSize);
    DrawSegment(dc, x + halfSize, y - halfSize, x - halfSize, y + halfSize);
}

void DrawCircleOutline(CDC& dc, int x, int y, int radius)
{
    dc.Ellipse({x - radius, y - radius, x + radius, y + radius});
}

void DrawKit::DrawCross(CDC& dc, int x, int y, int halfSize)
{
    DrawCrossMark(dc, x, y, halfSize);
}

void DrawKit::DrawCircle(CDC& dc, int x, int y, const COLORREF* fill, int radius)
{
    DrawCircleOutline(dc, x, y, radius);
    // Without a colour the inside is still painted with the selected brush, because Ellipse fills
    // what it outlines.
    if (!fill)
        return;
    CRgn disc;
    if (disc.Attach(CreateEllipticRgn(x - radius, y - radius, x + radius, y + radius)))
        FillRgn(dc, disc, CBrush(*fill));
}

void DrawKit::DrawRectOutline(CDC& dc, const RECT& rc)
{
    // Polyline does not close a figure, so the first corner is repeated. Unlike Rectangle it
    // leaves the inside alone.
    const POINT corners[] = {
        {rc.left, rc.top}, {rc.right, rc.top}, {rc.right, rc.bottom}, {rc.left, rc.bottom}, {rc.left, rc.top}};
    dc.Polyline(corners);
}

void DrawKit::DrawFrame(CDC& dc, const RECT& rc, COLORREF colour, int style, int width)
{
    const CPen pen(style, width, colour);
    const ScopedSelect selected(dc, pen);
    DrawRectOutline(dc, rc);
}

void DrawKit::DrawRoundFrame(CDC& dc, const RECT& rc, POINT corner, COLORREF colour, int width)
{
    const CPen pen(PS_SOLID, width, colour);
    const ScopedSelect selected(dc, pen);
    dc.RoundRect(rc, corner);
}

void DrawKit::DrawRatioBar(CDC& dc, const RECT& rc, float ratio, COLORREF frame, COLORREF fill, bool vertical,
                           bool markOnly)
{
    const CRect bar = rc;
    if (bar.IsRectEmpty())
        return DrawFlatBar(dc, bar, frame, vertical);

    const CRect filled = FilledPart(bar, ratio, vertical, markOnly);
    FillInclusive(dc, filled, fill);
    // The frame is skipped only when the fill already covers the whole bar in the same colour.
    if (filled != bar || frame != fill)
        DrawFrame(dc, bar, frame);
    dc.MoveTo(bar.TopLeft());
}
