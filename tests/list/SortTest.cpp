#include "ListFixture.h"

#include <algorithm>

using namespace test;
using enum SortDirection;
using testing::ElementsAre;

namespace
{
constexpr COLORREF kAscendingMark = RGB(255, 0, 0);
constexpr COLORREF kDescendingMark = RGB(0, 128, 0);

class ListSortTest : public ListTest
{
protected:
    ListSortTest() { AddRows({{"b", "", "10"}, {"c", "", "9"}, {"a", "", "30"}}); }

    CPoint TitlePoint(int column) const { return header.GetItemRect(column).CenterPoint(); }
    int MarkPixels(int column, COLORREF colour) const
    {
        return Capture(header).Crop(header.GetItemRect(column)).Count(colour);
    }
    auto Received(UINT message) const { return std::ranges::count(window.received, message, &WindowMessage::message); }
};
} // namespace

TEST(SortedRows, ComparesByKindWithEmptyTextsLargest)
{
    const struct
    {
        SortKind kind;
        SortDirection direction;
        Texts texts;
        std::vector<int> order;
    } cases[] = {
        {SortKind::Integer, Ascending, {"10", " ", " 9"}, {2, 0, 1}},
        {SortKind::Long, AlsoDescending, {"10", "", "9"}, {1, 0, 2}},
        {SortKind::Text, AlsoAscending, {"中", "9", "10"}, {2, 1, 0}},
        {SortKind{0}, Ascending, {"b", "a"}, {1, 0}},
        {SortKind::Decimal, Ascending, {"1.00000002", "1.00000001", "nan", "-2.5", "1e99"}, {3, 2, 0, 1, 4}},
        {SortKind::Integer64, Descending, {"4294967296", "4294967297", "5"}, {1, 0, 2}},
        {SortKind::Text, None, {"b", "a"}, {0, 1}},
    };
    for (const auto& [kind, direction, texts, order] : cases)
    {
        SortSpec spec{.direction = direction};
        spec.columns[0].kind = kind;
        const auto textOf = [&all = texts](int row, int) { return all[row]; };
        EXPECT_EQ(SortedRows(spec, std::vector<bool>(texts.size()), textOf), order) << texts.front();
    }
}

TEST_F(ListSortTest, ClicksAlternateTheDirectionAcrossColumns)
{
    header.SetColumnFormat(2, SortKind::Integer);
    EXPECT_EQ(MarkPixels(0, kAscendingMark), 0);

    real::Click(header, TitlePoint(0));
    EXPECT_THAT(Column(0), ElementsAre("a", "b", "c"));
    EXPECT_GT(MarkPixels(0, kAscendingMark), 0);

    real::Click(header, TitlePoint(2));
    EXPECT_THAT(Column(2), ElementsAre("30", "10", "9"));
    EXPECT_GT(MarkPixels(2, kDescendingMark), 0);
    EXPECT_EQ(MarkPixels(0, kAscendingMark), 0);
    EXPECT_EQ(Received(WM_XLIST_SORTED), 2);

    DoubleClick(header, TitlePoint(2));
    EXPECT_THAT(Column(2), ElementsAre("9", "10", "30"));
    EXPECT_EQ(MarkPixels(2, kAscendingMark), 0);
    EXPECT_EQ(Received(WM_XLIST_SORTRESET), 1);
}

TEST_F(ListSortTest, ADragOnADividerResizesAndDoesNotSort)
{
    const CPoint divider(header.GetItemRect(0).right - 1, TitlePoint(0).y);
    const int before = list.GetColumnWidth(0);
    real::Drag(header, divider, divider + CSize(30, 0));
    EXPECT_EQ(list.GetColumnWidth(0), before + 30);
    EXPECT_THAT(Column(0), ElementsAre("b", "c", "a"));
}

TEST_F(ListSortTest, ABusyListDropsTheRequestButNotLaterClicks)
{
    list.ChangeBusyCount(true);
    Click(header, TitlePoint(0));
    EXPECT_THAT(Column(0), ElementsAre("b", "c", "a"));

    list.ChangeBusyCount(false);
    list.ChangeBusyCount(false);
    Click(header, TitlePoint(0));
    EXPECT_THAT(Column(0), ElementsAre("c", "b", "a"));
}

TEST_F(ListSortTest, TheSameRequestSortsAgainOnlyAfterAChangeThatTheListSaw)
{
    header.SortByColumn(0, Ascending);
    list.SetItemText(0, 0, "z");
    list.SetItemTextColor(0, 1, "another column", 0, 0);
    header.SortByColumn(0, Ascending);
    EXPECT_THAT(Column(0), ElementsAre("z", "b", "c"));

    list.SetItemTextColor(1, 0, "y", 0, 0);
    header.SetSortColumn(true, 2, Descending);
    Pump();
    EXPECT_THAT(Column(0), ElementsAre("c", "y", "z"));
}

TEST_F(ListSortTest, SeveralKeysSortBetweenSpanningRows)
{
    AddRows({{"a", "", "7"}, {"x"}, {"w"}});
    InsertSpanningRow(4, "total");
    header.SetColumnFormat(2, SortKind::Integer);
    SortSpec& spec = header.GetSortSpec();
    spec.multiKey = true;
    spec.keys = {0, -1, 2};
    spec.columns[0].keyDirection = spec.columns[2].keyDirection = Ascending;
    spec.columns[2].keyActive = true;
    spec.columns[2].keyRank = 1;

    Click(header, TitlePoint(1));
    EXPECT_THAT(Column(0), ElementsAre("a", "a", "b", "c", "total", "w", "x"));
    EXPECT_EQ(Column(2).front(), "7");
    EXPECT_THAT(PaintedTexts(header).Strings(), testing::Contains("2"));
}
