/*
 * Opens the manager through the DLL, drives it with window messages and records what it asks of
 * the host. The constructor routes the custom instrument requests through a handler that appends
 * each one to `m_calls`, then answers from `m_answers` or else from the store. `InManager` sets up
 * its dialog expectation before `ShowTool` and hands the current page to the test while the sheet
 * is open. The free functions work on a list by message, so they need the window to exist.
 */
#include "ManagerFixture.h"

using namespace test;

namespace
{
// Setting an item's state from code raises no NM_CLICK, so the notification that a mouse would
// cause is sent by hand. SendMessage returns after the parent has handled it.
void NotifyFromList(HWND parent, int listId, UINT code, int row, int column)
{
    NMITEMACTIVATE notice{{GetDlgItem(parent, listId), static_cast<UINT_PTR>(listId), code}, row, column};
    SendMessageA(parent, WM_NOTIFY, listId, reinterpret_cast<LPARAM>(&notice));
}
} // namespace

ManagerTest::ManagerTest() : m_store(host.services.Get<qvnhost::CustomInstrumentStore>())
{
    m_store.Start();
    host.On(HostServiceRequest::CustomInstruments, [this](const ServiceCall& call) {
        m_calls += (m_calls.empty() ? "" : " ") + std::to_string(call.sub);
        if (call.arg != 0)
            m_calls += ":" + std::to_string(call.arg);
        const auto answer = m_answers.find(static_cast<Op>(call.sub));
        return answer != m_answers.end() ? answer->second : m_store.Answer(call);
    });
}

void ManagerTest::InManager(Page first, const std::function<void(HWND)>& user, int closingButton)
{
    ExpectDialog("定制品种管理", [&](HWND sheet) {
        // Moves the calls made while opening out of the log, so that `user` sees its own from the
        // start.
        m_openingCalls = TakeCalls();
        user(PropSheet_GetCurrentPageHwnd(sheet));
        // `user` may have destroyed the sheet already.
        if (IsWindow(sheet))
            ClickButton(sheet, closingButton);
    });
    EXPECT_EQ(ShowTool(ShowGNType::CustomInstruments, &frameObject, first), 1);
}

void ManagerTest::InFirstIndex(const std::function<void(HWND)>& user)
{
    InManager(kIndexPage, [&](HWND page) {
        SelectRow(page, IDC_INDEX_LIST, 0);
        ExpectDialog("组合品种设置", user);
        ClickButton(page, IDC_INDEX_MODIFY);
    });
}

void SelectRow(HWND parent, int listId, int row)
{
    ListView_SetItemState(GetDlgItem(parent, listId), row, LVIS_SELECTED, LVIS_SELECTED);
    NotifyFromList(parent, listId, NM_CLICK, row, 0);
}

int SelectedRow(HWND parent, int listId)
{
    return ListView_GetNextItem(GetDlgItem(parent, listId), -1, LVNI_SELECTED);
}

void ClickColumn(HWND parent, int listId, int column)
{
    NotifyFromList(parent, listId, LVN_COLUMNCLICK, -1, column);
}

void DoubleClickRow(HWND parent, int listId, int row)
{
    SelectRow(parent, listId, row);
    NotifyFromList(parent, listId, NM_DBLCLK, row, 0);
}

std::vector<std::string> ColumnOf(HWND parent, int listId, int column)
{
    std::vector<std::string> cells;
    for (const auto& row : RowsOf(GetDlgItem(parent, listId)))
        cells.push_back(row.at(column));
    return cells;
}

std::string TextOfItem(HWND parent, int id)
{
    return TextOf(GetDlgItem(parent, id));
}

std::string RefusalOf(HWND dialog, int messageId)
{
    ClickButton(dialog, IDOK);
    EXPECT_TRUE(IsWindowVisible(dialog));
    return TextOfItem(dialog, messageId);
}
