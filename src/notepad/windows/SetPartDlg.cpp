#include "windows/SetPartDlg.h"

#include "Utilities.h"
#include "notepad_ids.h"
#include "store/NoteNames.h"
#include "windows/MyNoteDlg.h"
#include "windows/NoteMessages.h"

namespace
{
constexpr int kScrollBarRoom = 18;

void PrepareList(NoteList& list, const char* header)
{
    list.Prepare();
    list.AddColumn(header, list.GetClientRect().Width() - kScrollBarRoom);
}

/// Tells, after a question, whether the answer is still about the current note. Meanwhile the host may have closed the
/// notepad, or appended a line, which moves it off a note that cannot be read.
class SameNoteWatch
{
public:
    SameNoteWatch(const CWnd& window, const Notebook& notebook)
        : m_alive(&window), m_notebook(notebook), m_partition(notebook.PartitionIndex()), m_row(notebook.Row())
    {
    }

    explicit operator bool() const
    {
        return m_alive && m_notebook.PartitionIndex() == m_partition && m_notebook.Row() == m_row;
    }

private:
    WindowWatch m_alive;
    const Notebook& m_notebook;
    int m_partition;
    int m_row;
};
} // namespace

SetPartDlg::SetPartDlg(CMyNoteDlg& notepad, Notebook& notebook)
    : CDialog(IDD_NOTE_MANAGER, &notepad), m_notepad(notepad), m_notebook(notebook)
{
}

const MessageMap& SetPartDlg::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Notify<&SetPartDlg::OnPartClick>(NM_CLICK, IDC_MANAGER_PARTS),
        on::Control<&SetPartDlg::OnPartSelected>(LBN_SELCHANGE, IDC_MANAGER_PARTS),
        on::Command<&SetPartDlg::OnPartRename>(IDC_MANAGER_PART_RENAME),
        on::Command<&SetPartDlg::OnPartAdd>(IDC_MANAGER_PART_ADD),
        on::Command<&SetPartDlg::OnPartDelete>(IDC_MANAGER_PART_DELETE),
        on::Command<&SetPartDlg::OnPartUp>(IDC_MANAGER_PART_UP),
        on::Command<&SetPartDlg::OnPartDown>(IDC_MANAGER_PART_DOWN),
        on::Notify<&SetPartDlg::OnNoteClick>(NM_CLICK, IDC_MANAGER_NOTES),
        on::Control<&SetPartDlg::OnNoteSelected>(LBN_SELCHANGE, IDC_MANAGER_NOTES),
        on::Command<&SetPartDlg::OnNoteRename>(IDC_MANAGER_NOTE_RENAME),
        on::Command<&SetPartDlg::OnNoteAdd>(IDC_MANAGER_NOTE_ADD),
        on::Command<&SetPartDlg::OnNoteDelete>(IDC_MANAGER_NOTE_DELETE),
        on::Command<&SetPartDlg::OnNoteUp>(IDC_MANAGER_NOTE_UP),
        on::Command<&SetPartDlg::OnNoteDown>(IDC_MANAGER_NOTE_DOWN),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return map;
}

void SetPartDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_MANAGER_NOTES, m_noteList);
    DDX_Control(dx, IDC_MANAGER_PARTS, m_partList);
}

BOOL SetPartDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    PrepareList(m_partList, "分区列表");
    PrepareList(m_noteList, "便笺列表");
    ShowLists();
    return TRUE;
}

void SetPartDlg::ShowLists()
{
    m_partList.Show(m_notebook.Partitions(), m_notebook.PartitionIndex());
    m_noteList.Show(m_notebook.Titles(), m_notebook.Row());
}

void SetPartDlg::Finish(NoteList& list)
{
    m_notepad.FollowNotebook();
    list.SetFocus();
}

std::optional<CString> SetPartDlg::AskName(SetNameDlg::Mode mode, const CString& preset)
{
    const SameNoteWatch unchanged(*this, m_notebook);
    SetNameDlg dialog(mode, preset, this);
    return dialog.DoModal() == IDOK && unchanged ? std::optional(dialog.GetName()) : std::nullopt;
}

