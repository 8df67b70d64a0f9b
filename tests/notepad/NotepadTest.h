#pragma once

#include "notepad_ids.h"
#include "support/Support.h"

#include <gmock/gmock.h>

#include <commctrl.h>
#include <commdlg.h>
#include <richedit.h>

using Names = std::vector<std::string>;

/// A store in plain text, in the order of its lists.
struct PlainNote
{
    std::string title;
    std::string text;

    bool operator==(const PlainNote&) const = default;
};

struct PlainPartition
{
    std::string name;
    std::vector<PlainNote> notes;

    bool operator==(const PlainPartition&) const = default;
};

using PlainStore = std::vector<PlainPartition>;

std::ostream& operator<<(std::ostream& out, const PlainPartition& partition);

/// Works the notepad as a user does, and reads its files without its code. Line breaks are "\n".
class NotepadTest : public test::DllTest
{
protected:
    static constexpr char kNoTitle[] = "便笺无标题,请重新命名!\r\n";

    /// Two partitions with two notes each.
    static PlainStore Sample();
    /// Replaces the whole store, which then opens at its first note.
    void Seed(const PlainStore& store = Sample());
    void SeedExitState(const std::string& partition, const std::string& row, const std::string& title);
    PlainStore Stored();
    std::string StoredText(const std::string& path);
    Names StoredList(const std::string& path, const char* section, const char* count, const std::string& stem);
    Names StoredCodes(const std::string& note) { return StoredList(note + ".lik", "股票代码", "股票总数", "代码"); }

    void Open();
    void Close() { test::SendCommand(notepad, IDCANCEL); }
    int Append(std::string text);

    HWND Body() const { return GetDlgItem(notepad, IDC_NOTE_BODY); }
    HWND Titles() const { return GetDlgItem(notepad, IDC_NOTE_TITLES); }
    std::string Text() const;
    /// At the end of the note, key by key.
    void Type(std::string_view text);
    /// At the end of the note, as an input method does.
    void Insert(const std::string& text);
    /// The first occurrence from `from` on.
    CHARRANGE Select(const std::string& text, LONG from = 0);
    CHARFORMAT2A FormatOf(const std::string& text, LONG from = 0);
    bool IsLink(const std::string& text, LONG from = 0);

    static Names Rows(HWND list);
    static int SelectedRow(HWND list);
    static void ClickRow(HWND list, int row, UINT code = NM_CLICK);
    void ClickTab(int index);

    /// The editor of the label that the notepad must have opened since the last call.
    HWND LabelEditor();
    /// Types a title into the open label, and presses Enter.
    void EnterTitle(const std::string& title);
    void CancelNaming();

    /// Opens the manager, lets `user` work in it, and closes it.
    void Manage(const std::function<void(HWND manager)>& user);
    /// Presses a button of the manager that asks for a name.
    static void NameBy(HWND manager, int button, const std::string& name);
    static void Confirm(HWND manager, int button);
    /// Answers the list of results.
    HWND Search(const std::string& text);

    const std::string root = folders.user + "note\\";
    HWND notepad = nullptr;

private:
    std::optional<WPARAM> m_editedRow;
    const test::Interception<"SendMessageA", decltype(SendMessageA)> m_labelSpy{
        [this](auto real, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
            if (message == LVM_EDITLABELA)
                m_editedRow = wParam;
            return real(window, message, wParam, lParam);
        }};
};
