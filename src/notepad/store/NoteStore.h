#pragma once

#include "store/NotePartition.h"

/// Where the user left off.
struct ExitState
{
    int partition = 0;
    int row = 0;
    CString title;
};

/// The notes root: the list of partitions, a folder for each, and the exit state.
class NoteStore
{
public:
    explicit NoteStore(CString root) : m_root(std::move(root)) {}

    /// Reads the list, gives an empty one the default partition, and creates the missing folders. False when there is
    /// no root, or the list cannot be read.
    bool Open();
    /// Never empty once the store is open.
    const CStringArray& Partitions() const { return m_partitions; }
    /// Empty for a partition whose name must not become a path.
    CString FolderOf(int index) const { return FolderNamed(m_partitions.at(index)); }
    CString FolderNamed(const CString& name) const;

    bool AddPartition(const CString& name);
    bool RenamePartition(int index, const CString& name);
    bool MovePartition(int index, int neighbour);
    Deletion DeletePartition(int index);

    ExitState LoadExitState() const;
    bool SaveExitState(const ExitState& state);

private:
    CString PathOf(const char* name) const { return m_root + '\\' + name; }
    bool SavePartitionList(CStringArray partitions);

    CString m_root;
    CStringArray m_partitions;
    /// The list in memory matches the folders, and the one on the disk does not.
    bool m_listIsBehind = false;
};
