#include "services/Files.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

namespace qvnhost
{
namespace
{

/// The absolute path with backslashes only, and the length of its folder part.
std::pair<std::string, std::size_t> Resolve(const std::string& path)
{
    char full[MAX_PATH];
    char* name = nullptr;
    const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, &name);
    if (length == 0 || length >= MAX_PATH)
        throw std::runtime_error("Not a usable path: " + path);
    return {full, name ? name - full : length};
}

bool WriteAndFlush(const std::string& path, std::string_view bytes)
{
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool complete = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                          written == bytes.size() && FlushFileBuffers(file);
    CloseHandle(file);
    return complete;
}

} // namespace

DataFolder DataFolder::At(const std::string& home)
{
    const std::string folder = FullFolderPath(home);
    return {folder, folder + "user\\", folder + "host.ini"};
}

std::string ProgramFolder()
{
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH - 1);
    const auto [path, folderLength] = Resolve(program);
    return path.substr(0, folderLength);
}

std::string FullFolderPath(const std::string& folder)
{
    return Resolve(folder + "\\").first;
}

bool FileExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    const HANDLE search = FindFirstFileA((folder + pattern).c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
    {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.emplace_back(entry.cFileName);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    std::ranges::sort(names);
    return names;
}

void CreateFolders(const std::string& path)
{
    const auto [full, folderLength] = Resolve(path);
    if (FileExists(full.substr(0, folderLength)))
        return;
    for (const char* character = full.c_str(); *character; character = CharNextA(character))
    {
        if (*character == '\\')
            CreateDirectoryA(std::string(full.c_str(), character).c_str(), nullptr);
    }
}

void SaveFile(const std::string& path, std::string_view bytes)
{
    CreateFolders(path);
    const std::string temporary = path + ".tmp";
    if (WriteAndFlush(temporary, bytes) && MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
        return;
    DeleteFileA(temporary.c_str());
    throw std::runtime_error("Cannot write " + path);
}

void SeedFile(const std::string& path, std::string_view bytes)
{
    if (!FileExists(path))
        SaveFile(path, bytes);
}

} // namespace qvnhost
