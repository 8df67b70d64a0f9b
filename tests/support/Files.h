/// Files, folders and INI files. Paths and contents are GBK; a folder's path ends with a backslash.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test
{

/// A new, empty folder that is deleted with all in it. Its name has a blank and a character whose second byte is a
/// backslash, as a user's may.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(std::string_view name) const { return m_path + std::string(name); }

private:
    std::string m_path;
};

/// Where the test program and the DLLs are.
std::string ProgramFolder();

/// True for a file and for a folder.
bool Exists(const std::string& path);

/// Creates the missing parents too.
void MakeFolder(const std::string& path);

/// The names of the files and folders in a folder, sorted.
std::vector<std::string> ListFolder(const std::string& path);

/// Fails the test when the file cannot be read.
std::string ReadBytes(const std::string& path);

/// Creates or replaces the file, and creates its folder.
void WriteBytes(const std::string& path, std::string_view bytes);

/// What ReadIni answers for a key that is not there.
inline constexpr char kNoKey[] = "(no such key)";

std::string ReadIni(const std::string& path, const std::string& section, const std::string& key);
void WriteIni(const std::string& path, const std::string& section, const std::string& key, const std::string& value);
std::vector<std::string> IniSections(const std::string& path);

} // namespace test
