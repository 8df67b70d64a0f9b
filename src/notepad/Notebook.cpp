/*
 * Moves the one editor between notes: it loads a note, saves it when it is left, and keeps its
 * links in step with the store. ShowNote, ShowPartition and ShowHit call SaveCurrentNote first and
 * go no further if it fails; ReadNoteBody then fills the editor, after EnterPartition where the
 * list changes too. The state of `m_source` decides what a save may do: nothing for Unreadable,
 * and for NoFile only while the file is still missing. `m_savedRtf` holds what the editor gave out
 * after the last load or save, and a difference from it counts as a change.
 */
#include "Notebook.h"

#include "store/CodeIndex.h"
#include "store/NoteNames.h"

namespace
{
/// A file link is inserted as "< path >", and only the path is the link.
CString LinkTextOf(const CString& field)
{
    std::string_view text = field.View();
    // The `min` covers a field of nothing but blanks and brackets, where the search gives `npos`:
    // the view becomes empty.
    text.remove_prefix(std::min(text.find_first_not_of("< "), text.size()));
    // For "< C:\a.txt >" the text is now "C:\a.txt >", whose last kept character is at 7, so 8
    // characters remain. When nothing is left, `npos + 1` wraps to 0 and the result is empty.
    return CString(text.substr(0, text.find_last_not_of("> ") + 1));
}

CString LinksNotSaved(const CString& title)
{
    return "无法保存便笺<" + title + ">的链接!";
}
} // namespace

bool Notebook::Open()
{
    if (!m_store.Open())
        return false;
    const ExitState state = m_store.LoadExitState();
    const bool partitionExists = state.partition >= 0 && state.partition < std::ssize(Partitions());
    EnterPartition(partitionExists ? state.partition : 0);

    // The saved row counts only while it still bears the saved title. Otherwise the title is
    // looked up, which finds a note that has moved within its partition.
    const int row = m_partition.TitleOf(state.row) == state.title ? state.row : FindName(Titles(), state.title);
    // Without `partitionExists`, a note of the same title in partition 0 could be taken for the
    // one that was left.
    const bool noteExists = partitionExists && IsUsableTitle(state.title) && row >= 0;
    ReadNoteBody(noteExists ? row : m_partition.PlaceholderRow());
    return true;
}

// Stores only the position. The body is not written here, so a changed note needs SaveCurrentNote
// as well.
void Notebook::SaveExitState()
{
    m_partition.SaveLastRow(m_noteRowIndex);
    m_store.SaveExitState({m_notePartIndex, m_noteRowIndex, Title()});
}

// Keeps the first complaint until TakeComplaint fetches it, and drops later ones. The result is
// always false, so that a failing operation can end with `return Complain(...)`.
bool Notebook::Complain(const CString& text)
{
    // Ended as every failure box of the system is.
    if (m_complaint.IsEmpty())
        m_complaint = text + "\r\n\r\n";
    return false;
}

NotePartition Notebook::LoadPartition(int index) const
{
    NotePartition partition(m_store.FolderOf(index));
    partition.LoadTitleList();
    return partition;
}

/// `ReadNoteBody` must follow.
void Notebook::EnterPartition(int index)
{
    // The editor still holds a note of the partition being left. Until ReadNoteBody has run, a
    // save must not write that text under the new folder.
    m_source = Source::Unreadable;
    m_notePartIndex = index;
    m_partition = NotePartition(m_store.FolderOf(index));
    if (!m_partition.LoadTitleList())
        Complain("无法读取分区<" + PartitionName() + ">!");
}

