/*
 * Plays the selection service: Send composes a reply at once and queues it, and a worker thread
 * hands it to the caller's sink after a delay. One lock guards the queue, the stop flag and the
 * counters behind the replies. The thread starts with the first request, ends in DropPending, and
 * starts again if another request follows.
 */
#include "services/SampleAssistant.h"

#include "services/Text.h"

#include <chrono>

namespace qvnhost
{
namespace
{

constexpr auto kReplyDelay = std::chrono::milliseconds(400);
constexpr int kReplyKind = 3;
constexpr int kSuccess = 0;
constexpr int kNotReady = 99812;
constexpr std::size_t kSharesInAnswer = 6;

std::string Reply(int status, const std::string& payload)
{
    return Format(R"([[%d],[],[],["%s"]])", status, payload.c_str());
}

} // namespace

SampleAssistant::SampleAssistant(Services& services) : m_services(services)
{
    services.SetRequestChannel(this);
}

SampleAssistant::~SampleAssistant()
{
    DropPending();
}

// Must not be called from a sink's OnData, because the worker thread would then join itself.
void SampleAssistant::DropPending()
{
    {
        const std::lock_guard guard(m_lock);
        // While this is set, Send turns requests away and the worker leaves its loop. The lock is
        // released before the join, since the worker needs it to get out.
        m_stopping = true;
        m_pending.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    const std::lock_guard guard(m_lock);
    // Cleared only after the join, so that the old worker can't miss it and a later Send can start
    // a new one.
    m_stopping = false;
}

std::string SampleAssistant::Summary(std::string_view answer)
{
    // Searching from the end skips the lists of codes and names: [[0],[],[],["QVN0001"]] gives
    // QVN0001. Text without such a part comes back whole.
    const std::size_t start = answer.rfind("[\"");
    const std::size_t end = answer.rfind("\"]");
    return start == std::string_view::npos || end == std::string_view::npos || end < start + 2
               ? std::string(answer)
               : std::string(answer.substr(start + 2, end - start - 2));
}

std::string SampleAssistant::ReplyTo(std::string_view function)
{
    if (function == "NLPSE.StockSelect")
    {
        m_checks = 0;
        return Reply(kSuccess, Format("QVN%04d", ++m_questions));
    }
    // The backslashes stay in the raw string on purpose, as this JSON sits inside a quoted JSON
    // string.
    if (function == "NLPSE.NLPCheckDelete")
        return ++m_checks == 1 ? Reply(kNotReady, "") : Reply(kSuccess, R"({\"RANG\":\"AG\"})");
    if (function != "NLPSE.NLPQuery")
        return Reply(-1, "");

    std::string codes;
    std::string names;
    std::string summary = "选出的股票：";
    std::size_t count = 0;
    for (const Instrument& share : m_services.GetMarket().Instruments())
    {
        if (share.kind != InstrumentKind::Share || share.market > kMarketBeijing || count == kSharesInAnswer)
            continue;
        // `count` goes up here, so the first share is number 1 by the time the summary tests for
        // more than one.
        const char* const separator = count++ ? "," : "";
        codes += Format(R"(%s"%s")", separator, share.code.c_str());
        names += Format(R"(%s"%s")", separator, share.name.c_str());
        summary += Format("%s%s(%s)", count > 1 ? "、" : "", share.name.c_str(), share.code.c_str());
    }
    return Format(R"([[%d],[%s],[%s],["%s"]])", kSuccess, codes.c_str(), names.c_str(), summary.c_str());
}

void SampleAssistant::Send(const char* function, const char*, int, IDataNotify* sink)
{
    if (!function || !sink)
        return;
    {
        const std::lock_guard guard(m_lock);
        if (m_stopping)
            return;
        // The function name is copied, but the sink is only pointed to: it must live until its
        // reply is delivered or dropped.
        m_pending.push_back({function, ReplyTo(function), sink});
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Deliver(); });
    }
    m_wake.notify_all();
}

void SampleAssistant::Deliver()
{
    std::unique_lock guard(m_lock);
    for (;;)
    {
        m_wake.wait(guard, [this] { return m_stopping || !m_pending.empty(); });
        if (m_stopping)
            return;
        // A reply takes a moment, as the service's would; a new request may come in meanwhile.
        if (m_wake.wait_for(guard, kReplyDelay, [this] { return m_stopping; }))
            return;
        // Still there after the delay, because only this thread pops, and DropPending sets the
        // stop flag when it clears the queue.
        const Pending next = std::move(m_pending.front());
        m_pending.pop_front();
        // Unlocked during the callback, so that a sink may call Send from inside OnData.
        guard.unlock();
        next.sink->OnData(kReplyKind, next.function.c_str(), 0, next.reply.data(), static_cast<int>(next.reply.size()));
        guard.lock();
    }
}

} // namespace qvnhost
