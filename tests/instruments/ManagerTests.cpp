/*
 * Checks the manager by the exact sequence of store operations that each user action causes, and
 * by what its lists show afterwards. A test prepares the store or `m_answers`, opens a page with
 * `InManager` and clicks, with the expected dialog or message box announced before the click that
 * raises it. The log holds operation numbers with their arguments, and `TakeCalls` empties it, so
 * each comparison covers just the steps since the one before. Both the store and `m_answers` live
 * through several openings within a test.
 */
#include "ManagerFixture.h"

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{
void Cancel(HWND dialog)
{
    ClickButton(dialog, IDCANCEL);
}

void Accept(HWND dialog)
{
    ClickButton(dialog, IDOK);
}
} // namespace

TEST_F(ManagerTest, FlagsGoBackOnCancelAlsoFromPagesNeverShown)
{
    Stored().flags = {.autoCalc = 1, .indexCloseLine = 0, .externCloseLine = 1};
    InManager(kDelistedPage, [](HWND) {});
    // The opening calls end with 23, the call that also ends the delisted page's paths further
    // down.
    EXPECT_EQ(m_openingCalls, "107 109 106 120 106 106 23");
    // An argument of 0 is logged without a colon, so the bare 110 is `indexCloseLine` going back
    // as 0, while 121:1 and 108:1 restore the two flags that were 1.
    EXPECT_EQ(TakeCalls(), "121:1 108:1 110");
}

TEST_F(ManagerTest, CheckBoxesAreTakenByOkAndByLeavingThePage)
{
    InManager(kIndexPage, [](HWND page) { ClickButton(page, IDC_PAGE_CLOSE_LINE); });
    // The click is undone: 110 goes back as 0. With OK below, the same click gives 110:1.
    EXPECT_EQ(TakeCalls(), "121 108:1 110");

    InManager(
        kIndexPage, [](HWND page) { ClickButton(page, IDC_PAGE_CLOSE_LINE); }, IDOK);
    EXPECT_EQ(TakeCalls(), "121 108:1 110:1");

    InManager(kExternPage, [](HWND page) {
        ClickButton(page, IDC_PAGE_CLOSE_LINE);
        // Turning to the third page makes the extern page hand over its check box, so 121:1 stays
        // although the sheet is then cancelled. The 23 is logged by the page turn, and 110:1 is
        // left from the OK before.
        PropSheet_SetCurSel(GetParent(page), nullptr, 2);
    });
    EXPECT_EQ(TakeCalls(), "23 121:1 108:1 110:1");
}

// Each row selects list row 1, presses one button and compares the whole log. The rows with Cancel
// show that the lists are read again even when the dialog changes nothing, and those with Accept
// add the storing calls in front, such as 16:1 and 14:1.
TEST_F(ManagerTest, EachPathSendsItsOperationsInOrder)
{
    const struct
    {
        Page page;
        int list;
        int button;
        void (*user)(HWND);
        int importAnswer;
        const char* calls;
        // Adding on the index page ends on row 2 even after Cancel, while the other paths stay on
        // row 1.
        int selectedAfter;
    } paths[] = {
        {kIndexPage, IDC_INDEX_LIST, IDC_INDEX_ADD, Cancel, 1, "11 106 101 102 13", 2},
        {kIndexPage, IDC_INDEX_LIST, IDC_INDEX_MODIFY, Cancel, 1, "106 17:1 101 102 13", 1},
        {kIndexPage, IDC_INDEX_LIST, IDC_INDEX_MODIFY, Accept, 1, "106 17:1 16:1 14:1 104 105 101 102 13", 1},
        {kIndexPage, IDC_INDEX_LIST, IDC_INDEX_REFRESH_ALL, nullptr, 1, "105:1", 1},
        {kExternPage, IDC_EXTERN_LIST, IDC_EXTERN_ADD, Cancel, 1, "1", 1},
        {kExternPage, IDC_EXTERN_LIST, IDC_EXTERN_MODIFY, Cancel, 1, "101 102 104 3", 1},
        {kExternPage, IDC_EXTERN_LIST, IDC_EXTERN_MODIFY, Accept, 1, "6:1 4:1 100:1 101 102 104 3", 1},
        {kExternPage, IDC_EXTERN_LIST, IDC_EXTERN_MODIFY, Accept, 0, "6:1 4:1 100:1 102 104 3", 1},
        {kDelistedPage, IDC_DELISTED_LIST, IDC_DELISTED_ADD, Cancel, 1, "21", 1},
        {kDelistedPage, IDC_DELISTED_LIST, IDC_DELISTED_MODIFY, Cancel, 1, "101 102 104 23", 1},
        {kDelistedPage, IDC_DELISTED_LIST, IDC_DELISTED_MODIFY, Accept, 1, "26:1 24:1 101 102 104 23", 1},
    };
    for (const auto& path : paths)
    {
        m_answers[Op::ImportExternData] = path.importAnswer;
        InManager(path.page, [&](HWND page) {
            SelectRow(page, path.list, 1);
            // Refreshing all opens no dialog, so its row has no `user` and nothing is announced.
            if (path.user)
                ExpectDialog("品种设置", path.user);
            ClickButton(page, path.button);
            EXPECT_EQ(TakeCalls(), path.calls);
            EXPECT_EQ(SelectedRow(page, path.list), path.selectedAfter) << path.calls;
        });
    }
}

