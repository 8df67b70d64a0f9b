#include "list/XListCtrl.h"

BOOL CXListCtrl::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN && message->wParam == VK_SPACE)
        ToggleCheck(GetFirstSelectedItem(), false);
    else if (message->message == WM_WINDOWPOSCHANGED)
        Invalidate(false);
    return FALSE;
}

BOOL CXListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
    if (code == HDN_ENDTRACKA || code == HDN_ENDTRACKW)
    {
        SetRedraw(true);
        Invalidate();
    }
    return CListCtrl::OnNotify(wParam, lParam, result);
}

void CXListCtrl::OnMouseMove(UINT, CPoint)
{
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    Default();
}

void CXListCtrl::OnLButtonDown(UINT, CPoint point)
{
    const WindowWatch alive(this);
    if (const int item = ItemAt(point); item >= 0)
    {
        const int column = ColumnAt(item, point);
        if (NotifyLinkClick(item, column) || !IsItemEnabled(item))
            return;
        if (m_checkColumnOnly && column != 0)
        {
            SetFocus();
            if (alive)
                SelectItem(item);
        }
        else
            ToggleCheck(item, true);
    }
    if (alive)
        Default();
}

int CXListCtrl::ItemAt(CPoint point) const
{
    const int item = SubItemHitTest(point).iItem;
    return item >= 0 && item < GetItemCount() && GetItemRect(item).PtInRect(point) ? item : -1;
}

int CXListCtrl::ColumnAt(int item, CPoint point) const
{
    for (int column = 0; column < m_columnCount; ++column)
    {
        if (GetCellRect(item, column).PtInRect(point))
            return column;
    }
    return -1;
}

/// False when the list has not survived the notification.
bool CXListCtrl::NotifyOwner(UINT message, WPARAM wParam, LPARAM lParam)
{
    const WindowWatch alive(this);
    if (m_owner)
        ::SendMessageA(m_owner, message, wParam, lParam);
    return static_cast<bool>(alive);
}

bool CXListCtrl::NotifyLinkClick(int item, int column)
{
    if (m_links.Contains(column))
        NotifyOwner(WM_XLIST_LINKCLICK, m_combinedLinkWParam ? MAKEWPARAM(m_notifyId, item) : item, column);
    else if (m_links2.Contains(column))
        NotifyOwner(WM_XLIST_LINK2CLICK, item, column);
    else
        return false;
    return true;
}

void CXListCtrl::ToggleCheck(int item, bool byMouse)
{
    Cell* const cell = FindCell(item, 0);
    if (!cell || !cell->checked)
        return;
    cell->checked = !*cell->checked;
    InvalidateCell(item, 0);
    if (m_singleCheck)
        KeepSingleCheck(GetItemData(item), *cell->checked);

    const WindowWatch alive(this);
    if (byMouse && m_checkNotify && !NotifyOwner(WM_XLIST_CHECKCLICK, item, m_notifyId))
        return;
    if (byMouse)
        SelectItem(item);
    if (alive && (!m_checkBoxes || NotifyOwner(WM_XLIST_CHECKCHANGED, item, 0)))
        UpdateWindow();
}

void CXListCtrl::KeepSingleCheck(RowId toggled, bool checked)
{
    const ListRow* const previous = RowWithId(std::exchange(m_checkedRow, checked ? toggled : 0));
    if (!checked || !previous || previous->id == toggled)
        return;
    const int item = PositionOf(*previous);
    SetCheck(item, 0, false);
    InvalidateCell(item, 0);
}

void CXListCtrl::ChangeBusyCount(bool up)
{
    int count = m_busyCount;
    while (!m_busyCount.compare_exchange_weak(count, up ? count + 1 : std::max(count - 1, 0)))
    {
    }
}

LRESULT CXListCtrl::OnSortRequest(WPARAM wParam, LPARAM origin)
{
    if (std::exchange(m_sorting, true))
        return 0;
    const auto from = static_cast<SortOrigin>(origin);
    const bool sorted = framework::Guarded(false, [&] { return SortIfNeeded(from); });
    m_sorting = false;

    m_header.SetBusy(false);
    m_header.Invalidate();
    if (m_header.IsAutoResort() || m_redrawOff)
        SetRedraw(true);
    if (sorted && from != SortOrigin::Program)
        ReportUserSort(from, wParam);
    return 0;
}

/// A double click sorts once and leaves no column marked; the parent then hears of a reset rather than of a sort.
void CXListCtrl::ReportUserSort(SortOrigin origin, WPARAM column)
{
    if (origin == SortOrigin::DoubleClick)
        m_header.GetSortSpec().direction = SortDirection::None;
    if (GetItemCount() == 0)
        return;
    if (origin == SortOrigin::DoubleClick)
        GetParent()->PostMessage(WM_XLIST_SORTRESET);
    else
        GetParent()->PostMessage(WM_XLIST_SORTED, column);
}

bool CXListCtrl::SortIfNeeded(SortOrigin origin)
{
    const SortSpec& wanted = m_header.GetSortSpec();
    if (m_busyCount > 0 || (origin == SortOrigin::Program && !m_needsSort && wanted == m_sortedBy))
        return false;
    m_needsSort = false;
    m_sortedBy = wanted;
    if (!wanted.multiKey && wanted.direction == SortDirection::None)
        return false;
    SortRows();
    return true;
}

/// Works the order out first, so that the list view only has to compare ranks.
void CXListCtrl::SortRows()
{
    std::vector<ListRow*> rows(GetItemCount());
    std::vector<bool> pinned(rows.size());
    for (int item = 0; item < std::ssize(rows); ++item)
    {
        rows[item] = FindRow(item);
        pinned[item] = !rows[item] || rows[item]->spanning;
        Write(rows[item], &ListRow::sortPosition, item);
    }

    const auto textOf = [this](int item, int column) { return GetItemText(item, column); };
    int position = 0;
    for (const int item : SortedRows(m_sortedBy, pinned, textOf))
        Write(rows[item], &ListRow::cachedPosition, position++);

    const PFNLVCOMPARE compare = [](LPARAM first, LPARAM second, LPARAM context) {
        const auto& list = *reinterpret_cast<const CXListCtrl*>(context);
        return Read(list.RowWithId(first), &ListRow::cachedPosition) -
               Read(list.RowWithId(second), &ListRow::cachedPosition);
    };
    SortItems(compare, reinterpret_cast<LPARAM>(this));
    Invalidate(false);
}
