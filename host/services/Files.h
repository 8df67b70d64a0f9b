/// Paths are GBK texts, as the library takes them, and a folder's path ends with a backslash.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvnhost
{

/// The three arguments of QVN_Init.
struct DataFolder
{
    std::string home;
    std::string user;
    std::string hostIni;

    /// The usual layout: the user folder and the settings file lie in the home folder.
    static DataFolder At(const std::string& home);
};

/// The folder of the running program.
std::string ProgramFolder();

/// The absolute form of a folder's path.
std::string FullFolderPath(const std::string& folder);

bool FileExists(const std::string& path);

/// The names of a folder's files that match a wildcard pattern, sorted.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern);

/// Creates the missing folders on the way to `path`.
void CreateFolders(const std::string& path);

/// Creates or replaces a file and its folders; a failure leaves the old file whole and throws std::runtime_error.
void SaveFile(const std::string& path, std::string_view bytes);

/// As SaveFile, but keeps a file that exists: for samples that the user may have changed.
void SeedFile(const std::string& path, std::string_view bytes);

} // namespace qvnhost
