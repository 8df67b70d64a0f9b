#pragma once

#include "editor/MyRichEdit.h"
#include "store/NoteStore.h"

/// A note that contains a search text, named as it was at the time.
struct SearchHit
{
    int partitionIndex;
    CString partition;
    CString title;
};

/// The store, and the one note of it that is in the editor. The windows only show this, and ask it for changes.
///
/// Nothing else fills the editor or moves the current note, and whatever leaves a note saves it first. So the body is
/// only ever written to the note that it was loaded from. An operation that fails answers false, stays on the note, and
/// leaves a complaint for the user.
class Notebook
{
public:
    Notebook(CString root, CMyRichEdit& body) : m_store(std::move(root)), m_body(body) {}

    /// Shows the note that the user left off at, if the lists still have it.
    bool Open();
    void SaveExitState();

    const CStringArray& Partitions() const { return m_store.Partitions(); }
    int PartitionIndex() const { return m_notePartIndex; }
    CString PartitionName() const { return Partitions().at(m_notePartIndex); }
    /// Of the current partition, without the placeholder.
    const CStringArray& Titles() const { return m_partition.Titles(); }
    int Row() const { return m_noteRowIndex; }
    CString Title() const { return m_partition.TitleOf(m_noteRowIndex); }
    bool IsOnPlaceholder() const { return m_noteRowIndex == m_partition.PlaceholderRow(); }
    bool HasUntitledNote() const { return IsOnPlaceholder() && !m_body.IsEmpty(); }

    /// What has gone wrong since the last call; mostly nothing.
    CString TakeComplaint() { return std::exchange(m_complaint, {}); }

    /// Writes the body if it has changed; that of the placeholder goes to the placeholder's file.
    bool SaveCurrentNote();
    bool ShowNote(int row);
    /// At the row at which it was last left.
    bool ShowPartition(int index);
    bool ShowHit(const SearchHit& hit);

    /// When the current note could not be read, the text goes to a placeholder instead.
    bool AppendLine(const CString& text);
    /// Replaces the selection by a link.
    void InsertLink(const CString& text);
    /// To be called after each change that the user makes.
    void LinkTypedCode();
    void MarkNoteLinkFields();

    /// Looks through the files, by way of `reader`.
    std::vector<SearchHit> Search(const CString& text, CMyRichEdit& reader) const;

    // These work on the current partition or note, and a new one becomes current. `step` is 1 or -1.

    bool AddPartition(const CString& name);
    bool RenamePartition(const CString& name);
    bool MovePartition(int step);
    bool DeletePartition();

    bool AddNote(const CString& title);
    bool RenameNote(const CString& title);
    bool MoveNote(int step);
    bool DeleteNote();

private:
    /// What the editor was filled from.
    enum class Source
    {
        File,
        NoFile,
        Unreadable, ///< the editor is empty and locked, and the file is never written
    };

    NotePartition LoadPartition(int index) const;
    void EnterPartition(int index);
    void ReadNoteBody(int row);
    bool WriteBody(std::string rtf);
    bool SaveLinkedCodes(const CString& text);
    bool MoveToWritableNote();
    bool Complain(const CString& text);
    bool ReportDeletion(Deletion deletion, const CString& name);

    NoteStore m_store;
    CMyRichEdit& m_body;
    NotePartition m_partition;
    int m_notePartIndex = 0;
    int m_noteRowIndex = 0;

    Source m_source = Source::Unreadable;
    /// The editor's RTF when it last matched the file. The control's own "modified" flag also counts links.
    std::string m_savedRtf;
    NoteLinks m_links;
    CString m_complaint;
};
