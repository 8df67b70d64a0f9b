#include "ListFixture.h"

using namespace test;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace
{
constexpr int kNotifyId = 77;

class CheckListTest : public ListTest
{
protected:
    CheckListTest()
    {
        list.EnableCheckBoxes(true);
        list.SetCheckNotify(true);
        list.SetNotifyId(kNotifyId);
        AddRows({{"c", "一"}, {"b", "A&B"}, {"a", "三"}});
    }

    std::vector<WindowMessage> ClickCell(int row, int column)
    {
        window.received.clear();
        Click(list, CellPoint(row, column));
        return window.received;
    }
};
} // namespace

TEST_F(CheckListTest, MouseAndSpaceToggleAndNotify)
{
    EXPECT_THAT(ClickCell(1, 2),
                ElementsAre(FieldsAre(WM_XLIST_CHECKCLICK, 1, kNotifyId), FieldsAre(WM_XLIST_CHECKCHANGED, 1, 0)));
    EXPECT_TRUE(list.GetCheck(1, 0));
    EXPECT_EQ(Capture(list).Crop(list.GetCellRect(1, 0)).Count(RGB(255, 0, 0)), 21);

    window.received.clear();
    PressKey(list, VK_SPACE);
    EXPECT_THAT(window.received, ElementsAre(FieldsAre(WM_XLIST_CHECKCHANGED, 1, 0)));
    EXPECT_EQ(list.CountUnchecked(), 3);

    list.SetCheckColumnOnly(true);
    EXPECT_THAT(ClickCell(2, 2), IsEmpty());
    list.EnableItem(0, false);
    EXPECT_THAT(ClickCell(0, 0), IsEmpty());
    EXPECT_EQ(list.GetFirstSelectedItem(), 2);
    EXPECT_EQ(Capture(list).BoundsOf(RGB(188, 188, 188)).left, 0);
}

TEST_F(CheckListTest, ASingleCheckStaysSingleWhenRowsMove)
{
    list.SetSingleCheck(true);
    ClickCell(0, 0);
    header.SortByColumn(0, SortDirection::Ascending);
    ClickCell(1, 0);
    EXPECT_TRUE(list.GetCheck(1, 0));
    EXPECT_EQ(list.CountChecked(), 1);
}

TEST_F(CheckListTest, LinksNotifyAndNeitherSelectNorToggle)
{
    list.EnableLinkClick(true);
    list.EnableLink2Click(true);
    list.AddLinkColumn(1);
    list.AddLink2Column(2);
    EXPECT_THAT(ClickCell(2, 1), ElementsAre(FieldsAre(WM_XLIST_LINKCLICK, 2, 1)));
    EXPECT_THAT(ClickCell(1, 2), ElementsAre(FieldsAre(WM_XLIST_LINK2CLICK, 1, 2)));
    list.SetLinkWParamMode(true);
    EXPECT_THAT(ClickCell(2, 1), ElementsAre(FieldsAre(WM_XLIST_LINKCLICK, 0x20000 + kNotifyId, 1)));
    EXPECT_EQ(list.GetFirstSelectedItem(), -1);
    EXPECT_EQ(list.CountChecked(), 0);
}

TEST_F(CheckListTest, TheOwnerMayEmptyOrDestroyTheListWhenNotified)
{
    window.onMessage = [this](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_XLIST_CHECKCLICK)
            list.DeleteAllItems();
        if (message == WM_XLIST_CHECKCHANGED)
            list.DestroyWindow();
        return std::nullopt;
    };
    ClickCell(1, 0);
    EXPECT_EQ(list.GetSafeHwnd(), nullptr);
}

TEST_F(CheckListTest, EveryPixelIsPaintedInTheColourOfItsRow)
{
    constexpr COLORREF kOwn = RGB(255, 255, 200);
    AddRows({{"own", "", "12"}});
    InsertSpanningRow(4, "合计");
    list.SetItemTextColor(3, 2, nullptr, RGB(0, 0, 255), kOwn);
    list.SetCheck(1, 0, true);
    list.SelectItem(0);
    list.HighlightItem(1);
    list.GreyItem(2);
    Pump();

    constexpr COLORREF kStale = RGB(255, 0, 255);
    CClientDC(&list).FillSolidRect(list.GetClientRect(), kStale);
    const Painted painted = PaintedTexts(list);
    const Image image = Capture(list);
    image.Save("list");
    EXPECT_EQ(image.Count(kStale), 0);
    EXPECT_EQ(image.At(CellPoint(0, 2)), RGB(188, 188, 188));
    EXPECT_EQ(image.At(CellPoint(1, 2)), RGB(29, 191, 199));
    EXPECT_EQ(image.At(CellPoint(2, 2)), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(image.At(CellPoint(3, 2)), kOwn);
    EXPECT_EQ(image.At(390, 190), RGB(250, 250, 250));
    EXPECT_EQ(painted.Find("12").value().color, RGB(0, 0, 255));

    const int divider = list.GetCellRect(3, 1).left;
    EXPECT_EQ(image.At(divider, CellPoint(3, 1).y), RGB(156, 156, 156));
    EXPECT_EQ(image.At(divider, CellPoint(4, 1).y), RGB(255, 255, 255));
}

TEST_F(ListTest, LeavesNoGdiObjectOrSubclassBehind)
{
    const auto paintAndDestroy = [this] {
        AddRows({{"a", "b", "c"}});
        header.SetSortMarkStyle(CXHeaderCtrl::SortMarkStyle::Arrow);
        header.SortByColumn(1, SortDirection::Descending);
        Repaint(list);
        list.DestroyWindow();
    };
    paintAndDestroy();
    const int objects = GdiObjectCount();
    CreateList();
    paintAndDestroy();
    EXPECT_EQ(GdiObjectCount(), objects);

    const HWND plain = CreateWindowA(WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 99, 99, window,
                                     nullptr, nullptr, nullptr);
    const auto procedures = [plain] {
        return std::pair(GetWindowLongPtrW(plain, GWLP_WNDPROC),
                         GetWindowLongPtrW(ListView_GetHeader(plain), GWLP_WNDPROC));
    };
    const auto before = procedures();
    {
        CXListCtrl borrower;
        borrower.SubclassWindow(plain);
        EXPECT_NE(procedures().second, before.second);
    }
    EXPECT_EQ(procedures(), before);
}
