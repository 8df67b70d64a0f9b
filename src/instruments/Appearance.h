/// What the manager's lists and help texts have in common.
#pragma once

#include "framework/ListCtrl.h"

#include <span>

class CLabel;

/// Sizes are those at 96 DPI.
inline constexpr int kRowImageSize = 16;

struct ListColumn
{
    const char* title;
    int width;
};

void PrepareReportList(CListCtrl& list, std::span<const ListColumn> columns);

/// Replaces all rows. `cellsOf` gives the texts of an index, and each row keeps its index as its data.
template <class CellsOf>
void FillRows(CListCtrl& list, int count, CellsOf cellsOf)
{
    list.SetRedraw(false);
    list.DeleteAllItems();
    for (int index = 0; index < count; ++index)
    {
        const CStringArray cells = cellsOf(index);
        char* const first = const_cast<char*>(cells.front().GetString());
        list.InsertItem({.mask = LVIF_TEXT | LVIF_PARAM, .iItem = index, .pszText = first, .lParam = index});
        for (int column = 1; column < std::ssize(cells); ++column)
            list.SetItemText(index, column, cells[column]);
    }
    list.SetRedraw(true);
}

/// Selects the row, or the last one when the list is shorter, and neither focuses nor scrolls to it.
void SelectRowOrLast(CListCtrl& list, int row);

void UseHelpFont(CLabel& label);