void Notebook::ReadNoteBody(int row)
{
    // Until the editor is seen to hold this note, nothing may be saved.
    m_source = Source::Unreadable;
    m_noteRowIndex = row;
    m_links = {};
    // Also unlocks the editor, which an unreadable note before this one has left read-only.
    m_body.Clear();

    const bool missing = m_partition.IsBodyMissing(row);
    // A missing file is no read failure: the editor stays empty but writable, and the first save
    // creates the file.
    const std::optional<std::string> stored = missing ? std::nullopt : m_partition.ReadBody(row);
    std::optional<std::string> shown;
    if (missing || (stored && m_body.Load(*stored)))
    {
        m_body.SetSel({0, 0});
        // Must come before the RTF is taken. Links are formatting and show up in the RTF, so
        // marking them later would make a note that was only viewed look changed.
        MarkNoteLinkFields();
        // The baseline is the control's own output and not the file's text, since the control may
        // write the same content differently.
        shown = m_body.StreamOutRtf();
    }
    if (!shown)
    {
        m_body.Clear();
        // Has to follow `Clear`, which makes the editor writable.
        m_body.SetReadOnly(true);
        Complain("无法读取便笺<" + Title() + ">,文件未作改动!");
        return;
    }

    // Keeps the user from undoing the marking of the links.
    m_body.SendMessage(EM_EMPTYUNDOBUFFER);
    m_savedRtf = std::move(*shown);
    m_source = missing ? Source::NoFile : Source::File;
    if (missing && !IsOnPlaceholder())
        Complain("便笺<" + Title() + ">的文件不存在!");
}

bool Notebook::WriteBody(std::string rtf)
{
    // A file that has turned up since is not what the editor was filled from.
    if (m_source == Source::NoFile && !m_partition.IsBodyMissing(m_noteRowIndex))
        return false;
    // An emptied placeholder is kept as no file at all, so its file is removed instead of being
    // written empty.
    const bool discard = IsOnPlaceholder() && m_body.IsEmpty();
    if (!(discard ? m_partition.DiscardUntitledNote() : m_partition.WriteBody(m_noteRowIndex, rtf)))
        return false;
    if (discard)
        m_links = {};
    m_source = discard ? Source::NoFile : Source::File;
    m_savedRtf = std::move(rtf);
    return true;
}

bool Notebook::SaveCurrentNote()
{
    // Answers true although nothing is written, because a note that could not be read must not
    // keep the user from leaving it.
    if (m_source == Source::Unreadable)
        return true;
    std::optional<std::string> rtf = m_body.StreamOutRtf();
    // A failed `StreamOutRtf` gives `nullopt`, which equals no string, so it passes on to the
    // complaint below.
    if (rtf == m_savedRtf)
    {
        // The host's table may have changed, but that is no reason to keep the user on a note that was only viewed.
        SaveLinkedCodes(m_body.GetText());
        return true;
    }
    if (!rtf || !WriteBody(std::move(*rtf)))
        return Complain("无法保存便笺<" + Title() + ">,请检查磁盘空间和文件权限!");
    // The body is already written and `m_savedRtf` updated here. If only the links fail, the next
    // call finds the body unchanged and lets the user leave.
    return SaveLinkedCodes(m_body.GetText()) || Complain(LinksNotSaved(Title()));
}

bool Notebook::ShowNote(int row)
{
    // The placeholder's row is allowed, as the one just past the titles. Asking for the current
    // row saves the note and loads it again.
    if (row < 0 || row > m_partition.PlaceholderRow() || !SaveCurrentNote())
        return false;
    ReadNoteBody(row);
    return true;
}

bool Notebook::ShowPartition(int index)
{
    if (index < 0 || index >= std::ssize(Partitions()) || !SaveCurrentNote())
        return false;
    // Has to happen before EnterPartition, which replaces `m_partition`.
    m_partition.SaveLastRow(m_noteRowIndex);
    if (index != m_notePartIndex)
    {
        EnterPartition(index);
        ReadNoteBody(m_partition.LastRow());
    }
    return true;
}

