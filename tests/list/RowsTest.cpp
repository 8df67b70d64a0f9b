#include "ListFixture.h"

using namespace test;
using testing::ElementsAre;

TEST_F(ListTest, RowsAndColumnsThatDoNotExistAreHarmless)
{
    AddRows({{"a"}});
    list.InsertColumn(3, "later", LVCFMT_LEFT, 20);
    for (const auto& [row, column] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 3}, {0, 100000}})
    {
        list.SetItemTextColor(row, column, nullptr, 1, 2);
        list.SetSubItemFlag(row, column, DT_LEFT);
        list.SetCellColorFlag(row, column, true);
        EXPECT_FALSE(list.SetCheck(row, column, true));
        EXPECT_EQ(list.GetCellBkColor(row, column), 0u);
    }
    EXPECT_THAT(PaintedTexts(list).Strings(), testing::Contains("a"));

    header.SetColumnFormat(4, SortKind::Decimal);
    header.SetColumnFormat(1, SortKind{6});
    EXPECT_EQ(header.GetSortSpec().columns[4].kind, SortKind::Text);
    EXPECT_EQ(header.GetColumnSortKind(1), SortKind::Text);

    list.DeleteAllColumns();
    EXPECT_EQ(list.InsertItem(1, "b"), -1);
    EXPECT_EQ(list.GetItemCount(), 1);
}

TEST_F(ListTest, ColumnsGetTheirPadding)
{
    list.EnableCheckBoxes(true);
    for (int column = 0; column < 3; ++column)
        list.SetColumnWidth(column, 50);
    EXPECT_THAT((std::array{list.GetColumnWidth(0), list.GetColumnWidth(1), list.GetColumnWidth(2)}),
                ElementsAre(67, 59, 60));
}

TEST_F(ListTest, PropertiesKeepTheirValuesAndFollowTheirRow)
{
    AddRows({{"b"}, {"a"}});
    list.SetZqdm(0, "100%s");
    list.SetPymdInfo(0, 0x7FFF'1234'5678);
    list.SetWtzl(0, 4'000'000'000);
    list.SetCbj(0, 1.234567);
    list.SetGpNum(0, 7, 2);
    list.SetNwtsj(0, std::array{1, 2, 3, 4, 5, -6});
    list.SetMdtime(0, {2024, 3, 2, 5, 6, 7, 8, 9});
    header.SortByColumn(0, SortDirection::Ascending);

    EXPECT_EQ(list.GetZqdm(1), "100%s");
    EXPECT_EQ(list.GetPymdInfo(1), 0x7FFF'1234'5678);
    EXPECT_EQ(list.GetWtzl(1), 4'000'000'000);
    EXPECT_EQ(list.GetCbj(1), 1.23457);
    EXPECT_EQ(list.GetGpNum(1, 2), 7);
    EXPECT_EQ(list.GetGpNum(1, 3), 0);
    std::array<int, 6> numbers{};
    list.GetNwtsj(1, numbers);
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4, 5, -6));

    CString stored;
    list.LookupProperty(CXListCtrl::PropertyKey(list.GetItemData(1), "mdtime"), stored);
    EXPECT_EQ(stored, "2024,3,5,6,7,8,9,2");
    SYSTEMTIME time{};
    list.GetMdtime(1, time);
    EXPECT_EQ(time.wDayOfWeek, 2);

    // A new row inherits nothing from a deleted one.
    list.DeleteItem(1);
    AddRows({{"c"}});
    EXPECT_EQ(list.GetZqdm(1), "");
    EXPECT_EQ(list.GetXsflag(1), 2);
    EXPECT_EQ(list.GetCdspan(1), 120);
}

TEST_F(ListTest, IndexesFindRowsAfterTheyHaveMoved)
{
    list.EnableKeyIndex(16);
    list.EnableOrderIndex(16);
    AddRows({{"c"}, {"b"}, {"a"}});
    list.SetItemKey(0, 42);
    list.SetOrderKeys(0, "a", "bc", "x");

    header.SortByColumn(0, SortDirection::Ascending);
    EXPECT_EQ(list.FindItemByKey(42), 2);
    list.DeleteItem(0);
    EXPECT_EQ(list.FindItemByOrder("a", "bc", "x"), 1);
    EXPECT_EQ(list.FindItemByOrder("ab", "c", "x"), -1);

    // The stale entry must not lead to a freed row.
    list.SetItemKey(1, 43);
    EXPECT_EQ(list.FindItemByKey(42), -1);
    list.DeleteItem(1);
    EXPECT_EQ(list.FindItemByKey(42), -1);
    EXPECT_EQ(list.FindItemByOrder("a", "bc", "x"), -1);
}
