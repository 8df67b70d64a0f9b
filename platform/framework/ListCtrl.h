#pragma once

#include "framework/Wnd.h"

#include <commctrl.h>

class CHeaderCtrl : public CWnd
{
public:
    int GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }
    bool GetItem(int index, HDITEMA* item) const { return SendPointer(HDM_GETITEMA, index, item); }
    CRect GetItemRect(int index) const;
};

/// A list view. Rows and columns count from 0; -1 is none.
class CListCtrl : public CWnd
{
public:
    bool Create(DWORD style, const RECT& rect, const CWnd* parent, UINT id)
    {
        return CWnd::Create(WC_LISTVIEWA, nullptr, style, rect, parent, id);
    }

    DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
    void SetExtendedStyle(DWORD style) { SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style); }

    int InsertColumn(int column, const LVCOLUMNA& description);
    int InsertColumn(int column, const char* title, int format, int width);
    bool DeleteColumn(int column) { return SendMessage(LVM_DELETECOLUMN, column); }
    int GetColumnWidth(int column) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, column)); }
    bool SetColumnWidth(int column, int width) { return SendMessage(LVM_SETCOLUMNWIDTH, column, width); }

    int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    int InsertItem(const LVITEMA& item);
    int InsertItem(int row, const char* text);
    bool DeleteItem(int row) { return SendMessage(LVM_DELETEITEM, row); }
    bool DeleteAllItems() { return SendMessage(LVM_DELETEALLITEMS); }

    CString GetItemText(int row, int column) const;
    bool SetItemText(int row, int column, const char* text);
    LPARAM GetItemData(int row) const;

    UINT GetItemState(int row, UINT mask) const { return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, row, mask)); }
    /// Row -1 is every row.
    bool SetItemState(int row, UINT state, UINT mask);
    int GetNextItem(int after, UINT flags) const;
    int GetFirstSelectedRow() const { return GetNextItem(-1, LVNI_SELECTED); }
    /// Makes `row` the only selected one, gives it the focus mark and scrolls it into view.
    void SelectRow(int row);
    void EnsureVisible(int row) { SendMessage(LVM_ENSUREVISIBLE, row, FALSE); }

    CRect GetItemRect(int row, int part = LVIR_BOUNDS) const;
    /// The row (`iItem`) and column (`iSubItem`) at a client point.
    LVHITTESTINFO SubItemHitTest(POINT point) const;
    /// `compare` receives the item data of two rows, and `context`.
    bool SortItems(PFNLVCOMPARE compare, LPARAM context);
};