bool Notebook::ShowHit(const SearchHit& hit)
{
    if (!SaveCurrentNote())
        return false;
    // Looks the names up again, because partitions and notes may have been moved, renamed or
    // deleted since the search. The list goes into a local object first, so a hit that is gone
    // leaves the current note in place.
    const int index = FindName(Partitions(), hit.partition);
    NotePartition partition = index < 0 ? NotePartition() : LoadPartition(index);
    const int row = FindName(partition.Titles(), hit.title);
    if (row < 0)
        return Complain("便笺<" + hit.title + ">已不存在,请重新搜索!");

    m_partition.SaveLastRow(m_noteRowIndex);
    m_partition = std::move(partition);
    m_notePartIndex = index;
    ReadNoteBody(row);
    return m_source != Source::Unreadable;
}

bool Notebook::MoveToWritableNote()
{
    const int count = static_cast<int>(Partitions().size());
    const int first = m_notePartIndex;
    // Step 0 tries the placeholder of the current partition, the later steps those of the others,
    // wrapping round: with 3 partitions and `first` 1 the order is 1, 2, 0. A readable note ends
    // the loop before it starts.
    for (int step = 0; step < count && m_source == Source::Unreadable; ++step)
    {
        if (step > 0)
            EnterPartition((first + step) % count);
        ReadNoteBody(m_partition.PlaceholderRow());
    }
    return m_source != Source::Unreadable;
}

bool Notebook::AppendLine(const CString& text)
{
    if (!MoveToWritableNote())
        return false;
    m_body.AppendLine(text);
    // Comes before MarkNoteLinkFields, which reads the codes back from the partition and would
    // otherwise miss those in the new line.
    SaveLinkedCodes(m_body.GetText());
    MarkNoteLinkFields();
    return true;
}

void Notebook::InsertLink(const CString& text)
{
    if (m_source == Source::Unreadable || text.IsEmpty())
        return;
    m_body.ReplaceSel(text);
    // The link is stored at once, while the body waits for the next SaveCurrentNote.
    if (!m_partition.AddLinkField(m_noteRowIndex, text))
        Complain(LinksNotSaved(Title()));
}

bool Notebook::SaveLinkedCodes(const CString& text)
{
    const CodeIndex* const table = EnsureCodeTable();
    // Without a code table the stored codes stay as they are; an empty result would wipe them.
    if (!table)
        return true;
    CStringArray codes = table->CodesIn(text.View());
    if (codes != m_links.codes && !m_partition.WriteCodes(m_noteRowIndex, codes))
        return false;
    // Reached only when the codes are stored, so after a failed write the difference remains and
    // the next call tries again.
    m_links.codes = std::move(codes);
    return true;
}

void Notebook::LinkTypedCode()
{
    // The whole text is scanned for codes only when a number has just been ended, not at each key.
    if (m_source == Source::Unreadable || !m_body.HasJustEndedNumber())
        return;
    SaveLinkedCodes(m_body.GetText());
    m_body.MarkTypedCodes(m_links.codes);
}

void Notebook::MarkNoteLinkFields()
{
    m_links = m_partition.ReadLinks(m_noteRowIndex);
    CStringArray texts;
    for (const CString& field : m_links.fields)
        texts.push_back(LinkTextOf(field));
    m_body.MarkLinks(texts, m_links.codes);
}

std::vector<SearchHit> Notebook::Search(const CString& text, CMyRichEdit& reader) const
{
    std::vector<SearchHit> hits;
    for (int index = 0; index < std::ssize(Partitions()) && !text.IsEmpty(); ++index)
    {
        const NotePartition partition = LoadPartition(index);
        // Stops before the placeholder, so untitled text is not searched. Since files are read,
        // unsaved changes in the editor are not found either.
        for (int row = 0; row < partition.PlaceholderRow(); ++row)
        {
            const std::optional<std::string> rtf = partition.ReadBody(row);
            // The file goes through `reader` because raw RTF contains control words and escaped
            // characters, which would hide matches or fake them.
            if (rtf && reader.Load(*rtf) && reader.GetText().Find(text) >= 0)
                hits.push_back({index, Partitions()[index], partition.TitleOf(row)});
        }
    }
    reader.Clear();
    return hits;
}
