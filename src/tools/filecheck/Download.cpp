#include "filecheck/Download.h"

#include "framework/Exception.h"
#include "framework/File.h"
#include "framework/Handle.h"
#include "framework/String.h"

#include <windows.h>
#include <wininet.h>

#include <array>
#include <optional>

namespace
{
constexpr DWORD kTimeoutMs = 15000;
constexpr DWORD kPieceSize = 1024;
constexpr DWORD_PTR kContext = 1;
/// Reload from the server, reuse a connection, and keep nothing in the cache.
constexpr DWORD kRequestFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_EXISTING_CONNECT | INTERNET_FLAG_NO_CACHE_WRITE;
static_assert(kRequestFlags == 0xA4000000);

struct Address
{
    INTERNET_SCHEME scheme;
    CString host;
    INTERNET_PORT port;
    CString object;
};

std::optional<Address> Split(const char* url)
{
    std::array<char, INTERNET_MAX_HOST_NAME_LENGTH> host{};
    std::array<char, INTERNET_MAX_PATH_LENGTH> path{};
    std::array<char, INTERNET_MAX_PATH_LENGTH> extra{};
    URL_COMPONENTSA parts{.dwStructSize = sizeof parts};
    parts.lpszHostName = host.data();
    parts.dwHostNameLength = host.size();
    parts.lpszUrlPath = path.data();
    parts.dwUrlPathLength = path.size();
    parts.lpszExtraInfo = extra.data();
    parts.dwExtraInfoLength = extra.size();
    if (!url || !InternetCrackUrlA(url, 0, 0, &parts) || host[0] == '\0')
        return std::nullopt;
    if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)
        return std::nullopt;

    CString object = CString(path.data()) + extra.data();
    if (const int fragment = object.Find('#'); fragment >= 0)
        object = object.Left(fragment);
    if (object.IsEmpty())
        object = "/";
    return Address{parts.nScheme, host.data(), parts.nPort, object};
}

std::optional<DWORD> NumberHeader(HINTERNET request, DWORD header)
{
    DWORD value = 0;
    DWORD size = sizeof value;
    if (!HttpQueryInfoA(request, header | HTTP_QUERY_FLAG_NUMBER, &value, &size, nullptr))
        return std::nullopt;
    return value;
}

/// In the same folder, so that the rename is one step, and named for the thread, so that a run that has been given up
/// and is still held up by its server never writes into the file of the next.
CString PartPath(const char* localPath)
{
    return CString(localPath) + FormatText(".%lx.part", GetCurrentThreadId());
}

/// Writes the body beside the file, and renames it into place once it is whole.
bool Receive(HINTERNET request, const char* localPath, const std::atomic<bool>& stop)
{
    const std::optional<DWORD> status = NumberHeader(request, HTTP_QUERY_STATUS_CODE);
    if (!status || *status < HTTP_STATUS_OK || *status >= HTTP_STATUS_AMBIGUOUS)
        return false;
    const std::optional<DWORD> announced = NumberHeader(request, HTTP_QUERY_CONTENT_LENGTH);

    const CString partPath = PartPath(localPath);
    CFile part;
    if (!part.Open(partPath, CFile::Mode::Create))
        return false;
    bool whole = false;
    std::uint64_t received = 0;
    std::array<char, kPieceSize> piece{};
    while (!stop)
    {
        DWORD read = 0;
        if (!InternetReadFile(request, piece.data(), piece.size(), &read))
            break;
        if (read == 0)
        {
            whole = !announced || received == *announced;
            break;
        }
        if (!part.Write({piece.data(), read}))
            break;
        received += read;
    }
    if (whole && part.Flush() && part.Close() && !stop &&
        MoveFileExA(partPath, localPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    part.Close();
    DeleteFileA(partPath);
    return false;
}

/// Connections, sends and receives through the handle give up after kTimeoutMs. Windows hands a session's time-outs
/// down to its requests; Wine takes a request's own only, and without them waits on a silent server for ever.
void SetTimeouts(HINTERNET handle)
{
    for (const DWORD option :
         {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT})
    {
        DWORD timeout = kTimeoutMs;
        InternetSetOptionA(handle, option, &timeout, sizeof timeout);
    }
}

InternetHandle OpenSession(const char* agent)
{
    InternetHandle session(InternetOpenA(agent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (session)
        SetTimeouts(session);
    return session;
}

/// Asks once more with an empty user name and password when the first answer is no connection.
InternetHandle Connect(HINTERNET session, const Address& address)
{
    InternetHandle connection(
        InternetConnectA(session, address.host, address.port, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, kContext));
    if (!connection)
        connection.Attach(
            InternetConnectA(session, address.host, address.port, "", "", INTERNET_SERVICE_HTTP, 0, kContext));
    return connection;
}

int Download(const char* localPath, const char* url, const char* agent, const std::atomic<bool>& stop)
{
    const std::optional<Address> address = Split(url);
    if (!address || !localPath || stop)
        return kDownloadFailed;
    const InternetHandle session = OpenSession(agent);
    if (!session || stop)
        return kDownloadFailed;
    const InternetHandle connection = Connect(session, *address);
    if (!connection || stop)
        return kDownloadFailed;

    const DWORD flags = kRequestFlags | (address->scheme == INTERNET_SCHEME_HTTPS ? INTERNET_FLAG_SECURE : 0);
    const InternetHandle request(
        HttpOpenRequestA(connection, "GET", address->object, nullptr, nullptr, nullptr, flags, kContext));
    if (!request || stop)
        return kDownloadFailed;
    SetTimeouts(request);
    if (!HttpSendRequestA(request, nullptr, 0, nullptr, 0))
        return kDownloadFailed;
    return Receive(request, localPath, stop) ? kDownloaded : kDownloadFailed;
}
} // namespace

int DownloadUrlToFile(const char* localPath, const char* url, const char* agent)
{
    const std::atomic<bool> never = false;
    return DownloadUrlToFile(localPath, url, agent, never);
}

int DownloadUrlToFile(const char* localPath, const char* url, const char* agent, const std::atomic<bool>& stop)
{
    return framework::Guarded(kDownloadFailed, [&] { return Download(localPath, url, agent, stop); });
}
