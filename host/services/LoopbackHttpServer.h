#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qvnhost
{

/// What the server answers to one GET.
struct HttpReply
{
    int status = 200;
    std::string body;
    /// Sends only this many bytes of the body, though the header announces it whole, and then drops the connection.
    std::size_t cutAfter = std::string::npos;
    /// Waits this long before the header, as a server that has taken the request and stalls.
    std::chrono::milliseconds stall{0};
    /// Sends the body a byte at a time, this long apart, as a server that trickles.
    std::chrono::milliseconds trickle{0};
};

/// A small HTTP server on 127.0.0.1 and a port that the system picks, answering one request per connection from a
/// thread of its own. It is never reachable from another machine.
class LoopbackHttpServer
{
public:
    using Handler = std::function<HttpReply(const std::string& path)>;

    /// Runs the handler on the server's thread. Throws std::runtime_error when it cannot listen.
    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return m_port; }
    /// "127.0.0.1:port", the host part of an address that reaches the server.
    std::string Authority() const;

    /// The paths asked for so far, oldest first.
    std::vector<std::string> Requests() const;

private:
    void Serve();
    void Answer(std::uintptr_t connection);
    /// False when the server is being destroyed, which ends every pause at once.
    bool Pause(std::chrono::milliseconds duration);

    Handler m_handler;
    std::uintptr_t m_listener;
    int m_port = 0;
    mutable std::mutex m_lock;
    std::vector<std::string> m_requests;
    bool m_stopping = false;
    std::condition_variable m_stoppingChanged;
    std::thread m_thread;
};

} // namespace qvnhost
