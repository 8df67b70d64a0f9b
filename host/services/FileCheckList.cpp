#include "services/FileCheckList.h"

#include "services/Files.h"
#include "services/Text.h"

#include <windows.h>

#include <wincrypt.h>

#include <array>
#include <fstream>
#include <stdexcept>

namespace qvnhost
{
namespace
{

constexpr char kListBase[] = "/md5/";
constexpr char kBrokerId[] = "12";
constexpr int kAutoUpdate = 1;
constexpr char kVersion[] = "7.12";
constexpr std::size_t kMostFiles = 2000;
/// A file of a full installation that the sample terminal lacks, so that the check has one to miss.
constexpr char kMissingFile[] = "vipdoc\\sh\\lday\\sh000001.day|5d41402abc4b2a76b9719d911017c592\r\n";

/// What the library makes of the broker id: 10000 and the sum of its characters.
long ListNumber()
{
    long number = 10000;
    for (const char character : std::string_view(kBrokerId))
        number += static_cast<signed char>(character);
    return number;
}

bool IsLeftOut(const std::string& name)
{
    return name.ends_with(".log") || name == "urlfile.txt";
}

void AddFiles(const std::string& folder, const std::string& prefix, std::string& list, std::size_t& count)
{
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA((folder + prefix + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    std::vector<std::string> folders;
    do
    {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            folders.push_back(prefix + name + "\\");
        else if (!IsLeftOut(name) && count < kMostFiles)
        {
            const std::string sum = Md5OfFile(folder + prefix + name);
            if (!sum.empty())
            {
                list += prefix + name + "|" + sum + "\r\n";
                ++count;
            }
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    for (const std::string& inner : folders)
        AddFiles(folder, inner, list, count);
}

} // namespace

std::string Md5OfFile(const std::string& path)
{
    HCRYPTPROV provider = 0;
    HCRYPTHASH hash = 0;
    std::string text;
    std::ifstream file(path, std::ios::binary);
    if (file && CryptAcquireContextA(&provider, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT) &&
        CryptCreateHash(provider, CALG_MD5, 0, 0, &hash))
    {
        std::vector<char> chunk(64 * 1024);
        bool read = true;
        while (read && file)
        {
            file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            read =
                CryptHashData(hash, reinterpret_cast<const BYTE*>(chunk.data()), static_cast<DWORD>(file.gcount()), 0);
        }
        std::array<BYTE, 16> digest{};
        DWORD size = digest.size();
        if (read && file.eof() && CryptGetHashParam(hash, HP_HASHVAL, digest.data(), &size, 0))
        {
            for (const BYTE byte : digest)
                text += Format("%02x", byte);
        }
    }
    if (hash)
        CryptDestroyHash(hash);
    if (provider)
        CryptReleaseContext(provider, 0);
    return text;
}

std::string FileCheckList::ListPath()
{
    return Format("%s%ld_A%d_%s.txt", kListBase, ListNumber(), kAutoUpdate, kVersion);
}

std::string FileCheckList::ListOfFolder(const std::string& folder)
{
    std::string list = Format("QvnW %s 文件校验表\r\n文件|MD5\r\n", kVersion);
    std::size_t count = 0;
    AddFiles(folder, "", list, count);
    return list + kMissingFile;
}

void FileCheckList::Start()
{
    SaveFile(m_folder.home + "connect.cfg",
             Format("[USERHOST]\r\nQSID=%s\r\n[OTHER]\r\nWhichAutoUpInfo=%d\r\n", kBrokerId, kAutoUpdate));
    SaveFile(m_folder.home + "qvnw.daq", Format("[VERSION]\r\nMAINVERSION=%s\r\n", kVersion));

    try
    {
        m_server = std::make_unique<LoopbackHttpServer>([this](const std::string& path) {
            if (path != ListPath())
                return HttpReply{404, "not found"};
            // Published once, when first asked for: what changes later no longer passes.
            if (m_list.empty())
                m_list = ListOfFolder(m_folder.home);
            return HttpReply{200, m_list};
        });
    }
    catch (const std::runtime_error&)
    {
        // Without sockets the terminal still runs, and the check reports that it could not fetch the list.
        return;
    }
    // Without a closing slash, which the library adds.
    SaveFile(m_folder.user + "hq_cache\\neednote.dat",
             "[URL]\r\nMd5URL=" + m_server->Authority() + std::string(kListBase).substr(0, 4) + "\r\n");
}

} // namespace qvnhost
