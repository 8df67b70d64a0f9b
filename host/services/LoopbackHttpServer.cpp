#include "services/LoopbackHttpServer.h"

#include "services/Text.h"

#include <winsock2.h>

#include <stdexcept>

namespace qvnhost
{
namespace
{

constexpr std::size_t kMostHeaderBytes = 16 * 1024;
constexpr DWORD kReceiveTimeoutMs = 5000;

const char* Reason(int status)
{
    switch (status)
    {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

/// The path of a "GET /path HTTP/1.1" line; empty for anything else.
std::string PathOf(const std::string& head)
{
    if (!head.starts_with("GET "))
        return {};
    const std::size_t end = head.find(' ', 4);
    return end == std::string::npos ? std::string() : head.substr(4, end - 4);
}

bool SendAll(SOCKET connection, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const int sent = send(connection, bytes.data(), static_cast<int>(bytes.size()), 0);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : m_handler(std::move(handler))
{
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0)
        throw std::runtime_error("The file list server has no sockets");
    const SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    m_listener = listener;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    if (listener == INVALID_SOCKET || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    {
        if (listener != INVALID_SOCKET)
            closesocket(listener);
        WSACleanup();
        throw std::runtime_error("The file list server cannot listen on the loopback address");
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    {
        const std::lock_guard guard(m_lock);
        m_stopping = true;
    }
    m_stoppingChanged.notify_all();
    closesocket(m_listener); // Ends the accept that the thread waits in.
    m_thread.join();
    WSACleanup();
}

std::string LoopbackHttpServer::Authority() const
{
    return Format("127.0.0.1:%d", m_port);
}

std::vector<std::string> LoopbackHttpServer::Requests() const
{
    const std::lock_guard guard(m_lock);
    return m_requests;
}

void LoopbackHttpServer::Serve()
{
    for (;;)
    {
        const SOCKET connection = accept(m_listener, nullptr, nullptr);
        if (connection == INVALID_SOCKET)
            return;
        try
        {
            Answer(connection);
        }
        catch (const std::exception&)
        {
            // The client sees the connection drop.
        }
        closesocket(connection);
    }
}

void LoopbackHttpServer::Answer(std::uintptr_t connection)
{
    const DWORD timeout = kReceiveTimeoutMs;
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
    std::string head;
    char piece[1024];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < kMostHeaderBytes)
    {
        const int received = recv(connection, piece, sizeof piece, 0);
        if (received <= 0)
            return;
        head.append(piece, static_cast<std::size_t>(received));
    }

    const std::string path = PathOf(head);
    {
        const std::lock_guard guard(m_lock);
        m_requests.push_back(path);
    }
    const HttpReply reply = path.empty() ? HttpReply{400, "bad request"} : m_handler(path);
    const std::string header =
        Format("HTTP/1.1 %d %s\r\nContent-Type: text/plain\r\nContent-Length: %zu\r\nConnection: close\r\n\r\n",
               reply.status, Reason(reply.status), reply.body.size());
    if (!Pause(reply.stall) || !SendAll(connection, header))
        return;
    const std::string_view body = std::string_view(reply.body).substr(0, reply.cutAfter);
    if (reply.trickle.count() == 0)
        SendAll(connection, body);
    else
        for (const char& byte : body)
            if (!Pause(reply.trickle) || !SendAll(connection, {&byte, 1}))
                return;
    shutdown(connection, SD_SEND);
}

bool LoopbackHttpServer::Pause(std::chrono::milliseconds duration)
{
    std::unique_lock lock(m_lock);
    return !m_stoppingChanged.wait_for(lock, duration, [this] { return m_stopping; });
}

} // namespace qvnhost