TEST_F(ManagerTest, RemovalAsksFirstAndMovesTheSelection)
{
    const struct
    {
        Page page;
        int list;
        int button;
        const char* calls;
    } kinds[] = {{kIndexPage, IDC_INDEX_LIST, IDC_INDEX_REMOVE, "15:2 102 104 13"},
                 {kExternPage, IDC_EXTERN_LIST, IDC_EXTERN_REMOVE, "5:2 102 104 3"},
                 {kDelistedPage, IDC_DELISTED_LIST, IDC_DELISTED_REMOVE, "25:2 102 104 23"}};
    for (const auto& kind : kinds)
    {
        InManager(kind.page, [&](HWND page) {
            ExpectMessageBox("请选择列表中的品种!");
            ClickButton(page, kind.button);
            SelectRow(page, kind.list, 2);
            // The first answer declines and the second agrees. The log then holds a single
            // removal, such as 15:2, which proves that declining sends nothing.
            for (const int answer : {IDCANCEL, IDOK})
            {
                ExpectMessageBox("您确定移去此定制品种吗?", answer);
                ClickButton(page, kind.button);
            }
            EXPECT_EQ(TakeCalls(), kind.calls);
            // Row 2 is gone, so the selection has moved up to row 1.
            EXPECT_EQ(SelectedRow(page, kind.list), 1);
        });
    }
}

TEST_F(ManagerTest, SortedRowsKeepTheirRecords)
{
    // A count of 10 tells text order from number order: as text, 10 comes before 2 and 3.
    Stored().indexes[0].constituentCount = 10;
    std::string quoted;
    host.On(HostServiceRequest::ShowQuote, [&](const ServiceCall& call) {
        quoted.assign(static_cast<const char*>(call.in), 29);
        return 1;
    });
    InManager(kIndexPage, [&](HWND page) {
        ClickColumn(page, IDC_INDEX_LIST, 2);
        EXPECT_THAT(ColumnOf(page, IDC_INDEX_LIST, 2), ElementsAre("10", "2", "3"));
        // The second click on the same column reverses it to 3, 2, 10, which puts 393002 in row 0
        // although it is not the first record. The steps below check that description, quote and
        // dialog follow the shown row.
        ClickColumn(page, IDC_INDEX_LIST, 2);
        EXPECT_THAT(ColumnOf(page, IDC_INDEX_LIST, 0), ElementsAre("393002", "393003", "393001"));

        SelectRow(page, IDC_INDEX_LIST, 0);
        EXPECT_THAT(TextOfItem(page, IDC_INDEX_SHOWN_DESCRIPTION), HasSubstr("银行与地产"));
        ClickButton(page, IDC_PAGE_VIEW_QUOTE);
        EXPECT_EQ(quoted, Bytes(29).Text(2, "393002").Get());

        ExpectDialog("组合品种设置", [](HWND dialog) {
            EXPECT_EQ(TextOfItem(dialog, IDC_SET_SUFFIX), "002");
            Cancel(dialog);
        });
        DoubleClickRow(page, IDC_INDEX_LIST, 0);

        // Two clicks sort the codes downwards, so row 0 is 393003 and that is the record removed.
        // The list is then back in ascending order.
        ClickColumn(page, IDC_INDEX_LIST, 0);
        ClickColumn(page, IDC_INDEX_LIST, 0);
        SelectRow(page, IDC_INDEX_LIST, 0);
        ExpectMessageBox("移去");
        ClickButton(page, IDC_INDEX_REMOVE);
        EXPECT_THAT(ColumnOf(page, IDC_INDEX_LIST, 0), ElementsAre("393001", "393002"));
    });
}

