#include "windows/MyNoteDlg.h"

#include "store/NoteNames.h"
#include "windows/NoteMessages.h"
#include "windows/SetPartDlg.h"

namespace
{
constexpr int kMaxTitleBytes = 100;
}

void CMyNoteDlg::ShowSelection()
{
    ShowTabs();
    CStringArray rows = m_notebook.Titles();
    rows.push_back(kPlaceholderTitle);
    m_titleList.Show(rows, m_notebook.Row());
    SetNoteListColor();
    if (m_manager)
        m_manager->ShowLists();
    ApplyTypingFormat();
    UpdateToolBar();
}

void CMyNoteDlg::FollowNotebook()
{
    if (!m_hWnd)
        return;
    ShowSelection();
    if (const CString complaint = m_notebook.TakeComplaint(); !complaint.IsEmpty())
        Tell(complaint, MB_ICONERROR);
}

bool CMyNoteDlg::MayLeaveNote()
{
    FinishNaming();
    if (!m_hWnd || m_titleRefused || m_tearingDown)
        return false;
    if (!m_notebook.HasUntitledNote())
        return true;

    ShowSelection();
    Tell("便笺无标题,请重新命名!\r\n", MB_ICONINFORMATION);
    StartNaming();
    return false;
}

void CMyNoteDlg::StartNaming()
{
    if (!m_hWnd || !IsWindowEnabled())
        return;
    FinishNaming();
    if (!m_hWnd)
        return;
    // An editor that could not be ended stays the one: the list would forget it, and leave it open for good.
    if (const HWND editor = ListView_GetEditControl(m_titleList))
    {
        ::SetFocus(editor);
        return;
    }
    m_titleList.SetFocus();
    m_titleList.SelectRow(m_notebook.Row());
    m_titleList.SendMessage(LVM_EDITLABELA, m_notebook.Row());
}

/// The tabs do not take the focus, so a title may still be open for editing when one is clicked.
void CMyNoteDlg::FinishNaming()
{
    const HWND editor = ListView_GetEditControl(m_titleList);
    if (!editor)
        return;
    // Enter keeps the typed title, as the loss of the focus does; but in a minimised or hidden window the focus stays
    // where it is, and an editor that the list has given up would be left open, with nothing behind it.
    ::SendMessageA(editor, WM_KEYDOWN, VK_RETURN, 0);
    if (m_hWnd)
        m_titleList.SetFocus();
}

bool CMyNoteDlg::OpenSelectedTitle()
{
    const int row = m_titleList.GetFirstSelectedRow();
    const bool opened = MayLeaveNote() && m_notebook.ShowNote(row);
    FollowNotebook();
    return opened;
}

void CMyNoteDlg::OnTitleClick(NMHDR*, LRESULT*)
{
    if (OpenSelectedTitle() && m_notebook.IsOnPlaceholder())
        StartNaming();
}

void CMyNoteDlg::OnTitleKey()
{
    OpenSelectedTitle();
}

void CMyNoteDlg::OnTitleDblClick(NMHDR*, LRESULT*)
{
    if (m_titleList.GetFirstSelectedRow() == m_notebook.Row() || OpenSelectedTitle())
        StartNaming();
}

void CMyNoteDlg::OnTitleEdit(NMHDR* header, LRESULT* refuse)
{
    *refuse = reinterpret_cast<const NMLVDISPINFOA*>(header)->item.iItem != m_notebook.Row();
}

bool CMyNoteDlg::CheckTitle(const CString& title)
{
    if (title == kPlaceholderTitle || FindName(m_notebook.Titles(), title) >= 0)
        Tell(DuplicateTitleText(title), MB_ICONINFORMATION);
    else if (title.GetLength() > kMaxTitleBytes)
        Tell("标题太长,请重新命名!\r\n", kWarningBox);
    else if (!IsUsableTitle(title))
        Tell(kSpecialCharactersText, kWarningBox);
    else
        return true;
    return false;
}

/// The control's own change of the label is always refused: the list shows what the notebook has.
void CMyNoteDlg::OnTitleRenamed(NMHDR* header, LRESULT*)
{
    const LVITEMA& item = reinterpret_cast<const NMLVDISPINFOA*>(header)->item;
    const CString title = CString(item.pszText).Trim();
    if (title.IsEmpty() || title == m_notebook.Title() || item.iItem != m_notebook.Row() || m_tearingDown)
        return;

    m_titleRefused = !CheckTitle(title) || !m_notebook.RenameNote(title);
    FollowNotebook();
    if (m_titleRefused)
        PostMessage(kNameAgainMessage);
}

LRESULT CMyNoteDlg::OnNameAgain(WPARAM, LPARAM)
{
    m_titleRefused = false;
    StartNaming();
    return 0;
}

LRESULT CMyNoteDlg::OnPartitionChanged(WPARAM, LPARAM)
{
    const int before = m_notebook.PartitionIndex();
    const int index = m_tabs->GetCurSel();
    if (IsWindowEnabled() && MayLeaveNote() && m_notebook.ShowPartition(index) && index != before)
        m_body.SetFocus();
    FollowNotebook();
    return 0;
}
