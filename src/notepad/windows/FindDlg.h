#pragma once

#include "Notebook.h"
#include "framework/Dialog.h"
#include "windows/NoteList.h"

class CMyNoteDlg;

/// The modeless list of the notes that one search found.
class FindDlg : public CDialog
{
public:
    FindDlg(CMyNoteDlg& notepad, CString searchText, std::vector<SearchHit> hits);

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnResultClick(NMHDR*, LRESULT*);

    CMyNoteDlg& m_notepad;
    CString m_searchText;
    std::vector<SearchHit> m_hits;
    NoteList m_resultList;
};
