/*
 * Works out where the tabs or cells of the strip lie and whether the strip scrolls. A layout
 * records the size, places the items from the left edge, and then shifts them past the arrows if
 * needed. The order matters, because placing reads the recorded size and shifting reads the placed
 * rectangles.
 */
#include "controls/SwitchEx.h"

#include <algorithm>

namespace
{
constexpr char kMark[] = "▲";
constexpr int kBottomTabTightening = 4;
constexpr int kCellPadding = 8;

/// Neighbouring tabs overlap by half their height, which is also the run of a slanted edge.
int PlaceTabs(std::span<SwitchItem> items, const CDC& dc, int height, bool bottomTabs)
{
    // At a height of 20, a first bottom tab with a text 30 wide gets the cell 0 to 56 and the text
    // area 10 to 46; the next cell starts at 46.
    const int slant = height / 2;
    const int gap = 2 * slant - (bottomTabs ? kBottomTabTightening : 0);
    int end = slant;
    for (SwitchItem& item : items)
    {
        // The mark is added before the text is measured, and only once, because each layout passes
        // here again.
        if (bottomTabs && item.bMarked && item.strText.Find(kMark) < 0)
            item.strText += kMark;
        const int start = end;
        end += gap + dc.GetTextExtent(item.strText).cx;
        item.rcCell = {start - slant, 0, end, height};
        item.rcText = {start, 0, end - (bottomTabs ? slant : gap), height};
    }
    return end == slant ? 0 : end;
}

int PlaceCells(std::span<SwitchItem> items, const CDC& dc, CSize strip, bool fitted)
{
    int start = 1;
    int end = 0;
    for (SwitchItem& item : items)
    {
        // Fitted cells stop at the strip's width, so they never make it scroll. The last equal
        // cell takes the remainder: three items in 100 pixels end at 33, 66 and 100.
        if (fitted)
            end = std::min(end + dc.GetTextExtent(item.strText).cx + kCellPadding, strip.cx);
        else
            end = &item == &items.back() ? strip.cx : end + strip.cx / static_cast<int>(items.size());
        item.rcCell = {std::exchange(start, end), 0, end, strip.cy};
        item.rcText = item.rcCell;
        item.rcText.DeflateRect(0, 1, 1, 1);
    }
    return end;
}
} // namespace

void CSwitchEx::SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    Layout(flags & SWP_NOSIZE ? m_rcLayout.Size() : CSize(width, height));
    CWnd::SetWindowPos(insertAfter, x, y, width, height, flags);
}

void CSwitchEx::Layout(CSize size)
{
    m_rcLayout = {CPoint(), size};
    const int needed = MeasureItems();
    // A layout without width keeps the mode, as any tab would seem too wide for it.
    if (size.cx > 0)
        m_bScrollMode = needed > size.cx;
    ShiftItems();
    Invalidate(false);
}

int CSwitchEx::Remeasure()
{
    const int needed = MeasureItems();
    ShiftItems();
    return needed;
}

int CSwitchEx::MeasureItems()
{
    const CClientDC dc(this);
    const ScopedSelect font(dc, m_font);
    switch (m_nStyle)
    {
    case Style::BottomTabs:
    case Style::TopTabs:
        return PlaceTabs(m_items, dc, GetHeight(), m_nStyle == Style::BottomTabs);
    case Style::EqualCells:
    case Style::FittedCells:
    case Style::ContrastCells:
        return PlaceCells(m_items, dc, m_rcLayout.Size(), m_nStyle == Style::FittedCells);
    }
    return 0;
}

void CSwitchEx::ShiftItems()
{
    if (!m_bScrollMode || m_items.empty())
    {
        m_nFirstVisible = 0;
        return;
    }
    m_nFirstVisible = std::clamp(m_nFirstVisible, 0, GetItemCount() - 1);
    // With the first visible cell placed at 46, everything moves by 26 - 46 = -20. Repeating the
    // step would move it by 0.
    const int shift = RightArrowRect().right - m_items[m_nFirstVisible].rcCell.left;
    for (SwitchItem& item : m_items)
    {
        item.rcCell.OffsetRect(shift, 0);
        item.rcText.OffsetRect(shift, 0);
    }
}
