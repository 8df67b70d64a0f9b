/*
 * Paints the chart from the state that the other members prepare, without changing it. `OnPaint`
 * has `Draw` fill the buffer and adds the unfinished trend line separately. `Draw` works in
 * layers: top strip, marks, grid lines, trend lines, dates, frame and prices. Positions come from
 * `m_view`, which must have been arranged for the current window size and columns.
 */
#include "point_figure/PointMap.h"

#include <algorithm>

namespace
{
constexpr int kMarkGap = 2;
constexpr int kGridDotStep = 6;
constexpr int kLeastGridSpacing = 40;
constexpr int kMonthLabelWidth = 30;
constexpr int kYearLabelWidth = 60;
constexpr int kPriceLabelWidth = 60;
constexpr int kInformationGap = 2;
/// A price label takes two rows of boxes that are smaller than this.
constexpr int kLeastOneRowLabel = 12;

// In pixels, at any DPI.
constexpr int kTrendLineWidth = 3;
constexpr int kFrameWidth = 2;
constexpr int kYearDotStep = 2;

/// A price that is too long for its margin loses decimals: cut off, it would read as another number.
CString FittingPrice(CDC& dc, const PMScale& scale, int boxIndex, int width)
{
    CString text = scale.FormatBoxPrice(boxIndex);
    // Drops one decimal at a time until the text fits. With none left, the whole number is
    // returned even if it is still too wide.
    for (int decimals = kMaxBoxDecimals - 1; decimals >= 0 && dc.GetTextExtent(text).cx > width; --decimals)
        text = scale.FormatBoxPrice(boxIndex, decimals);
    return text;
}
} // namespace

void CPointMap::OnPaint()
{
    const auto drawUnfinishedLine = [this](CDC& dc) { DrawTrendLine(dc, *m_lineStart, m_mouseCell); };
    // The painter dereferences `m_lineStart`, so it is passed only while a line is being drawn.
    m_buffer.Paint(*this, {m_palette.background, m_font}, std::bind_front(&CPointMap::Draw, this),
                   m_lineStart ? Painter(drawUnfinishedLine) : Painter());
}

void CPointMap::Draw(CDC& dc) const
{
    DrawTopStrip(dc);
    // A window too small for a grid still gets its top strip; everything below needs cells.
    if (m_view.Grid().IsRectEmpty())
        return;
    DrawMarks(dc);
    DrawGridLines(dc);
    for (const PMTrendLine& line : m_trendLines)
        DrawTrendLine(dc, m_view.CellOf(line.start), m_view.CellOf(line.end));
    DrawDateScale(dc);
    DrawKit::DrawFrame(dc, m_view.Grid(), m_palette.frame, PS_SOLID, kFrameWidth);
    DrawPriceScale(dc);
}

/// Visits only the cells in view, however long or tall the chart is.
void CPointMap::DrawMarks(CDC& dc) const
{
    // The pens are declared before `state` and so destroyed after it, when the device context has
    // its former pen back.
    const CPen crossPen(PS_SOLID, Scale(1), m_palette.cross);
    const CPen circlePen(PS_SOLID, Scale(1), m_palette.circle);
    const ScopedDCState state(dc);
    dc.IntersectClipRect(m_view.Grid());

    // A box of 30 pixels at design DPI gives (30 - 2) / 2 = 14, which leaves a gap between
    // neighbouring marks.
    const int halfSize = (m_view.BoxPixels() - Scale(kMarkGap)) / 2;
    const PMPlace topRight = m_view.PlaceOf({1, 1});
    // One cell beyond the whole ones covers the cut-off cells at the left and bottom edges. A grid
    // 900 wide with boxes of 28 has 32 whole cells and 4 pixels of a 33rd.
    const PMPlace bottomLeft = m_view.PlaceOf({m_view.WholeCells().cx + 1, m_view.WholeCells().cy + 1});
    const auto drawColumn = [&](int at, const PMColumn& column) {
        dc.SelectObject(column.rising ? crossPen : circlePen);
        // The column is cut to the rows in view; if it lies wholly above or below them, the loop
        // does not run.
        const int lowest = std::max(column.bottom, bottomLeft.boxIndex);
        for (int box = std::min(column.top, topRight.boxIndex); box >= lowest; --box)
        {
            const CPoint centre = m_view.RectOf(m_view.CellOf({at, box})).CenterPoint();
            if (column.rising)
                DrawKit::DrawCross(dc, centre.x, centre.y, halfSize);
            else
                DrawKit::DrawCircle(dc, centre.x, centre.y, nullptr, halfSize);
        }
    };

    // The view may reach past both ends of the chart, so the indexes are bounded before
    // `m_columns` is accessed. An empty chart gives -1 and draws nothing.
    const int last = std::min(topRight.displayColumn, static_cast<int>(m_columns.size()) - 1);
    for (int at = std::max(bottomLeft.displayColumn, 0); at <= last; ++at)
    {
        for (const std::optional<PMColumn>& slot : m_columns[at].slots)
        {
            if (slot)
                drawColumn(at, *slot);
        }
    }
}

void CPointMap::DrawGridLines(CDC& dc) const
{
    const CRect& grid = m_view.Grid();
    const int spacing = std::max(m_view.BoxPixels(), Scale(kLeastGridSpacing));
    for (int x = grid.right; x >= grid.left; x -= spacing)
        m_kit.DrawDottedLine(dc, x, grid.top, x, grid.bottom, m_palette.grid, Scale(kGridDotStep));
    for (int y = grid.top; y <= grid.bottom; y += spacing)
        m_kit.DrawDottedLine(dc, grid.left, y, grid.right, y, m_palette.grid, Scale(kGridDotStep));
}