TEST_F(ManagerTest, TheSixHundredAndFirstRecordIsRefused)
{
    InManager(kExternPage, [&](HWND page) {
        // Only the answer to the count is replaced, so the limit is tested without 600 records:
        // 600 refuses another one, and 599 still opens the dialog.
        m_answers[Op::ExternCount] = 600;
        ExpectMessageBox("外部品种个数太多,超过600个限制.");
        ClickButton(page, IDC_EXTERN_ADD);
        m_answers[Op::ExternCount] = 599;
        ExpectDialog("外部品种设置", Cancel);
        ClickButton(page, IDC_EXTERN_ADD);
    });
}

TEST_F(ManagerTest, WithoutTheServiceNothingIsListedAndNoButtonActs)
{
    // The service must be gone before the manager opens. The sheet still has to open and close
    // normally, as `InManager` expects `ShowTool` to answer 1.
    host.Connect(*dll, {.service = false});
    InManager(kExternPage, [](HWND page) {
        EXPECT_THAT(ColumnOf(page, IDC_EXTERN_LIST, 0), IsEmpty());
        for (const int button :
             {IDC_EXTERN_ADD, IDC_EXTERN_MODIFY, IDC_EXTERN_REMOVE, IDC_EXTERN_REIMPORT, IDC_PAGE_VIEW_QUOTE})
            ClickButton(page, button);
    });
}

TEST_F(ManagerTest, SurvivesItsDestructionUnderASetDialogAndLeaksNothing)
{
    const auto run = [&] {
        // The owner of the set dialog is the manager's own window, so it is destroyed while the
        // dialog above it is still running.
        InFirstIndex([](HWND dialog) { DestroyWindow(GetWindow(dialog, GW_OWNER)); });
        InFirstIndex(Accept);
    };
    // The first run lets anything that is created once and kept come into being; the second must
    // then leave both counts unchanged.
    run();
    const int gdiObjects = GdiObjectCount();
    const int windows = WindowCount();
    run();
    EXPECT_EQ(GdiObjectCount(), gdiObjects);
    EXPECT_EQ(WindowCount(), windows);
}

TEST_F(ManagerTest, TheHostHasEveryChangeAfterARestart)
{
    InManager(kExternPage, [](HWND page) {
        SelectRow(page, IDC_EXTERN_LIST, 0);
        ExpectMessageBox("移去");
        ClickButton(page, IDC_EXTERN_REMOVE);
    });
    InManager(kDelistedPage, [](HWND page) {
        ExpectDialog("退市品种设置", [](HWND dialog) {
            SetText(dialog, IDC_DELISTED_SUFFIX, "555");
            SetText(dialog, IDC_DELISTED_NAME, "新绑定");
            SetText(dialog, IDC_DELISTED_FORMER_CODE, "600555");
            Accept(dialog);
        });
        ClickButton(page, IDC_DELISTED_ADD);
    });
    InFirstIndex([](HWND dialog) {
        SelectRow(dialog, IDC_BASKET_LIST, 0);
        ClickButton(dialog, IDC_BASKET_DELETE);
        Accept(dialog);
    });
    const std::string before = ToBytes(Stored());

    // Emptying the contents before `Start` means that equal bytes afterwards can come only from
    // what was saved.
    Stored() = {};
    m_store.Start();
    EXPECT_EQ(ToBytes(Stored()), before);
    EXPECT_EQ(Stored().externals.size(), 2u);
    // The suffix 555 typed above has become the full code 394555.
    EXPECT_EQ(std::string(Stored().delisted.back().code), "394555");
    EXPECT_EQ(Stored().baskets.at(0).size(), 3u);
    // Data short of its last byte must be refused as a whole, not read in part.
    EXPECT_FALSE(qvnhost::ParseCustomInstruments(before.substr(0, before.size() - 1)));
}
