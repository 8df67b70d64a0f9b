/*
 * Draws the strip from the rectangles that the layout left in the items, and changes none of its
 * state. A paint clips to the strip, goes through a memory context with the font that was also
 * used for measuring, and then branches into tabs or cells. The order of drawing settles what
 * stays visible where shapes overlap: the current tab comes after the other tabs, and the arrows
 * come last.
 */
#include "controls/SwitchEx.h"

#include "drawing/MemDC.h"

namespace
{
constexpr UINT kCaptionFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr int kArrowInset = 3;
/// A fitted cell that ends this near to the right edge has been cut, and stays empty.
constexpr int kCutCellMargin = 3;

CRgn PolygonRegion(std::initializer_list<POINT> corners)
{
    CRgn region;
    region.Attach(CreatePolygonRgn(corners.begin(), static_cast<int>(corners.size()), ALTERNATE));
    return region;
}

CRgn BottomTabShape(const CRect& cell, const CRect& text)
{
    // Wide at the top and narrow at the bottom: a cell from 0 to 56 with a text area from 10 to 46
    // slants inward by 10 on both sides.
    return PolygonRegion({cell.TopLeft(), {cell.right, cell.top}, text.BottomRight(), {text.left, text.bottom}});
}

/// Three pixels are left out of the top left corner to round it.
CRgn TopTabShape(const CRect& cell, const CRect& text)
{
    // The left side is upright and only the right one slants. At a height of 20, a first tab with
    // a text 30 wide runs to 40 at the top and to 60 at the bottom.
    return PolygonRegion({{cell.left, cell.top + 2},
                          {cell.left + 2, cell.top},
                          {text.right, text.top},
                          cell.BottomRight(),
                          {cell.left, cell.bottom}});
}

void DrawCentredCaption(CDC& dc, const SwitchItem& item, COLORREF colour)
{
    CRect rect = item.rcText;
    ++rect.left;
    dc.SetTextColor(colour);
    dc.DrawText(item.strText, rect, kCaptionFormat | DT_CENTER);
}
} // namespace

void CSwitchEx::OnPaint()
{
    // Created before the early return, because a WM_PAINT that is left without BeginPaint comes
    // again and again.
    CPaintDC target(this);
    if (m_items.empty() || m_nStyle > Style::TopTabs)
        return;
    // The class borrows the clipping of the parent.
    target.IntersectClipRect(m_rcLayout);
    CMemDC dc(target);
    const ScopedSelect font(dc, m_font);
    dc.SetBkMode(TRANSPARENT);
    if (m_nStyle == Style::BottomTabs || m_nStyle == Style::TopTabs)
        DrawTabs(dc);
    else
        DrawCells(dc);
}

// The current item wins over the one under the mouse, and that one over an item's own colour. The
// index must name an item, as it is not checked here.
COLORREF CSwitchEx::CaptionColor(int index) const
{
    if (index == m_nCurSel)
        return m_clrCurText;
    return index == m_nHot ? m_clrHotText : m_items[index].clrCustom.value_or(m_clrText);
}

void CSwitchEx::DrawTabs(CDC& dc) const
{
    dc.FillSolidRect(m_rcLayout, m_clrBack);
    // Stops at the first tab whose text area would pass the right edge, so no later tab is drawn
    // either. The current tab is exempt: it is drawn below wherever it lies, on top of the edges
    // of its neighbours.
    for (int index = 0; HasItem(index) && m_items[index].rcText.right <= m_rcLayout.right; ++index)
    {
        if (index != m_nCurSel)
            DrawTab(dc, index);
    }
    if (HasItem(m_nCurSel))
        DrawTab(dc, m_nCurSel);
    // Tabs that are scrolled out to the left still get drawn, and the arrows cover what they leave
    // in the first 26 pixels.
    if (m_bScrollMode)
        DrawArrows(dc);
}

