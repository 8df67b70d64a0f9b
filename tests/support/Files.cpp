/*
 * Does the tests' file work on GBK paths. std::filesystem gets them as UTF-16 through ToPath,
 * while the A functions take the bytes as they are and so rely on GBK being the process's ANSI
 * code page. ReadBytes and the two writers report a failed read or write with EXPECT, so the test
 * is marked as failed but runs on.
 */
#include "support/Files.h"

#include "support/Text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test
{
namespace
{

namespace fs = std::filesystem;

constexpr DWORD kMaxIniText = 65535;

fs::path ToPath(const std::string& path)
{
    // The second byte of a GBK character can equal a backslash; in UTF-16 it cannot be taken for a
    // separator.
    return ToWide(path);
}

/// As fs::remove_all, but read-only files go too.
void RemoveTree(const fs::path& root)
{
    // With an error code, a root that does not exist gives an empty loop instead of an exception.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, ignored))
        SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(root, ignored);
}

} // namespace

TempFolder::TempFolder()
{
    // Tells apart the folders of one process, as the process id does those of programs running at
    // once: process 1234 makes "qvn 誠1234-1", then "qvn 誠1234-2".
    static int serial = 0;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string name = temp + ("qvn 誠" + std::to_string(GetCurrentProcessId())) + "-" + std::to_string(++serial);
    RemoveTree(ToPath(name)); // A crashed test may have had the same process id.
    MakeFolder(name);
    m_path = name + "\\";
}

TempFolder::~TempFolder()
{
    RemoveTree(ToPath(m_path).parent_path());
}

std::string ProgramFolder()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return ToGbk(fs::path(path).parent_path().native()) + "\\";
}

bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void MakeFolder(const std::string& path)
{
    fs::create_directories(ToPath(path));
}

std::vector<std::string> ListFolder(const std::string& path)
{
    std::vector<std::string> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(ToPath(path), ignored))
        names.push_back(ToGbk(entry.path().filename().native()));
    // The iterator promises no order. This one is by GBK bytes, so "B" comes before "a".
    std::ranges::sort(names);
    return names;
}

std::string ReadBytes(const std::string& path)
{
    const std::ifstream file(ToPath(path), std::ios::binary);
    EXPECT_TRUE(file.is_open()) << "Cannot read " << path;
    std::ostringstream bytes;
    // An empty file inserts nothing and sets the failbit of `bytes`, yet str() still answers an
    // empty string.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteBytes(const std::string& path, std::string_view bytes)
{
    // A bare file name has no parent to create; absolute() puts the current folder before it.
    fs::create_directories(fs::absolute(ToPath(path)).parent_path());
    std::ofstream file(ToPath(path), std::ios::binary);
    // Without the flush, a full disk might show only when the file closes, after the check.
    file << bytes << std::flush;
    EXPECT_TRUE(file.good()) << "Cannot write " << path;
}

std::string ReadIni(const std::string& path, const std::string& section, const std::string& key)
{
    std::string value(kMaxIniText, '\0');
    // The call answers the length without the final null, so a value of "12" shrinks the buffer to
    // 2 characters.
    value.resize(
        GetPrivateProfileStringA(section.c_str(), key.c_str(), kNoKey, value.data(), kMaxIniText, path.c_str()));
    return value;
}

void WriteIni(const std::string& path, const std::string& section, const std::string& key, const std::string& value)
{
    fs::create_directories(fs::absolute(ToPath(path)).parent_path());
    EXPECT_TRUE(WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path.c_str())) << path;
}

std::vector<std::string> IniSections(const std::string& path)
{
    std::string names(kMaxIniText, '\0');
    GetPrivateProfileSectionNamesA(names.data(), kMaxIniText, path.c_str());
    std::vector<std::string> sections;
    // The names lie one after another, and an empty one ends them: from "A\0BC\0\0" the steps are
    // 2 and 3 bytes, then the loop stops.
    for (const char* name = names.c_str(); *name != '\0'; name += sections.back().size() + 1)
        sections.emplace_back(name);
    return sections;
}

} // namespace test
