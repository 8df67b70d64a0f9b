#include "list/XListCtrl.h"

namespace
{
constexpr COLORREF kOuterBackground = RGB(250, 250, 250);
constexpr COLORREF kSelectedBackground = RGB(188, 188, 188);
constexpr COLORREF kHighlightedBackground = RGB(29, 191, 199);
constexpr COLORREF kHighlightedText = RGB(0, 0, 0);
constexpr COLORREF kTickColour = RGB(255, 0, 0);
constexpr int kSpanningRowIndent = 10;

/// The text colour and the background.
std::pair<COLORREF, COLORREF> ColoursOf(const ListRow& row, const XLISTCTRLDATA& cell, bool selected)
{
    if (row.highlighted)
        return {kHighlightedText, kHighlightedBackground};
    if (row.greyed)
        return {GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_BTNFACE)};
    if (selected)
        return {GetSysColor(COLOR_WINDOWTEXT), kSelectedBackground};
    return {row.enabled ? cell.textColour : GetSysColor(COLOR_GRAYTEXT), cell.background};
}
} // namespace

void CXListCtrl::OnCustomDraw(NMHDR* header, LRESULT* result)
{
    auto& draw = *reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    CDC dc(draw.nmcd.hdc);
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT)
        *result = PaintSurroundings(dc);
    else if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT)
        *result = PaintRow(dc, static_cast<int>(draw.nmcd.dwItemSpec));
    else if (draw.nmcd.dwDrawStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM))
        *result = PaintCell(dc, draw);
}

/// The list view repaints only as much of a row as its own selection would cover.
void CXListCtrl::OnItemChanged(NMHDR* header, LRESULT*)
{
    const auto& change = *reinterpret_cast<const NMLISTVIEW*>(header);
    if ((change.uChanged & LVIF_STATE) && ((change.uOldState ^ change.uNewState) & LVIS_SELECTED))
        InvalidateRow(change.iItem);
}

/// The background is never erased, so this fills whatever neither the header nor a row covers.
LRESULT CXListCtrl::PaintSurroundings(CDC& dc) const
{
    const int count = GetItemCount();
    CRect rows;
    if (count > 0 && m_columnCount > 0)
        rows.UnionRect(GetItemRect(static_cast<int>(SendMessage(LVM_GETTOPINDEX))), GetItemRect(count - 1));

    const ScopedDCState state(dc);
    for (const CRect& covered : {rows, m_header.IsWindowVisible() ? m_header.GetRectInParent() : CRect()})
    {
        if (CRect visible; visible.IntersectRect(covered, GetClientRect()))
            ExcludeClipRect(dc, visible.left, visible.top, visible.right, visible.bottom);
    }
    dc.FillSolidRect(GetClientRect(), kOuterBackground);

    if (count == 0)
        return CDRF_SKIPDEFAULT;
    return m_columnCount > 0 ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
}

LRESULT CXListCtrl::PaintRow(CDC& dc, int item)
{
    if (!IsSpanningRow(item))
        return CDRF_NOTIFYSUBITEMDRAW;
    CellLook look = LookOf(item, 0);
    look.format = DT_LEFT;
    look.indent = kSpanningRowIndent;
    look.rightLine = true;
    look.checked.reset();
    m_painter.Paint(dc, GetItemRect(item), look, m_font);
    return CDRF_SKIPDEFAULT;
}

LRESULT CXListCtrl::PaintCell(CDC& dc, NMLVCUSTOMDRAW& draw)
{
    const int item = static_cast<int>(draw.nmcd.dwItemSpec);
    const CellLook look = LookOf(item, draw.iSubItem);
    draw.clrText = look.textColour;
    draw.clrTextBk = look.background;
    m_painter.Paint(dc, GetCellRect(item, draw.iSubItem), look, m_font);
    return CDRF_SKIPDEFAULT;
}

CellLook CXListCtrl::LookOf(int item, int column) const
{
    static const ListRow plainRow;
    const ListRow* const found = FindRow(item);
    const ListRow& row = found ? *found : plainRow;
    const Cell cell = column >= 0 && column < std::ssize(row.cells) ? row.cells[column] : Cell{};
    const auto [textColour, background] = ColoursOf(row, cell, GetItemState(item, LVIS_SELECTED) != 0);
    return {.text = GetItemText(item, column),
            .format = cell.format,
            .textColour = textColour,
            .background = background,
            .gridColour = m_gridColor,
            .leftLine = column > 0,
            .rightLine = column == m_columnCount - 1,
            .bottomLine = item == GetItemCount() - 1,
            .checked = m_checkBoxes ? cell.checked : std::nullopt,
            .checkColour = row.enabled ? kTickColour : GetSysColor(COLOR_GRAYTEXT)};
}
