#pragma once

#include "windows/NoteList.h"
#include "windows/SetNameDlg.h"

class CMyNoteDlg;
class Notebook;

/// The modal manager of partitions and notes. Its selection is the notepad's current note.
class SetPartDlg : public CDialog
{
public:
    SetPartDlg(CMyNoteDlg& notepad, Notebook& notebook);
    ~SetPartDlg() override { DestroyWindow(); }

    void ShowLists();

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void OnPartClick(NMHDR*, LRESULT*) { OnPartSelected(); }
    void OnPartSelected();
    void OnPartRename();
    void OnPartAdd();
    void OnPartDelete();
    void OnPartUp();
    void OnPartDown();

    void OnNoteClick(NMHDR*, LRESULT*) { OnNoteSelected(); }
    void OnNoteSelected();
    void OnNoteRename();
    void OnNoteAdd();
    void OnNoteDelete();
    void OnNoteUp();
    void OnNoteDown();

    /// No value when the user cancels or the name is refused.
    std::optional<CString> AskName(SetNameDlg::Mode mode, const CString& preset);
    std::optional<CString> AskPartitionName(SetNameDlg::Mode mode, const CString& preset = {});
    std::optional<CString> AskTitle(SetNameDlg::Mode mode, const CString& preset = {});
    bool Confirm(const CString& question);
    /// Ends a command that was about `list`.
    void Finish(NoteList& list);

    CMyNoteDlg& m_notepad;
    Notebook& m_notebook;
    NoteList m_noteList;
    NoteList m_partList;
};
