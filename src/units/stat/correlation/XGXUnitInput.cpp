/*
 * Turns mouse, keyboard and context-menu input on the grid into scrolling, selection and commands.
 * m_layout.CellAt maps a point to a cell, and each axis then looks at its own coordinate of that
 * cell. Handlers that scroll or select change m_views first and finish with Refresh, which clamps
 * the scroll positions and repaints. A left press also starts a drag, held as m_dragAnchor plus
 * the mouse capture, and EndDrag clears both.
 */
#include "correlation/XGXUnit.h"

#include "HostBridge.h"
#include "framework/Menu.h"
#include "stat_ids.h"

namespace
{
constexpr XgxCell kCorner{0, 0};

int SlotOn(XgxAxis axis, XgxCell cell)
{
    return axis == kColumnAxis ? cell.column : cell.row;
}

/// As 删除行[name], where an '&' is not to become a mnemonic.
CString MenuText(const char* action, CString name)
{
    // `name` is a copy, so the list entry keeps its text. A&B becomes A&&B, which the menu shows
    // as A&B.
    name.Replace("&", "&&");
    return FormatText("%s[%s]", action, name.GetString());
}

/// Also enables the item.
void Offer(CMenu& menu, UINT id, const CString& text)
{
    ModifyMenuA(menu, id, MF_BYCOMMAND | MF_STRING, id, text);
}

// `index` must name an entry, because its name is read unchecked. For entry 0 both backward moves
// are greyed, since Has(-1) is false; for the last entry both forward ones are.
void OfferEdits(CMenu& menu, const XgxList& list, int index)
{
    for (const UINT id : {ID_XGX_MOVE_BACK, ID_XGX_MOVE_TO_FRONT})
        menu.EnableMenuItem(id, list.Has(index - 1));
    for (const UINT id : {ID_XGX_MOVE_FORWARD, ID_XGX_MOVE_TO_END})
        menu.EnableMenuItem(id, list.Has(index + 1));
    Offer(menu, ID_XGX_MODIFY, MenuText("修改", list[index].name));
}
} // namespace

bool CXGXUnit::IsAddCell(XgxAxis axis, XgxCell cell) const
{
    // The add cell comes right after the last entry: with 6 entries and first = 3 it is slot 6 - 3
    // + 1 = 4, which is on screen only if the axis has at least 5 slots.
    const int slot = m_views[axis].SlotOf(List(axis).Count());
    return slot < SlotCount(axis) && cell == HeaderCell(axis, slot);
}

void CXGXUnit::SelectCell(XgxCell cell, bool headerWhenBeyond)
{
    if (cell == kCorner)
        return;
    for (const XgxAxis axis : kXgxAxes)
    {
        XgxAxisView& view = m_views[axis];
        // A click on a column header has row slot 0, so the row view selects its own `first`,
        // which SelectedEntry reads as no row. Passing `view.first` gives a slot past the entries
        // the same result.
        view.Select(SlotOn(axis, cell), List(axis).Count(), headerWhenBeyond ? view.first : 0);
    }
    Refresh();
}

void CXGXUnit::ClearSelection()
{
    for (XgxAxisView& view : m_views)
        view.selected = 0;
}

void CXGXUnit::OnLButtonDown(UINT, CPoint point)
{
    if (!m_layout.grid.PtInRect(point))
        return;
    SetFocus(); // for the arrow keys
    const XgxCell cell = m_layout.CellAt(point);
    if (cell == kCorner)
        return AddByPicker();

    for (const XgxAxis axis : kXgxAxes)
    {
        if (IsAddCell(axis, cell))
            return AddByCodeInput(axis, point); // which leaves the selection as it was
    }
    SelectCell(cell, false);
    SetCapture();
    m_dragAnchor = point;
}