/// Between the bottom-left corners of two cells.
void CPointMap::DrawTrendLine(CDC& dc, PMCell start, PMCell end) const
{
    const CRect from = m_view.RectOf(start);
    const CRect to = m_view.RectOf(end);
    const ScopedDCState state(dc);
    // Either end may lie outside the grid after panning or zooming; clipping keeps the visible
    // part at its true slope.
    dc.IntersectClipRect(m_view.Grid());
    DrawKit::DrawLine(dc, from.left, from.bottom, to.left, to.bottom, m_palette.trendLine, PS_SOLID, kTrendLineWidth);
}

/// From right to left. A new month is marked at the last column that starts before it.
void CPointMap::DrawDateScale(CDC& dc) const
{
    const CRect& grid = m_view.Grid();
    const int bottom = GetClientRect().bottom;
    int freeUpTo = grid.right;
    // Starts at the second cell, because each column is compared with its right neighbour, which
    // is one cell nearer the edge.
    for (int cell = 2; cell <= m_view.WholeCells().cx; ++cell)
    {
        const int at = m_view.PlaceOf({cell, 1}).displayColumn;
        // Both the column and its right neighbour must exist.
        if (at < 0 || at + 1 >= std::ssize(m_columns))
            continue;
        const BarDate earlier = m_columns[at].date;
        const BarDate later = m_columns[at + 1].date;
        if (earlier.month == later.month)
            continue;

        const int x = m_view.RectOf({cell, 1}).left;
        // Drawn before the label is tested for room, so the line marks a new year even where no
        // text fits.
        if (earlier.year != later.year)
            m_kit.DrawDottedLine(dc, x, grid.top, x, grid.bottom, m_palette.frame, kYearDotStep);

        // The year is written only at a January. A December column followed by a February one gets
        // the year line, but the label of month 2.
        const bool january = later.month == 1;
        const CRect label(x, grid.bottom, x + Scale(january ? kYearLabelWidth : kMonthLabelWidth), bottom);
        // Going leftwards, a label must end where the previous one begins. A skipped label does
        // not move that limit.
        if (label.right > freeUpTo)
            continue;
        DrawKit::DrawLabel(dc, label, m_palette.text, DT_SINGLELINE,
                           january ? FormatText("%d年", later.year) : FormatText("%d月", later.month));
        freeUpTo = x;
    }
}

void CPointMap::DrawPriceScale(CDC& dc) const
{
    const int width = Scale(kPriceLabelWidth);
    const int right = GetClientRect().right;
    const int labelRows = m_view.BoxPixels() < Scale(kLeastOneRowLabel) ? 2 : 1;
    // A free row follows each label, so a font that is taller than its rows needs no clipping.
    for (int row = 1; row + labelRows - 1 <= m_view.WholeCells().cy; row += labelRows + 1)
    {
        const int top = m_view.RectOf({1, row}).top;
        const int bottom = top + labelRows * m_view.BoxPixels();
        // The price is that of the label's upper row, also when it takes two.
        const CString price = FittingPrice(dc, m_scale, m_view.PlaceOf({1, row}).boxIndex, width);
        DrawKit::DrawLabel(dc, CRect(right - width, top, right, bottom), m_palette.text, kTextLeft | DT_NOCLIP, price);
        DrawKit::DrawLabel(dc, CRect(0, top, width, bottom), m_palette.text, kTextRight | DT_NOCLIP, price);
    }
}

void CPointMap::DrawTopStrip(CDC& dc) const
{
    CRect information(Scale(kPriceLabelWidth) + Scale(kInformationGap), Scale(1), m_view.Grid().right,
                      m_view.Grid().top - Scale(1));
    for (const Button& button : Buttons())
    {
        // The reset button appears only after the view was moved; until then its space goes to the
        // information text.
        if (button.press == &CPointMap::ResetView && !m_view.IsMoved())
            continue;
        const CRect rect = RectOf(button);
        DrawKit::DrawFrame(dc, rect, m_palette.text);
        DrawKit::DrawLabel(dc, rect, m_palette.text, kTextCenter, button.caption);
        // The text ends before the leftmost button drawn. With the grid's right edge at 900 and
        // design DPI that is 583, or 638 without the reset button.
        information.right = std::min(information.right, rect.left - Scale(kInformationGap));
    }
    if (!information.IsRectEmpty())
        DrawKit::DrawLabel(dc, information, m_palette.text, kTextLeft | DT_END_ELLIPSIS, InformationLine());
}

CString CPointMap::InformationLine() const
{
    CString box = "传统模式";
    if (m_settings.kind == PMBoxKind::Atr)
        box = FormatText("ATR  ATR长度:%d", m_settings.atrLength);
    else if (m_settings.kind == PMBoxKind::Percentage)
        box = FormatText("百分比  比率:%.4f％", m_settings.percent);
    else if (m_settings.kind == PMBoxKind::Custom)
    {
        const int decimals = CountDecimals(m_settings.boxSize);
        // A box size with more decimals than the limit leaves the whole line empty, not just this
        // part.
        if (decimals > kMaxBoxDecimals)
            return {};
        box = FormatWithDecimals(m_settings.boxSize, decimals);
    }
    // These are the settings, not what was loaded: 1200 bars with a setting of 3000 still show
    // 3000.
    return FormatText("K线数量:%d  格值:%s  反转格数:%d", m_settings.barCount, box.GetString(), m_settings.reversal);
}
