#pragma once

#include "store/NoteFiles.h"

#include <optional>

/// What a note's .lik file holds.
struct NoteLinks
{
    CStringArray codes;
    CStringArray fields; ///< as they were inserted: an address, or "< path >"
};

/// How adding or renaming a note went; anything but `Done` leaves the list and the files as they were.
enum class Naming
{
    Done,
    BadTitle,    ///< the title cannot be a file's name
    NameTaken,   ///< the list names a note so, or something of that name may be in the folder
    NoList,      ///< the partition's list could not be read
    PathTooLong, ///< for the note's files
    NoFiles,     ///< the folder or the note's files could not be written
    ListLocked,  ///< the files were written, but not the partition's list
};

/// One partition's folder: its list of titles, and a .cic (RTF) and a .lik file for each note.
///
/// Notes are named by their row. The row after the last title is the placeholder, whose files keep a note that has no
/// name yet. An operation that fails leaves the list, and every note in it, as they were.
class NotePartition
{
public:
    /// Nothing can be read or written in a partition without a folder.
    explicit NotePartition(CString folder = {}) : m_folder(std::move(folder)) {}

    /// False when the list cannot be read. The partition then acts like one without a folder.
    bool LoadTitleList();
    const CStringArray& Titles() const { return m_titles; }
    int PlaceholderRow() const { return static_cast<int>(m_titles.size()); }
    CString TitleOf(int row) const;

    /// The row that was selected when the user last left the partition.
    int LastRow() const { return m_lastRow >= 0 && m_lastRow < PlaceholderRow() ? m_lastRow : PlaceholderRow(); }
    bool SaveLastRow(int row);

    /// Whether the paths of all notes would be short enough in another folder.
    bool FitsIn(const CString& folder) const;
    void FollowRenamedFolder(const CString& folder);

    bool IsBodyMissing(int row) const;
    /// No value when the file is missing, cannot be read or is damaged.
    std::optional<std::string> ReadBody(int row) const;
    bool WriteBody(int row, std::string_view rtf) const;
    /// Deletes the placeholder's files.
    bool DiscardUntitledNote() const { return DeleteFiles(FilesOf(PlaceholderRow())); }

    NoteLinks ReadLinks(int row) const;
    bool WriteCodes(int row, const CStringArray& codes) const;
    bool AddLinkField(int row, const CString& text) const;

    Naming AddNote(const CString& title);
    /// Naming the placeholder appends a note.
    Naming RenameNote(int row, const CString& title);
    bool MoveNote(int row, int neighbour);
    Deletion DeleteNote(int row);

private:
    struct Files
    {
        CString body;
        CString links;
    };

    static std::optional<Files> FilesIn(const CString& folder, const CString& title);
    static bool DeleteFiles(const std::optional<Files>& files);
    static bool CopyFiles(const std::optional<Files>& source, const Files& target);

    /// No value for a row whose title must not become a path.
    std::optional<Files> FilesOf(int row) const;
    CString ListPath() const { return m_folder + "\\listinfo.ini"; }
    bool HasNote(int row) const { return row >= 0 && row < PlaceholderRow(); }
    bool SaveTitleList(CStringArray titles);
    Naming ListNewNote(int row, const CString& title, const std::optional<Files>& source);

    CString m_folder;
    CStringArray m_titles;
    int m_lastRow = 0;
};