void CSwitchEx::DrawTab(CDC& dc, int index) const
{
    const SwitchItem& item = m_items[index];
    const CRect& cell = item.rcCell;
    const bool current = index == m_nCurSel;
    const bool top = m_nStyle == Style::TopTabs;

    const CRgn shape = top ? TopTabShape(cell, item.rcText) : BottomTabShape(cell, item.rcText);
    const COLORREF currentFill = index == m_nHot ? m_clrCurHotFill : m_clrCurFill;
    FillRgn(dc, shape, CBrush(current ? currentFill : m_clrItemFill));
    FrameRgn(dc, shape, CBrush(m_clrFrame), 1, 1);
    if (current) // opens toward its page
    {
        // This row replaces a part of the frame, so it has to be painted after it. The page lies
        // below a top tab and above a bottom tab.
        const int edge = top ? cell.bottom - 1 : cell.top;
        dc.FillSolidRect({cell.left, edge, cell.right, edge + 1}, top ? m_clrCurFill : m_clrBack);
    }

    if (!top)
        return DrawCentredCaption(dc, item, CaptionColor(index));
    // The text area of a top tab is just as wide as its measured text, so the caption needs no
    // centring. The current one is set a pixel to the right.
    CRect caption = item.rcText;
    caption.OffsetRect(current ? 1 : 0, 0);
    ++caption.bottom;
    dc.SetTextColor(CaptionColor(index));
    dc.DrawText(item.strText, caption, kCaptionFormat);
}

void CSwitchEx::DrawArrows(CDC& dc) const
{
    CRect left = LeftArrowRect();
    CRect right = RightArrowRect();
    const CRect both(left.TopLeft(), CSize(right.right, GetHeight()));
    dc.FillSolidRect(both, m_clrBack);
    dc.Draw3dRect(both, m_clrArrow, m_clrArrow);

    // The inset leaves the left triangle the columns from 3 to 10 and the right one those from 16
    // to 23.
    const int half = GetHeight() / 2;
    left.DeflateRect(kArrowInset, kArrowInset);
    right.DeflateRect(kArrowInset, kArrowInset);
    const CBrush brush(m_clrArrow);
    FillRgn(dc, PolygonRegion({{left.right, left.top}, left.BottomRight(), {left.left, half}}), brush);
    FillRgn(dc, PolygonRegion({right.TopLeft(), {right.left, right.bottom}, {right.right, GetHeight() - half}}), brush);
}

void CSwitchEx::DrawCells(CDC& dc) const
{
    const bool fitted = m_nStyle == Style::FittedCells;
    dc.FillSolidRect(m_rcLayout, fitted ? m_clrCurCell : m_clrBack);
    dc.Draw3dRect(m_rcLayout, m_clrFrame, m_clrFrame);
    for (int index = 0; HasItem(index); ++index)
    {
        const SwitchItem& item = m_items[index];
        // The text area ends one pixel before the cell does, so the fills below leave this
        // dividing line alone.
        dc.FillSolidRect({item.rcCell.right - 1, item.rcCell.top, item.rcCell.right, item.rcCell.bottom}, m_clrFrame);
        if (index == m_nCurSel)
        {
            // Narrower by a pixel on each side, so that the first fill remains as a thin upright
            // line to the left and right of the current cell.
            CRect inner = item.rcText;
            inner.DeflateRect(1, 0);
            dc.FillSolidRect(item.rcText, m_clrBack);
            dc.FillSolidRect(inner, m_clrCurCell);
        }
        else
            dc.FillSolidRect(item.rcText, fitted ? m_clrCurCell : m_clrItemFill);

        // In a strip 100 wide, a fitted cell that ends at 96 has its text area end at 95, below
        // 97, and gets its caption. One that was cut at 100 ends its text area at 99 and gets
        // none.
        if (!fitted || item.rcText.right < GetWidth() - kCutCellMargin)
            DrawCentredCaption(dc, item, CaptionColor(index));
    }
}
