#pragma once

#include "list/XListCtrl.h"
#include "support/Support.h"

using Texts = std::vector<std::string>;

/// A list with the columns "代码", "名称" and "数量" in a parent that passes its notifications back to it.
class ListTest : public testing::Test
{
protected:
    static constexpr int kColumnWidth = 100;

    ListTest()
    {
        InitCommonControls();
        parent.SubclassWindow(window);
        CreateList();
    }

    void CreateList()
    {
        list.Create(WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, {0, 0, 400, 200}, &parent, 1);
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
        list.SetOwner(window);
        int column = 0;
        for (const char* title : {"代码", "名称", "数量"})
            list.InsertColumn(column++, title, LVCFMT_CENTER, kColumnWidth);
    }

    void AddRows(const std::vector<Texts>& rows)
    {
        for (const Texts& cells : rows)
        {
            const int row = list.InsertItem(list.GetItemCount(), cells.front().c_str());
            for (int column = 1; column < std::ssize(cells); ++column)
                list.SetItemText(row, column, cells[column].c_str());
        }
    }

    void InsertSpanningRow(int row, const char* text) { list.PutSpanningRow(true, row, 0, 0, text, 0, 0xFFFFFF); }

    Texts Column(int column) const
    {
        Texts texts;
        for (const Texts& row : test::RowsOf(list))
            texts.push_back(row[column]);
        return texts;
    }

    CPoint CellPoint(int row, int column) const { return list.GetCellRect(row, column).CenterPoint(); }

    test::TestWindow window{400, 200};
    CWnd parent;
    CXListCtrl list;
    CXHeaderCtrl& header = *list.GetHeaderCtrl();
};
