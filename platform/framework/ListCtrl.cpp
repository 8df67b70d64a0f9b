#include "framework/ListCtrl.h"

#include <cstring>

CRect CHeaderCtrl::GetItemRect(int index) const
{
    CRect rect;
    return SendPointer(HDM_GETITEMRECT, index, &rect) ? rect : CRect();
}

int CListCtrl::InsertColumn(int column, const LVCOLUMNA& description)
{
    return m_hWnd ? static_cast<int>(SendPointer(LVM_INSERTCOLUMNA, column, &description)) : -1;
}

int CListCtrl::InsertColumn(int column, const char* title, int format, int width)
{
    return InsertColumn(
        column,
        {.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH, .fmt = format, .cx = width, .pszText = const_cast<char*>(title)});
}

int CListCtrl::InsertItem(const LVITEMA& item)
{
    return m_hWnd ? static_cast<int>(SendPointer(LVM_INSERTITEMA, 0, &item)) : -1;
}

int CListCtrl::InsertItem(int row, const char* text)
{
    return InsertItem({.mask = LVIF_TEXT, .iItem = row, .pszText = const_cast<char*>(text)});
}

CString CListCtrl::GetItemText(int row, int column) const
{
    // The control cannot be asked for the length, and cuts what does not fit, perhaps one byte early.
    for (std::string text(256, '\0');; text.assign(text.size() * 4, '\0'))
    {
        LVITEMA item{.iSubItem = column, .pszText = text.data(), .cchTextMax = static_cast<int>(text.size())};
        SendPointer(LVM_GETITEMTEXTA, row, &item);
        if (strnlen(text.data(), text.size()) + 2 < text.size())
            return text.c_str();
    }
}

bool CListCtrl::SetItemText(int row, int column, const char* text)
{
    const LVITEMA item{.iSubItem = column, .pszText = const_cast<char*>(text)};
    return SendPointer(LVM_SETITEMTEXTA, row, &item);
}

LPARAM CListCtrl::GetItemData(int row) const
{
    LVITEMA item{.mask = LVIF_PARAM, .iItem = row};
    return SendPointer(LVM_GETITEMA, 0, &item) ? item.lParam : 0;
}

bool CListCtrl::SetItemState(int row, UINT state, UINT mask)
{
    const LVITEMA item{.state = state, .stateMask = mask};
    return SendPointer(LVM_SETITEMSTATE, row, &item);
}

int CListCtrl::GetNextItem(int after, UINT flags) const
{
    return m_hWnd ? static_cast<int>(SendMessage(LVM_GETNEXTITEM, after, flags)) : -1;
}

void CListCtrl::SelectRow(int row)
{
    SetItemState(-1, 0, LVIS_SELECTED);
    if (row < 0)
        return;
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(row);
}

CRect CListCtrl::GetItemRect(int row, int part) const
{
    CRect rect(part, 0, 0, 0);
    return SendPointer(LVM_GETITEMRECT, row, &rect) ? rect : CRect();
}

LVHITTESTINFO CListCtrl::SubItemHitTest(POINT point) const
{
    LVHITTESTINFO hit{.pt = point, .iItem = -1};
    SendPointer(LVM_SUBITEMHITTEST, 0, &hit);
    return hit;
}

bool CListCtrl::SortItems(PFNLVCOMPARE compare, LPARAM context)
{
    return SendMessage(LVM_SORTITEMS, context, reinterpret_cast<LPARAM>(compare));
}
