#pragma once

#include "instruments_ids.h"
#include "services/CustomInstrumentStore.h"
#include "support/DllTest.h"
#include "support/Support.h"

#include <commctrl.h>

using Op = LocalInstrumentOp;

/// The manager, opened through the DLL on the host's sample records, with every operation on the store noted.
class ManagerTest : public test::DllTest
{
protected:
    enum Page
    {
        kIndexPage = 1,
        kExternPage = 2,
        kDelistedPage = 7,
    };

    ManagerTest();

    /// Runs `user` on the first page, with the calls so far forgotten, then presses `closingButton`.
    void InManager(Page first, const std::function<void(HWND page)>& user, int closingButton = IDCANCEL);
    /// Opens the index page's first record, and runs `user` on its set dialog.
    void InFirstIndex(const std::function<void(HWND dialog)>& user);

    /// The operations since the last time: each one's number, then ":" and its `arg` unless that is 0.
    std::string TakeCalls() { return std::exchange(m_calls, {}); }
    qvnhost::CustomInstruments& Stored() { return m_store.Contents(); }

    qvnhost::CustomInstrumentStore& m_store;
    std::string m_openingCalls;
    /// Answers that replace the store's.
    std::map<Op, int> m_answers;

private:
    std::string m_calls;
};

void SelectRow(HWND parent, int listId, int row);
int SelectedRow(HWND parent, int listId);
void ClickColumn(HWND parent, int listId, int column);
void DoubleClickRow(HWND parent, int listId, int row);
std::vector<std::string> ColumnOf(HWND parent, int listId, int column);
std::string TextOfItem(HWND parent, int id);

/// Presses OK, which the dialog must refuse, and answers its message line.
std::string RefusalOf(HWND dialog, int messageId = IDC_SET_MESSAGE);

/// A record's bytes, built from offsets so as not to depend on the structures that the library uses.
class Bytes
{
public:
    explicit Bytes(std::size_t size) : m_bytes(size, '\0') {}

    template <class Record>
    static std::string Of(const Record& record)
    {
        return {reinterpret_cast<const char*>(&record), sizeof record};
    }

    Bytes& Text(std::size_t offset, std::string_view text)
    {
        m_bytes.replace(offset, text.size(), text);
        return *this;
    }
    template <class Number>
    Bytes& Put(std::size_t offset, Number number)
    {
        return Text(offset, Of(number));
    }
    const std::string& Get() const { return m_bytes; }

private:
    std::string m_bytes;
};
