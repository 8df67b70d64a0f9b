#include "store/NoteStore.h"

#include "store/NoteIni.h"
#include "store/NoteNames.h"

namespace
{
constexpr ListKeys kPartitionKeys{"分区信息", "分区数目", "分区"};

constexpr char kExitSection[] = "退出信息";
constexpr char kExitPartitionKey[] = "分区";
constexpr char kExitRowKey[] = "便笺项";
constexpr char kExitTitleKey[] = "便笺名称";

/// Windows creates no folder that has no room for a short file name.
constexpr int kMaxFolderBytes = MAX_PATH - 14;
} // namespace

bool NoteStore::Open()
{
    if (m_root.IsEmpty() || !EnsureFolder(m_root))
        return false;
    const std::optional<NoteIni> list = NoteIni::Load(PathOf(kPartitionListFile));
    if (!list)
        return false;

    m_partitions = list->GetList(kPartitionKeys);
    if (m_partitions.empty())
    {
        m_partitions = {kDefaultPartition};
        m_listIsBehind = !SavePartitionList(m_partitions);
    }
    for (const CString& name : m_partitions)
    {
        if (const CString folder = FolderNamed(name); !folder.IsEmpty())
            EnsureFolder(folder);
    }
    return true;
}

CString NoteStore::FolderNamed(const CString& name) const
{
    const CString folder = PathOf(name);
    return IsUsablePartitionName(name) && folder.GetLength() <= kMaxFolderBytes ? folder : CString();
}

bool NoteStore::SavePartitionList(CStringArray partitions)
{
    if (!NoteIni::Update(PathOf(kPartitionListFile), [&](NoteIni& list) { list.SetList(kPartitionKeys, partitions); }))
        return false;
    m_partitions = std::move(partitions);
    m_listIsBehind = false;
    return true;
}

bool NoteStore::AddPartition(const CString& name)
{
    const CString folder = FolderNamed(name);
    if (folder.IsEmpty() || FindName(m_partitions, name) >= 0 || !EnsureFolder(folder))
        return false;
    CStringArray partitions = m_partitions;
    partitions.push_back(name);
    return SavePartitionList(std::move(partitions));
}

bool NoteStore::RenamePartition(int index, const CString& name)
{
    const CString from = FolderOf(index);
    const CString to = FolderNamed(name);
    if (to.IsEmpty() || FindName(m_partitions, name) >= 0)
        return false;
    const bool hasFolder = !from.IsEmpty() && !IsMissing(from);
    if (!(hasFolder ? MoveFileExA(from, to, MOVEFILE_WRITE_THROUGH) : CreateDirectoryA(to, nullptr)))
        return false;

    CStringArray partitions = m_partitions;
    partitions[index] = name;
    if (SavePartitionList(partitions))
        return true;
    if (!hasFolder)
        RemoveDirectoryA(to);
    else if (!MoveFileExA(to, from, MOVEFILE_WRITE_THROUGH))
    {
        m_partitions = std::move(partitions);
        m_listIsBehind = true;
    }
    return false;
}

bool NoteStore::MovePartition(int index, int neighbour)
{
    CStringArray partitions = m_partitions;
    std::swap(partitions.at(index), partitions.at(neighbour));
    return SavePartitionList(std::move(partitions));
}

Deletion NoteStore::DeletePartition(int index)
{
    if (m_partitions.at(index) == kDefaultPartition)
        return Deletion::Refused;
    const CString folder = IsListedTwice(m_partitions, index) ? CString() : FolderOf(index);
    CStringArray partitions = m_partitions;
    partitions.erase(partitions.begin() + index);
    if (partitions.empty())
    {
        partitions = {kDefaultPartition};
        EnsureFolder(PathOf(kDefaultPartition));
    }
    if (!SavePartitionList(std::move(partitions)))
        return Deletion::Refused;
    return folder.IsEmpty() || DeleteFolder(folder) ? Deletion::Done : Deletion::FilesRemain;
}

ExitState NoteStore::LoadExitState() const
{
    const NoteIni file = NoteIni::Load(PathOf(kExitStateFile)).value_or(NoteIni());
    return {file.GetInt(kExitSection, kExitPartitionKey), file.GetInt(kExitSection, kExitRowKey),
            file.GetString(kExitSection, kExitTitleKey)};
}

bool NoteStore::SaveExitState(const ExitState& state)
{
    if (m_listIsBehind && !SavePartitionList(m_partitions))
        return false;
    return NoteIni::Update(PathOf(kExitStateFile), [&](NoteIni& file) {
        file.SetSection(kExitSection, {{kExitPartitionKey, std::to_string(state.partition)},
                                       {kExitRowKey, std::to_string(state.row)},
                                       {kExitTitleKey, state.title}});
    });
}
