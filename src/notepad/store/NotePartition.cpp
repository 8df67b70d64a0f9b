#include "store/NotePartition.h"

#include "WholeFile.h"
#include "store/NoteIni.h"
#include "store/NoteNames.h"

#include <algorithm>

namespace
{
constexpr ListKeys kTitleKeys{"列表信息", "文件数目", "文件名称"};
constexpr ListKeys kCodeKeys{"股票代码", "股票总数", "代码"};
constexpr ListKeys kFieldKeys{"链接字段", "字段数目", "字段"};
constexpr char kLastRowSection[] = "旧分区信息";
constexpr char kLastRowKey[] = "便笺项";

constexpr char kEmptyRtf[] = "{\\rtf1\\ansi\\ansicpg936\\pard}\r\n";

bool CopyWholeFile(const CString& source, const CString& target)
{
    const std::optional<std::string> bytes = ReadWholeFile(source);
    return bytes && ReplaceWholeFile(target, *bytes);
}
} // namespace

bool NotePartition::LoadTitleList()
{
    const std::optional<NoteIni> list = m_folder.IsEmpty() ? std::nullopt : NoteIni::Load(ListPath());
    if (!list)
    {
        *this = NotePartition();
        return false;
    }
    m_titles = list->GetList(kTitleKeys);
    m_lastRow = list->GetInt(kLastRowSection, kLastRowKey);
    return true;
}

bool NotePartition::SaveTitleList(CStringArray titles)
{
    if (m_folder.IsEmpty() || !NoteIni::Update(ListPath(), [&](NoteIni& list) { list.SetList(kTitleKeys, titles); }))
        return false;
    m_titles = std::move(titles);
    return true;
}

bool NotePartition::SaveLastRow(int row)
{
    m_lastRow = row;
    return !m_folder.IsEmpty() && NoteIni::Update(ListPath(), [row](NoteIni& list) {
        list.SetSection(kLastRowSection, {{kLastRowKey, std::to_string(row)}});
    });
}

CString NotePartition::TitleOf(int row) const
{
    return HasNote(row) ? m_titles[row] : CString(kPlaceholderTitle);
}

std::optional<NotePartition::Files> NotePartition::FilesIn(const CString& folder, const CString& title)
{
    const CString stem = folder + '\\' + title;
    const Files files{stem + ".cic", stem + ".lik"};
    return !folder.IsEmpty() && files.body.GetLength() < MAX_PATH ? std::optional(files) : std::nullopt;
}

std::optional<NotePartition::Files> NotePartition::FilesOf(int row) const
{
    const bool usable = HasNote(row) ? IsUsableTitle(m_titles[row]) : row == PlaceholderRow();
    return usable ? FilesIn(m_folder, TitleOf(row)) : std::nullopt;
}

bool NotePartition::FitsIn(const CString& folder) const
{
    for (int row = 0; row <= PlaceholderRow(); ++row)
    {
        if (FilesOf(row) && !FilesIn(folder, TitleOf(row)))
            return false;
    }
    return true;
}

void NotePartition::FollowRenamedFolder(const CString& folder)
{
    // One whose list was never read must not start writing it.
    if (!m_folder.IsEmpty())
        m_folder = folder;
}

bool NotePartition::IsBodyMissing(int row) const
{
    const std::optional<Files> files = FilesOf(row);
    return files && IsMissing(files->body);
}

std::optional<std::string> NotePartition::ReadBody(int row) const
{
    const std::optional<Files> files = FilesOf(row);
    std::optional<std::string> bytes = files ? ReadWholeFile(files->body) : std::nullopt;
    if (bytes && bytes->empty())
        return kEmptyRtf;
    return bytes && IsWholeRtf(*bytes) ? std::move(bytes) : std::nullopt;
}

bool NotePartition::WriteBody(int row, std::string_view rtf) const
{
    const std::optional<Files> files = FilesOf(row);
    return files && IsWholeRtf(rtf) && EnsureFolder(m_folder) && ReplaceWholeFile(files->body, rtf);
}

