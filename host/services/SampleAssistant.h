#pragma once

#include "services/Services.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace qvnhost
{

/// The terminal's connection to the selection service, in small: it answers the assistant's three requests from a
/// thread of its own, a moment after each, with a sample result made of the market's shares. The first check of each
/// question is answered "not ready yet".
class SampleAssistant : public Feature, public HostRequestChannel
{
public:
    explicit SampleAssistant(Services& services);
    /// Drops the replies still to come.
    ~SampleAssistant() override;

    void Send(const char* function, const char* json, int length, IDataNotify* sink) override;

    /// Drops the replies still to come and waits for one on its way: their sinks die with the library, so a host does
    /// this before it unloads the library.
    void DropPending();

    /// The readable part of an answer: its last text, the summary.
    static std::string Summary(std::string_view answer);

private:
    struct Pending
    {
        std::string function;
        std::string reply;
        IDataNotify* sink;
    };

    std::string ReplyTo(std::string_view function);
    void Deliver();

    Services& m_services;
    int m_questions = 0;
    int m_checks = 0;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<Pending> m_pending;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace qvnhost
