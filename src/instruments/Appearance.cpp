#include "Appearance.h"

#include "DisplayScale.h"
#include "controls/Label.h"

#include <algorithm>

void PrepareReportList(CListCtrl& list, std::span<const ListColumn> columns)
{
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    int position = 0;
    for (const ListColumn& column : columns)
        list.InsertColumn(position++, column.title, LVCFMT_LEFT, ScaleForWindow(list, column.width));
}

void SelectRowOrLast(CListCtrl& list, int row)
{
    if (const int count = list.GetItemCount(); count > 0)
        list.SetItemState(std::min(row, count - 1), LVIS_SELECTED, LVIS_SELECTED);
}

void UseHelpFont(CLabel& label)
{
    constexpr int kHeight = 12;
    label.SetFontName("微软雅黑");
    label.SetFontSize(ScaleForWindow(label, kHeight));
}
