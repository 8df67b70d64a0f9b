#include "store/NoteFiles.h"

#include "Utilities.h"
#include "framework/File.h"
#include "framework/Handle.h"

#include <charconv>

namespace
{
/// The bytes that the RTF escape at the start of `rest` takes, with the raw data of a \bin.
std::size_t EscapeLength(std::string_view rest)
{
    constexpr std::string_view kBinary = "\\bin";
    constexpr std::size_t kShortest = 2;
    if (!rest.starts_with(kBinary))
        return kShortest;
    std::uint32_t dataBytes = 0;
    const auto [end, error] = std::from_chars(rest.data() + kBinary.size(), rest.data() + rest.size(), dataBytes);
    if (error != std::errc())
        return kShortest;
    const std::size_t word = end - rest.data();
    return word + rest.substr(word).starts_with(' ') + dataBytes;
}
} // namespace

bool IsMissing(const CString& path)
{
    return GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES &&
           (GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND);
}

bool EnsureFolder(const CString& folder)
{
    const std::optional<CFileStatus> status = CFile::GetStatus(folder);
    return status ? status->IsFolder() : CreateDirectoryA(folder, nullptr) != FALSE;
}

bool RemoveFile(const CString& path)
{
    return DeleteFileA(path) || IsMissing(path);
}

bool DeleteFolderContents(const CString& folder)
{
    const CString prefix = WithSeparator(folder);
    WIN32_FIND_DATAA entry;
    const FindHandle search(FindFirstFileA(prefix + "*.*", &entry));
    if (!search)
        return false;

    bool emptied = true;
    do
    {
        const CString name = entry.cFileName;
        // A character outside the code page is listed as a wildcard, which would lead to other files.
        if (name == "." || name == ".." || name.Find('?') >= 0)
            continue;
        const bool isFolder = entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        emptied &= isFolder ? DeleteFolder(prefix + name) : RemoveFile(prefix + name);
    } while (FindNextFileA(search, &entry));
    return emptied;
}

bool DeleteFolder(const CString& folder)
{
    const DWORD attributes = GetFileAttributesA(folder);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return IsMissing(folder);
    return ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) || DeleteFolderContents(folder)) && RemoveDirectoryA(folder);
}

bool IsWholeRtf(std::string_view bytes)
{
    if (!bytes.starts_with("{\\rtf"))
        return false;
    std::size_t depth = 0;
    for (std::size_t at = 0; at < bytes.size(); at += bytes[at] == '\\' ? EscapeLength(bytes.substr(at)) : 1)
    {
        if (bytes[at] == '{')
            ++depth;
        else if (bytes[at] == '}' && --depth == 0)
            return true;
    }
    return false;
}
