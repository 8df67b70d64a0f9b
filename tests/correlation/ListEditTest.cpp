/*
 * Edits the two code lists of the matrix through clicks, menu items and commands, then checks the
 * painted rows and the stored lists. Cells are addressed as column, row: column 0 and row 0 hold
 * the names, the cell after the last name adds an entry, and the corner opens the host's picker.
 * What the host will answer and which message boxes will open is set up before the action that
 * needs it. An answer given with WillType stays in force until it is replaced.
 */
#include "XgxUnitTest.h"

#include "Globals.h"
#include "HostBridge.h"
#include "correlation/XgxAddDlg.h"
#include "support/OwnUnit.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace
{
class XgxEditing : public XgxUnitTest
{
protected:
    // Opens the context menu at the point and collects the texts that could be chosen. The handler
    // returns 0, which chooses nothing, so looking at the menu runs no command.
    Texts EnabledItemsAt(POINT at)
    {
        Texts enabled;
        test::ExpectMenu([&](const std::vector<test::MenuItem>& items) {
            for (const test::MenuItem& item : items)
            {
                if (item.enabled)
                    enabled.push_back(item.text);
            }
            return 0u;
        });
        test::RightClick(unit, at);
        return enabled;
    }
};

TEST_F(XgxEditing, ThePickerFillsBothListsAsFarAsTheFullerAllows)
{
    Open(Numbered(48), {"A"});
    host.On(HostServiceRequest::PickInstruments, [](const test::ServiceCall& call) {
        const PickedInstrument picks[] = {{1, "A"}, {1, "B"}};
        // Size is in bytes and offers room for two picks, because the fuller list has 50 - 48 = 2
        // places left.
        EXPECT_EQ(*call.size, int{sizeof picks});
        std::ranges::copy(picks, static_cast<PickedInstrument*>(call.out));
        return 2;
    });
    test::Click(unit, Cell(0, 0));
    EXPECT_THAT(StoredList("X"), SizeIs(50));
    // A was already there, so only B is new on this side.
    EXPECT_THAT(StoredList("Y"), ElementsAre("A", "B"));

    test::ExpectMessageBox("横轴或纵轴对比证券超过50");
    test::Click(unit, Cell(0, 0));
    // Drags far enough to reach the right end. Seven names fit: five numbered ones without data,
    // then A and B, which leaves the add cell in column 8.
    test::Drag(unit, Cell(1, 1), Cell(90, 1));
    EXPECT_THAT(Row(2), ElementsAre("NameB", "---", "---", "---", "---", "---", "0.800", "1.000"));
    test::ExpectMessageBox("横轴存入证券超过50");
    test::Click(unit, Cell(8, 0));
}

TEST_F(XgxEditing, AnAddCellTakesANewCodeOnly)
{
    Open({"A"}, {"A"});
    test::Click(unit, Cell(1, 1));
    ASSERT_EQ(ColorOf(1, 1), kDarkXgxPalette.selected);
    WillType("B");
    test::Click(unit, Cell(0, 2));
    EXPECT_THAT(Row(2), ElementsAre("NameB", "0.800"));
    EXPECT_EQ(ColorOf(1, 1), kDarkXgxPalette.selected) << "the add cell leaves the selection";

    test::ExpectMessageBox("无法存入重复股票");
    // The host still answers B, which this list now holds.
    test::Click(unit, Cell(0, 3));
    // An answer of -1 is reported as a wrong code, while the 0 below is a cancelled input and
    // passes silently.
    WillType("C", -1);
    test::ExpectMessageBox("股票代码输入错误");
    test::Click(unit, Cell(2, 0));
    WillType("", 0);
    test::Click(unit, Cell(2, 0));
    EXPECT_THAT(StoredList("X"), ElementsAre("A"));
    EXPECT_THAT(StoredList("Y"), ElementsAre("A", "B"));
}

TEST_F(XgxEditing, TheCodeInputBoxOpensTowardsTheFreeSide)
{
    Open(Numbered(7), Numbered(13));
    // Cancelling each input keeps the lists, and with them the cell positions, unchanged.
    WillType("", 0);
    const CPoint origin = CRect(test::RectIn(unit, nullptr)).TopLeft();
    const auto topLeft = [&] { return CPoint(+box.left, +box.top) - origin; };
    const auto bottomRight = [&] { return CPoint(+box.right, +box.bottom) - origin; };

    test::Click(unit, Cell(8, 0));
    EXPECT_EQ(bottomRight(), CSize(1080, 35 + 373));
    // Only the right and bottom edges are given when the box is to grow left and up from its
    // corner.
    EXPECT_EQ(box.left + box.top, 0);
    EXPECT_EQ(int{box.flag20}, 1);
    test::Click(unit, Cell(0, 14));
    // Row 14 begins at 65 + 13 * 30 = 455, and the box starts 340 above that because there is no
    // room below.
    EXPECT_EQ(topLeft(), CSize(0, 455 - 340));

    ChooseInMenu(Cell(1, 0), "修改");
    EXPECT_EQ(topLeft(), CSize(120, 65));
    EXPECT_EQ(int{box.flag20}, 0);
    ChooseInMenu(Cell(8, 13), "修改");
    // The box ends where row 13 begins, 65 + 12 * 30 = 425, and at the right edge of column 8, 9 *
    // 120 = 1080.
    EXPECT_EQ(bottomRight(), CSize(1080, 425));
}

TEST_F(XgxEditing, TheBoxOpensTowardsTheFreeSideWhereverThePaneLies)
{
    Open({"A"}, {"A"});
    SetWindowPos(GetParent(unit), nullptr, 600, 500, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    WillType("", 0);
    const CPoint origin = CRect(test::RectIn(unit, nullptr)).TopLeft();
    // Proves that the pane really moved; otherwise screen and pane coordinates could be confused
    // unnoticed.
    ASSERT_GE(origin.y, 500);

    test::Click(unit, Cell(2, 0));
    EXPECT_EQ(CPoint(+box.left, +box.top) - origin, CSize(240, 65)) << "below the add cell, from its left edge";
    ChooseInMenu(Cell(1, 0), "修改");
    EXPECT_EQ(CPoint(+box.left, +box.top) - origin, CSize(120, 65));
}

TEST_F(XgxEditing, TheMenuOffersWhatTheSelectionAllows)
{
    Open({"A", "B"}, {"C", "D"});
    EXPECT_THAT(EnabledItemsAt(Cell(0, 0)), IsEmpty());
    EXPECT_THAT(EnabledItemsAt(Cell(1, 0)), ElementsAre("修改[NameA]", "删除列[NameA]", "后移", "移到最后"));
    // Column 6 lies beyond the entries, so only the row is selected. D is last and can move only
    // towards the front.
    EXPECT_THAT(EnabledItemsAt(Cell(6, 2)), ElementsAre("修改[NameD]", "删除行[NameD]", "移至最前", "前移"));
    // A cell inside the matrix selects a row and a column together, which allows deleting but
    // neither moving nor modifying.
    EXPECT_THAT(EnabledItemsAt(Cell(2, 1)),
                ElementsAre("删除行[NameC]", "删除列[NameB]", "删除行[NameC]和删除列[NameB]"));
    EXPECT_THAT(EnabledItemsAt(Cell(6, 6)), IsEmpty());

    // The right click on empty space left nothing selected. The commands are sent directly, past
    // the disabled menu items, so the handlers have to check for themselves; the loop relies on
    // the ids being consecutive.
    for (int id = ID_XGX_DELETE_COLUMN; id <= ID_XGX_MODIFY; ++id)
        test::SendCommand(unit, id);
    EXPECT_THAT(StoredList("X"), ElementsAre("A", "B"));
    EXPECT_THAT(StoredList("Y"), ElementsAre("C", "D"));
}

TEST_F(XgxEditing, CommandsThatChangeNothingWriteNothing)
{
    Open({"A", "B"}, {"C", "D"});
    Store("X0", "Z"); // what the unit writes, it writes whole
    for (int id = ID_XGX_DELETE_COLUMN; id <= ID_XGX_MODIFY; ++id)
        test::SendCommand(unit, id);
    test::Click(unit, Cell(1, 0));
    // MOVE_BACK goes towards the front of the list and MOVE_FORWARD towards its end, as the swap
    // to D, C below shows. The first column therefore cannot move here, nor can the last row
    // further down.
    test::SendCommand(unit, ID_XGX_MOVE_BACK);
    test::SendCommand(unit, ID_XGX_MOVE_TO_FRONT);
    test::Click(unit, Cell(0, 2));
    test::SendCommand(unit, ID_XGX_MOVE_FORWARD);
    test::SendCommand(unit, ID_XGX_MOVE_TO_END);
    // The foreign value is still there, so not even an unchanged list was written back.
    EXPECT_EQ(Stored("X0"), "Z");

    test::SendCommand(unit, ID_XGX_MOVE_BACK);
    EXPECT_THAT(StoredList("Y"), ElementsAre("D", "C"));
    EXPECT_THAT(StoredList("X"), ElementsAre("A", "B"));
}

TEST_F(XgxEditing, EntriesMoveAndGoWithTheirSeries)
{
    Open({"A", "B", "C", "D"}, {"A", "C"});
    // Columns go from A B C D to C A B D, then C B D A, then C D B A. Each step addresses the cell
    // where the previous one left the entry.
    ChooseInMenu(Cell(3, 0), "移至最前");
    ChooseInMenu(Cell(2, 0), "移到最后");
    ChooseInMenu(Cell(3, 0), "前移");
    EXPECT_THAT(StoredList("X"), ElementsAre("C", "D", "B", "A"));
    ChooseInMenu(Cell(0, 1), "后移");
    ChooseInMenu(Cell(2, 0), "删除列[NameD]");
    ChooseInMenu(Cell(0, 2), "删除行[NameA]");
    // After D is deleted the columns are C, B, A. The coefficients must have moved along with
    // their names.
    EXPECT_THAT(Row(1), ElementsAre("NameC", "1.000", "-0.800", "-1.000"));
    EXPECT_THAT(StoredList("Y"), ElementsAre("C"));
}

TEST_F(XgxEditing, ModifyReplacesTheSelectedEntryAlsoFromTheCorner)
{
    Open({"A", "B"}, {"A"});
    test::Click(unit, Cell(2, 0));
    WillType("C");
    // The corner has no entry of its own, so the item applies to the column selected before, which
    // is B.
    ChooseInMenu(Cell(0, 0), "修改[NameB]");
    EXPECT_THAT(Row(1), ElementsAre("NameA", "1.000", "-1.000"));

    ChooseInMenu(Cell(2, 0), "修改[NameC]"); // its own code is no duplicate
    test::ExpectMessageBox("无法存入重复股票");
    // The host still answers C, which is a duplicate when it is meant to replace A.
    ChooseInMenu(Cell(1, 0), "修改[NameA]");
    EXPECT_THAT(StoredList("X"), ElementsAre("A", "C"));
}

TEST_F(XgxEditing, ThePaneMayCloseWhileTheHostAsks)
{
    for (const POINT at : {Cell(0, 0), Cell(2, 0)})
    {
        Open({"A"}, {"A"});
        // Destroys the pane from inside the host's call and returns the nonzero result of
        // DestroyWindow, which looks like an accepted answer. The unit must not act on it, and the
        // stored list stays as it was.
        const auto close = [&](const test::ServiceCall&) { return DestroyWindow(GetParent(unit)); };
        host.On(HostServiceRequest::PickInstruments, close);
        host.On(HostServiceRequest::CodeInput, close);
        test::Click(unit, at);
        EXPECT_THAT(StoredList("X"), ElementsAre("A"));
    }
}

TEST(XgxAddDialog, ClosesOnlyOnACodeThatTheHostKnows)
{
    host::RegisterCallbacks(
        [](const char* code, std::uint16_t, HostDataRequest request, void* buffer, std::uint16_t, BarDate*, BarDate*,
           std::uint8_t, std::uint32_t) {
            const bool known = request == HostDataRequest::BaseInfo && CString(code) == "600000";
            // Only 600000 has a name; the -1 for any other code means that it is unknown.
            return known ? int{CString("样例").CopyToField(static_cast<BaseInfo*>(buffer)->name)} : -1;
        },
        [](const char*, int, void*, int, HostCommand, std::int16_t, int) { return 0; });
    const test::OwnUnit<CXGXUnit> unit({0, 0, 1200, 600}, 1001);
    ASSERT_TRUE(unit.Created());

    CXgxAddDlg dialog;
    dialog.SetOwnerUnit(unit.get());
    test::ExpectDialog("添加", [](HWND window) {
        test::SetText(window, IDC_XGX_ADD_CODE, "600001");
        // The unknown code must keep the dialog open, since the following lines go on using its
        // window.
        test::ClickButton(window, IDOK);
        test::SetText(window, IDC_XGX_ADD_CODE, "600000");
        EXPECT_EQ(test::TextOf(GetDlgItem(window, IDC_XGX_ADD_NAME)), "样例");
        test::PressKey(GetDlgItem(window, IDC_XGX_ADD_CODE), VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);

    test::ExpectMessageBox("该证券已录入");
    // The dialog has already added this code, so a second attempt is refused.
    EXPECT_FALSE(unit->AddCodeFromDialog("600000"));
    test::ExpectMessageBox("请输入完整证券代码");
    EXPECT_FALSE(unit->AddCodeFromDialog("6000"));
    host::RegisterCallbacks(nullptr, nullptr);
}
} // namespace
