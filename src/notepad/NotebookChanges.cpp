/*
 * Adds, renames, moves and deletes partitions and notes, and keeps the current index, row and
 * editor in step with the lists. Adding and renaming save the open note first, while moving leaves
 * the editor alone and only follows the entry to its new place. After a deletion the old index may
 * stand for another entry or none, so a neighbour is loaded at once. Failures go through Complain,
 * which also supplies the false that is returned.
 */
#include "Notebook.h"

namespace
{
constexpr char kCannotReorder[] = "无法保存新的顺序!";

/// What went wrong, after what could not be done.
CString Explained(const CString& failed, Naming naming, const CString& partition)
{
    switch (naming)
    {
    case Naming::BadTitle:
        return failed + ",标题有误!";
    case Naming::NameTaken:
        return failed + ",可能已有同名文件!";
    case Naming::NoList:
        return failed + ",分区<" + partition + ">的便笺列表无法读取!";
    case Naming::PathTooLong:
        return failed + ",文件路径太长,请缩短标题或分区名称!";
    case Naming::NoFiles:
        return failed + ",请检查磁盘空间和文件权限!";
    case Naming::ListLocked:
        return failed + ",便笺列表listinfo.ini无法写入,可能正被其他程序使用!";
    case Naming::Done:
        break;
    }
    return failed + "!";
}
} // namespace

bool Notebook::ReportDeletion(Deletion deletion, const CString& name)
{
    if (deletion == Deletion::Refused)
        return Complain("无法删除<" + name + ">!");
    // Counts as success despite the complaint: the entry has left the list, so the caller has to
    // move on to another note.
    if (deletion == Deletion::FilesRemain)
        Complain("<" + name + ">已从列表中删除,但有文件未能删除!");
    return true;
}

bool Notebook::AddPartition(const CString& name)
{
    if (!SaveCurrentNote())
        return false;
    if (!m_store.AddPartition(name))
        return Complain("无法创建分区<" + name + ">!");
    return ShowPartition(static_cast<int>(Partitions().size()) - 1);
}

bool Notebook::RenamePartition(const CString& name)
{
    if (!SaveCurrentNote())
        return false;
    // `FitsIn` is asked first, so that the store renames nothing when the new folder does not suit
    // the notes.
    const bool renamed =
        m_partition.FitsIn(m_store.FolderNamed(name)) && m_store.RenamePartition(m_notePartIndex, name);
    // Runs after a failure too, since `FolderOf` names the folder that the store holds for this
    // index either way.
    m_partition.FollowRenamedFolder(m_store.FolderOf(m_notePartIndex));
    if (!renamed)
        return Complain("无法把分区重命名为<" + name + ">!");
    // A note that could not be read has nothing in the editor worth keeping, so list and body are
    // tried again under the new folder.
    if (m_source == Source::Unreadable)
    {
        EnterPartition(m_notePartIndex);
        ReadNoteBody(m_partition.LastRow());
    }
    return true;
}

bool Notebook::MovePartition(int step)
{
    const int neighbour = m_notePartIndex + step;
    if (neighbour < 0 || neighbour >= std::ssize(Partitions()))
        return false;
    if (!m_store.MovePartition(m_notePartIndex, neighbour))
        return Complain(kCannotReorder);
    // Only the index changes. It is still the same partition, so list and editor stay valid.
    m_notePartIndex = neighbour;
    return true;
}

bool Notebook::DeletePartition()
{
    // Taken before the deletion, after which the index may name another partition.
    const CString name = PartitionName();
    if (!ReportDeletion(m_store.DeletePartition(m_notePartIndex), name))
        return false;
    // The next partition slides into the freed index. After the last one is deleted the index
    // steps back: of 3 partitions, deleting 2 leaves 2, and min(2, 1) gives 1.
    EnterPartition(std::min(m_notePartIndex, static_cast<int>(Partitions().size()) - 1));
    ReadNoteBody(m_partition.LastRow());
    return true;
}

bool Notebook::AddNote(const CString& title)
{
    if (!SaveCurrentNote())
        return false;
    if (const Naming naming = m_partition.AddNote(title); naming != Naming::Done)
        return Complain(Explained("无法创建便笺<" + title + ">", naming, PartitionName()));
    // The new note is the last title, directly before the placeholder.
    ReadNoteBody(m_partition.PlaceholderRow() - 1);
    return true;
}

bool Notebook::RenameNote(const CString& title)
{
    if (!SaveCurrentNote())
        return false;
    if (const Naming naming = m_partition.RenameNote(m_noteRowIndex, title); naming != Naming::Done)
        return Complain(Explained("无法把便笺命名为<" + title + ">", naming, PartitionName()));
    // With NoFile or Unreadable the editor was not filled from a file, so what the note now has
    // must be read. A body that came from its file is unaffected by the new title.
    if (m_source != Source::File)
        ReadNoteBody(m_noteRowIndex);
    return true;
}

bool Notebook::MoveNote(int step)
{
    const int neighbour = m_noteRowIndex + step;
    if (IsOnPlaceholder() || neighbour < 0 || neighbour >= m_partition.PlaceholderRow())
        return false;
    if (!m_partition.MoveNote(m_noteRowIndex, neighbour))
        return Complain(kCannotReorder);
    m_noteRowIndex = neighbour;
    return true;
}

bool Notebook::DeleteNote()
{
    const CString title = Title();
    if (!ReportDeletion(m_partition.DeleteNote(m_noteRowIndex), title))
        return false;
    // Of 3 notes, deleting row 2 gives min(2, 1) = 1. Deleting the only note gives min(0, -1) =
    // -1, which is raised to 0, by then the placeholder's row.
    ReadNoteBody(std::max(std::min(m_noteRowIndex, m_partition.PlaceholderRow() - 1), 0));
    m_partition.SaveLastRow(m_noteRowIndex);
    return true;
}