std::optional<CString> SetPartDlg::AskPartitionName(SetNameDlg::Mode mode, const CString& preset)
{
    const std::optional<CString> name = AskName(mode, preset);
    if (!name)
        return std::nullopt;
    if (name->IsEmpty() || FindName(m_notebook.Partitions(), *name) >= 0)
        QvnMessageBox(m_hWnd, "分区名称为空或有重复,请重新命名!\r\n", MB_ICONINFORMATION);
    else if (!IsUsablePartitionName(*name))
        QvnMessageBox(m_hWnd, kSpecialCharactersText, kWarningBox);
    else
        return name;
    return std::nullopt;
}

std::optional<CString> SetPartDlg::AskTitle(SetNameDlg::Mode mode, const CString& preset)
{
    const std::optional<CString> title = AskName(mode, preset);
    if (!title)
        return std::nullopt;
    if (!IsUsableTitle(*title))
        QvnMessageBox(m_hWnd, "标题有误,请重新命名!\r\n", kWarningBox);
    else if (FindName(m_notebook.Titles(), *title) >= 0)
        QvnMessageBox(m_hWnd, DuplicateTitleText(*title), MB_ICONINFORMATION);
    else
        return title;
    return std::nullopt;
}

bool SetPartDlg::Confirm(const CString& question)
{
    const SameNoteWatch unchanged(*this, m_notebook);
    return QvnMessageBox(m_hWnd, question, kWarningBox) == IDOK && unchanged;
}

void SetPartDlg::OnPartSelected()
{
    const int index = m_partList.GetFirstSelectedRow();
    if (index >= 0 && index != m_notebook.PartitionIndex() && m_notepad.MayLeaveNote())
        m_notebook.ShowPartition(index);
    Finish(m_partList);
}

void SetPartDlg::OnPartRename()
{
    if (const auto name = AskPartitionName(SetNameDlg::Mode::RenamePartition, m_notebook.PartitionName()))
        m_notebook.RenamePartition(*name);
    Finish(m_partList);
}

void SetPartDlg::OnPartAdd()
{
    if (const auto name = AskPartitionName(SetNameDlg::Mode::AddPartition); name && m_notepad.MayLeaveNote())
        m_notebook.AddPartition(*name);
    Finish(m_partList);
}

void SetPartDlg::OnPartDelete()
{
    const CString name = m_notebook.PartitionName();
    if (name == kDefaultPartition)
        QvnMessageBox(m_hWnd, "默认分区无法删除\r\n", kWarningBox);
    else if (Confirm(FormatText("确认删除分区<%s>\n\n删除后将无法恢复!\r\n", name.GetString())))
        m_notebook.DeletePartition();
    Finish(m_partList);
}

void SetPartDlg::OnPartUp()
{
    m_notebook.MovePartition(-1);
    Finish(m_partList);
}

void SetPartDlg::OnPartDown()
{
    m_notebook.MovePartition(1);
    Finish(m_partList);
}

void SetPartDlg::OnNoteSelected()
{
    const int row = m_noteList.GetFirstSelectedRow();
    if (row >= 0 && m_notepad.MayLeaveNote())
        m_notebook.ShowNote(row);
    Finish(m_noteList);
}

void SetPartDlg::OnNoteRename()
{
    if (m_notebook.IsOnPlaceholder())
        return;
    if (const auto title = AskTitle(SetNameDlg::Mode::RenameNote, m_notebook.Title()))
        m_notebook.RenameNote(*title);
    Finish(m_noteList);
}

void SetPartDlg::OnNoteAdd()
{
    if (const auto title = AskTitle(SetNameDlg::Mode::AddNote); title && m_notepad.MayLeaveNote())
        m_notebook.AddNote(*title);
    Finish(m_noteList);
}

void SetPartDlg::OnNoteDelete()
{
    if (m_notebook.IsOnPlaceholder())
        return;
    if (Confirm(FormatText("  确认删除便笺<%s>\r\n", m_notebook.Title().GetString())))
        m_notebook.DeleteNote();
    Finish(m_noteList);
}

void SetPartDlg::OnNoteUp()
{
    m_notebook.MoveNote(-1);
    Finish(m_noteList);
}

void SetPartDlg::OnNoteDown()
{
    m_notebook.MoveNote(1);
    Finish(m_noteList);
}