NoteLinks NotePartition::ReadLinks(int row) const
{
    const std::optional<Files> files = FilesOf(row);
    const std::optional<NoteIni> links = files ? NoteIni::Load(files->links) : std::nullopt;
    return links ? NoteLinks{links->GetList(kCodeKeys), links->GetList(kFieldKeys)} : NoteLinks{};
}

bool NotePartition::WriteCodes(int row, const CStringArray& codes) const
{
    const std::optional<Files> files = FilesOf(row);
    return files && NoteIni::Update(files->links, [&](NoteIni& links) { links.SetList(kCodeKeys, codes); });
}

bool NotePartition::AddLinkField(int row, const CString& text) const
{
    const std::optional<Files> files = FilesOf(row);
    return files && text.FindOneOf("\r\n") < 0 && NoteIni::Update(files->links, [&](NoteIni& links) {
               CStringArray fields = links.GetList(kFieldKeys);
               fields.push_back(text);
               links.SetList(kFieldKeys, fields);
           });
}

bool NotePartition::DeleteFiles(const std::optional<Files>& files)
{
    return !files || (RemoveFile(files->body) && RemoveFile(files->links));
}

bool NotePartition::CopyFiles(const std::optional<Files>& source, const Files& target)
{
    const bool hasBody = source && !IsMissing(source->body);
    const bool hasLinks = source && !IsMissing(source->links);
    return (hasBody ? CopyWholeFile(source->body, target.body) : ReplaceWholeFile(target.body, kEmptyRtf)) &&
           (!hasLinks || CopyWholeFile(source->links, target.links));
}

/// The files come first and the list last, so that the list never names a note that is not on the disk.
Naming NotePartition::ListNewNote(int row, const CString& title, const std::optional<Files>& source)
{
    if (!IsUsableTitle(title))
        return Naming::BadTitle;
    if (FindName(m_titles, title) >= 0)
        return Naming::NameTaken;
    if (m_folder.IsEmpty())
        return Naming::NoList;
    const std::optional<Files> target = FilesIn(m_folder, title);
    if (!target)
        return Naming::PathTooLong;
    if (!EnsureFolder(m_folder))
        return Naming::NoFiles;
    if (!IsMissing(target->body) || !IsMissing(target->links))
        return Naming::NameTaken;

    CStringArray titles = m_titles;
    (HasNote(row) ? titles[row] : titles.emplace_back()) = title;
    const Naming naming = !CopyFiles(source, *target)         ? Naming::NoFiles
                          : !SaveTitleList(std::move(titles)) ? Naming::ListLocked
                                                              : Naming::Done;
    if (naming != Naming::Done)
        DeleteFiles(target);
    return naming;
}

Naming NotePartition::AddNote(const CString& title)
{
    return ListNewNote(PlaceholderRow(), title, std::nullopt);
}

Naming NotePartition::RenameNote(int row, const CString& title)
{
    // Renaming the files would leave a moment in which the list names none of them.
    const std::optional<Files> source = FilesOf(row);
    const bool shared = HasNote(row) && IsListedTwice(m_titles, row);
    const Naming naming = ListNewNote(row, title, source);
    if (naming == Naming::Done && !shared)
        DeleteFiles(source);
    return naming;
}

bool NotePartition::MoveNote(int row, int neighbour)
{
    if (!HasNote(row) || !HasNote(neighbour))
        return false;
    CStringArray titles = m_titles;
    std::swap(titles[row], titles[neighbour]);
    return SaveTitleList(std::move(titles));
}

Deletion NotePartition::DeleteNote(int row)
{
    if (!HasNote(row))
        return Deletion::Refused;
    const std::optional<Files> files = IsListedTwice(m_titles, row) ? std::nullopt : FilesOf(row);
    CStringArray titles = m_titles;
    titles.erase(titles.begin() + row);
    if (!SaveTitleList(std::move(titles)))
        return Deletion::Refused;
    return DeleteFiles(files) ? Deletion::Done : Deletion::FilesRemain;
}