void CXGXUnit::OnMouseMove(UINT flags, CPoint point)
{
    // The button may have been released where this window did not see it, so a move without it
    // ends the drag.
    if (!(flags & MK_LBUTTON))
        EndDrag();
    if (!m_dragAnchor)
        return;
    // Division truncates towards zero, so a move shorter than a cell keeps the old anchor and
    // small moves add up. With 120-pixel columns, 250 pixels to the right add 2 to `first`.
    const int columns = (point.x - m_dragAnchor->x) / m_layout.cell.cx;
    const int rows = (point.y - m_dragAnchor->y) / m_layout.cell.cy;
    if (columns == 0 && rows == 0)
        return;
    m_views[kColumnAxis].first += columns;
    m_views[kRowAxis].first += rows;
    m_dragAnchor = point;
    Refresh();
}

void CXGXUnit::EndDrag()
{
    m_dragAnchor.reset();
    if (HasCapture())
        ReleaseCapture();
}

void CXGXUnit::OnLButtonDblClk(UINT flags, CPoint point)
{
    EndDrag();
    if (!m_layout.grid.PtInRect(point))
        return;
    const XgxCell cell = m_layout.CellAt(point);
    for (const XgxAxis axis : kXgxAxes)
    {
        const int slot = SlotOn(axis, cell);
        const int entry = m_views[axis].EntryAt(slot);
        // Slot 0 is the other axis' header, and Has rules out the add cell and the blank slots
        // after it.
        if (slot > 0 && cell == HeaderCell(axis, slot) && List(axis).Has(entry))
            return host::OpenInstrument(List(axis)[entry].instrument);
    }
    // Only an instrument's header gives a double click a meaning; elsewhere it is the second press of two quick clicks.
    OnLButtonDown(flags, point);
}

void CXGXUnit::OnRButtonDown(UINT, CPoint point)
{
    if (!m_layout.grid.PtInRect(point))
        return;
    EndDrag();
    SelectCell(m_layout.CellAt(point), true);
    m_menuPoint = point;

    CMenu menu(IDR_XGX_MENU);
    PrepareMenu(menu);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_NOANIMATION, ClientToScreen(point), this);
}

void CXGXUnit::PrepareMenu(CMenu& menu) const
{
    const int row = SelectedEntry(kRowAxis);
    const int column = SelectedEntry(kColumnAxis);
    const auto offerDeletion = [&](UINT id, const char* action, const XgxList& list, int index) {
        const CString text = list.Has(index) ? MenuText(action, list[index].name) : CString(action);
        Offer(menu, id, text);
        // Must follow Offer, which enables the item.
        menu.EnableMenuItem(id, list.Has(index));
        return text;
    };
    const CString rowText = offerDeletion(ID_XGX_DELETE_ROW, "删除行", List(kRowAxis), row);
    const CString columnText = offerDeletion(ID_XGX_DELETE_COLUMN, "删除列", List(kColumnAxis), column);

    if (row >= 0 && column >= 0)
        Offer(menu, ID_XGX_DELETE_BOTH, rowText + "和" + columnText);
    else if (row >= 0)
        OfferEdits(menu, List(kRowAxis), row);
    else if (column >= 0)
        OfferEdits(menu, List(kColumnAxis), column);
}

void CXGXUnit::OnKeyDown(UINT key)
{
    if (key != VK_LEFT && key != VK_UP && key != VK_RIGHT && key != VK_DOWN)
        return;
    const XgxAxis along = key == VK_LEFT || key == VK_RIGHT ? kColumnAxis : kRowAxis;
    // Unless both axes have a selection, the key moves nothing and only picks the first entry of
    // each list that has one.
    if (m_views[kColumnAxis].selected == 0 || m_views[kRowAxis].selected == 0)
    {
        for (const XgxAxis axis : kXgxAxes)
        {
            if (List(axis).Count() > 0)
                m_views[axis].selected = 1;
        }
    }
    else if (key == VK_LEFT || key == VK_UP)
    {
        m_views[along].StepBack();
    }
    else
    {
        // With first = 0 and 5 slots, stepping from 4 to 5 raises `first` to 1, so the selection
        // stays in slot 4, the last on screen.
        m_views[along].StepForward(SlotCount(along));
    }
    Refresh();
}
