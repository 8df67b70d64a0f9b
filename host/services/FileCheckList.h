#pragma once

#include "services/LoopbackHttpServer.h"
#include "services/Services.h"

#include <memory>

namespace qvnhost
{

/// The maker's list of expected file sums, served by the terminal itself: the settings files that give the list's
/// address, and a server on the loopback address that lists the files of the home folder with their MD5s.
class FileCheckList : public Feature
{
public:
    explicit FileCheckList(Services& services) : m_folder(services.Folder()) {}

    /// Writes connect.cfg, qvnw.daq and hq_cache\neednote.dat, and starts the server.
    void Start() override;

    /// The path under which the server lists the sums; anything else is not found.
    static std::string ListPath();

    /// Every file of the folder and its sub-folders, as "relative path|md5" lines after a header of two lines. Logs and
    /// the downloaded list itself change as the terminal runs, and are left out.
    static std::string ListOfFolder(const std::string& folder);

private:
    DataFolder m_folder;
    std::string m_list;
    std::unique_ptr<LoopbackHttpServer> m_server;
};

/// The MD5 of a file as 32 lower-case hexadecimal digits; empty when it cannot be read.
std::string Md5OfFile(const std::string& path);

} // namespace qvnhost
