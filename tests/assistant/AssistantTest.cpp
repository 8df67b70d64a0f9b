#include "support/Support.h"
#include "tools_ids.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

using namespace test;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

namespace
{
constexpr char kSelect[] = "NLPSE.StockSelect";
constexpr char kCheck[] = "NLPSE.NLPCheckDelete";
constexpr char kQuery[] = "NLPSE.NLPQuery";

constexpr char kSelected[] = R"([[0],[],[],["id-7"]])";
constexpr char kNotReady[] = R"([[99812],[],[],[""]])";
constexpr char kRanged[] = R"([[0],[],[],["{\"RANG\":\"ZS\"}"]])";
constexpr char kAnswer[] = R"([[0],["612345"],["示例股份"],["共1只"]])";

/// A reply as the host delivers it. `function` is that of the request unless given.
struct Reply
{
    std::string text;
    int error = 0;
    std::string function{};
};

/// The host's channel, scripted: each request takes the next replies listed for its function, which a thread of the
/// channel's own delivers in order.
class TestChannel : public HostRequestChannel
{
public:
    struct Request
    {
        std::string function;
        std::string json;
    };

    ~TestChannel()
    {
        {
            const std::lock_guard guard(m_lock);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    /// Each request of the function takes the next group of replies; none when the groups have run out.
    void Script(const std::string& function, std::vector<std::vector<Reply>> groups)
    {
        const std::lock_guard guard(m_lock);
        m_scripts[function].assign(groups.begin(), groups.end());
    }

    /// A reply that nobody asked for any more, on the channel's thread.
    void Deliver(const std::string& function, const Reply& reply)
    {
        const std::lock_guard guard(m_lock);
        Queue(function, reply);
    }

    void Send(const char* function, const char* json, int length, IDataNotify* sink) override
    {
        const std::lock_guard guard(m_lock);
        m_sink = sink;
        m_sent.push_back({function, std::string(json, static_cast<std::size_t>(length))});
        auto& groups = m_scripts[function];
        if (groups.empty())
            return;
        for (const Reply& reply : groups.front())
            Queue(function, reply);
        groups.pop_front();
    }

    std::vector<Request> SentRequests() const
    {
        const std::lock_guard guard(m_lock);
        return m_sent;
    }

    std::vector<std::string> Sent(const std::string& function) const
    {
        std::vector<std::string> texts;
        for (const auto& sent : SentRequests())
        {
            if (sent.function == function)
                texts.push_back(sent.json);
        }
        return texts;
    }

    /// Until every queued reply has been handled.
    bool Idle() const
    {
        const std::lock_guard guard(m_lock);
        return m_queue.empty() && !m_busy;
    }

private:
    struct Queued
    {
        std::string function;
        Reply reply;
    };

    void Queue(const std::string& function, const Reply& reply)
    {
        m_queue.push_back({reply.function.empty() ? function : reply.function, reply});
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
        m_wake.notify_all();
    }

    void Run()
    {
        std::unique_lock guard(m_lock);
        for (;;)
        {
            m_wake.wait(guard, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            const Queued next = m_queue.front();
            m_queue.pop_front();
            m_busy = true;
            IDataNotify* const sink = m_sink;
            guard.unlock();
            sink->OnData(kDataKindReply, next.function.c_str(), next.reply.error, next.reply.text.data(),
                         static_cast<int>(next.reply.text.size()));
            guard.lock();
            m_busy = false;
        }
    }

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::map<std::string, std::deque<std::vector<Reply>>> m_scripts;
    std::deque<Queued> m_queue;
    std::vector<Request> m_sent;
    IDataNotify* m_sink = nullptr;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

class AssistantTest : public DllTest
{
protected:
    void SetUp() override
    {
        WriteIni(folders.hostIni, "OTHER", "QvnRunLog", "1");
        host.services.SetRequestChannel(&channel);
        Load();
    }

    struct Answer
    {
        int result;
        int length;
        std::string text;
    };

    /// QVN_ShowGN with the assistant, whose dialog `user` drives; by default it waits until the dialog closes.
    Answer Ask(const std::string& question, int kind = 0, int capacity = 256,
               std::function<void(HWND)> user = WaitForClose)
    {
        ExpectDialog("", user);
        return Call(ShowGNType::Assistant, question, kind, capacity);
    }

    Answer Call(ShowGNType type, const std::string& question, int kind, int capacity)
    {
        std::string buffer(static_cast<std::size_t>(capacity), '\x7F');
        int length = capacity;
        const int result = dll->QVN_ShowGN(type, const_cast<char*>(question.data()), static_cast<int>(question.size()),
                                           buffer.data(), &length, kind);
        EXPECT_EQ(buffer.substr(std::max(0, result ? length : 0)),
                  std::string(capacity - (result ? length : 0), '\x7F'))
            << "wrote beyond the answer";
        return {result, length, result ? buffer.substr(0, static_cast<std::size_t>(length)) : ""};
    }

    /// An ended dialog is hidden at once, and destroyed when its loop has returned.
    static void WaitForClose(HWND dialog)
    {
        EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(dialog); }));
    }

    std::string LogPath() const
    {
        SYSTEMTIME now{};
        GetLocalTime(&now);
        return folders.home + "VopLog_" + std::to_string(now.wYear * 10000 + now.wMonth * 100 + now.wDay) + ".log";
    }

    std::string Log() const { return Exists(LogPath()) ? ReadBytes(LogPath()) : ""; }

    static int Count(const std::string& text, const std::string& part)
    {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    /// The first reply, after its dialog has gone, and time for anything it might still set off.
    void DeliverLateSelection()
    {
        channel.Deliver(kSelect, {kSelected});
        ASSERT_TRUE(PumpUntil([&] { return channel.Idle(); }));
        PumpFor(100ms);
    }

    /// The middle of the close box.
    static POINT CloseBox(HWND dialog)
    {
        RECT client{};
        GetClientRect(dialog, &client);
        return {client.right - 20, (client.top + client.bottom) / 2 + 1};
    }

    TestChannel channel;
};
} // namespace

TEST_F(AssistantTest, AnswersFromTheHostsThreadAfterReSendsAndLogsEachStep)
{
    channel.Script(kSelect, {{{R"([[0],[],[],["a\"b\\c"]])"}}});
    channel.Script(kCheck, {{{kNotReady}}, {{kNotReady}}, {{kNotReady}}, {{kRanged}}});
    channel.Script(kQuery, {{{kAnswer}}});

    // The answer needs one byte more than the buffer has: its size is reported, and the answer is handed out later.
    const int fits = static_cast<int>(std::string_view(kAnswer).size()) + 1;
    const Answer small = Ask("连续'三天\"上涨\\放:量誠", 2, fits - 1);
    EXPECT_EQ(small.result, 0);
    EXPECT_EQ(small.length, fits);
    const Answer later = Call(ShowGNType::AssistantAnswer, "", 0, fits);
    EXPECT_EQ(later.result, 1);
    EXPECT_EQ(later.text, kAnswer);

    EXPECT_THAT(channel.Sent(kSelect),
                testing::ElementsAre(R"([{"message":"连续三天上涨放量誠","RANG":"ZS","forward":"1"}])"));
    const std::string check = R"([{"nlpse_id":"a\"b\\c","op_flag":1,"forward":"1"}])";
    EXPECT_THAT(channel.Sent(kCheck), testing::ElementsAre(check, check, check, check));
    EXPECT_THAT(
        channel.Sent(kQuery),
        testing::ElementsAre(
            R"([{"nlpse_id":"a\"b\\c"," POS":0,"COUNT":700,"op_flag":1,"forward":"1","RANG":"ZS","source":"2"}])"));

    const std::string log = Log();
    EXPECT_TRUE(log.starts_with("[")) << log;
    EXPECT_THAT(log.substr(0, log.find('\n')), HasSubstr("]\tVop日志初始化成功。"));
    for (const char* step :
         {"\t已发送请求一: NLPSE.StockSelect,\n [{\"message\"", "\t已收到回应一:\n [[0]",
          "\t已发送请求二: NLPSE.NLPCheckDelete", "\t正在重新发送第2次请求二:\n [[99812]", "\t正在重新发送第3次请求二",
          "\t正在重新发送第4次请求二", "\t已收到回应二:", "\t已发送请求三: NLPSE.NLPQuery",
          "\t已收到回应三:[[0],[\"612345\"]", "\t已完成正常问答！"})
        EXPECT_THAT(log, HasSubstr(step));
    EXPECT_THAT(log, Not(HasSubstr("第5次")));

    // A second start of the day appends to the same file, and unloading closes it with its last entry.
    Restart();
    EXPECT_EQ(Count(Log(), "Vop日志初始化成功。"), 2);
    Unload();
    EXPECT_TRUE(Log().ends_with("]\tVop日志退出。\n"));
}

TEST_F(AssistantTest, LateRepliesAndRepliesToOtherRequestsChangeNothing)
{
    // Closed by its close box while the first reply is still out; the reply then comes late.
    EXPECT_EQ(Ask("一", 0, 256,
                  [&](HWND dialog) {
                      ASSERT_TRUE(PumpUntil([&] { return channel.SentRequests().size() == 1; }));
                      Click(dialog, CloseBox(dialog));
                      EXPECT_FALSE(IsWindowVisible(dialog));
                  })
                  .result,
              0);
    ASSERT_NO_FATAL_FAILURE(DeliverLateSelection());
    EXPECT_EQ(channel.SentRequests().size(), 1u);
    EXPECT_THAT(Log(), HasSubstr("\t手动退出！"));

    // Escape closes it as well.
    EXPECT_EQ(Ask("二", 0, 256,
                  [&](HWND dialog) {
                      ASSERT_TRUE(PumpUntil([&] { return channel.SentRequests().size() == 2; }));
                      PressKey(dialog, VK_ESCAPE);
                      WaitForClose(dialog);
                  })
                  .result,
              0);
    ASSERT_NO_FATAL_FAILURE(DeliverLateSelection());
    EXPECT_EQ(channel.SentRequests().size(), 2u);

    // A query's answer before its question was checked, a reply with an error and one of another kind are not taken.
    channel.Script(kSelect, {{{R"([[0],[],[],["wrong"]])", 1},
                              {R"([[0],["not this"],[],[""]])", 0, kQuery},
                              {kSelected, 0, "NLPSE.Other"},
                              {kSelected}}});
    channel.Script(kCheck, {{{kRanged}}});
    channel.Script(kQuery, {{{kAnswer}}});
    const Answer answer = Ask("三");
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.text, kAnswer);
    EXPECT_THAT(channel.Sent(kCheck), testing::ElementsAre(R"([{"nlpse_id":"id-7","op_flag":1,"forward":"1"}])"));
}

TEST_F(AssistantTest, AFailedOrMalformedReplyEndsTheExchangeWithoutAnAnswer)
{
    struct Case
    {
        const char* name;
        std::vector<Reply> select, check, query;
        const char* logged;
        int queries;
    };
    const std::string deep = std::string(3000, '[') + std::string(3000, ']');
    const Case cases[] = {
        {"not json", {{"<html>busy</html>"}}, {}, {}, "收到非正常回应一:\n <html>busy</html>。", 0},
        {"empty", {{""}}, {}, {}, "收到非正常回应一", 0},
        {"status as text", {{R"([["0"],[],[],["id"]])"}}, {}, {}, "收到非正常回应一", 0},
        {"no array", {{R"({"0":0})"}}, {}, {}, "收到非正常回应一", 0},
        {"deep", {{deep}}, {}, {}, "收到非正常回应一", 0},
        {"refused", {{R"([[-3],[],[],["id"]])"}}, {}, {}, "收到非正常回应一", 0},
        {"check failed", {{kSelected}}, {{R"([[5]])"}}, {}, "收到非正常回应二:\n [[5]]。", 0},
        {"query failed", {{kSelected}}, {{kRanged}}, {{R"([[7],[],[],["x"]])"}}, "收到非正常回应三", 1},
    };
    int failures = 0;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        channel.Script(kSelect, {test.select});
        channel.Script(kCheck, {test.check});
        channel.Script(kQuery, {test.query});
        const std::size_t queries = channel.Sent(kQuery).size();
        const Answer answer = Ask("问");
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.length, 0);
        EXPECT_EQ(channel.Sent(kQuery).size(), queries + test.queries);
        const std::string log = Log();
        EXPECT_THAT(log, HasSubstr(test.logged));
        EXPECT_EQ(Count(log, "未收到服务器正常回应退出!"), ++failures);
    }
    EXPECT_EQ(Call(ShowGNType::AssistantAnswer, "", 0, 256).length, 0);

    // A check reply without a range still leads to the query, with an empty range.
    channel.Script(kSelect, {{{R"([[0],[],[],[12]])"}}});
    channel.Script(kCheck, {{{R"([[0],[],[],["RANG"]])"}}});
    channel.Script(kQuery, {{{kAnswer}}});
    EXPECT_EQ(Ask("问").result, 1);
    EXPECT_EQ(channel.Sent(kQuery).back(),
              R"([{"nlpse_id":""," POS":0,"COUNT":700,"op_flag":1,"forward":"1","RANG":"","source":"2"}])");
}

TEST_F(AssistantTest, GivesUpAfterTwentyReSendsAndEachExchangeHasItsOwn)
{
    channel.Script(kSelect, {{{kSelected}}, {{kSelected}}});
    std::vector<std::vector<Reply>> notReady(40, {{kNotReady}});
    channel.Script(kCheck, notReady);

    // The first is closed while it sends again and again.
    Ask("一", 0, 256, [&](HWND dialog) {
        ASSERT_TRUE(PumpUntil([&] { return channel.Sent(kCheck).size() >= 3; }));
        Click(dialog, CloseBox(dialog));
    });
    ASSERT_TRUE(PumpUntil([&] { return channel.Idle(); }));
    PumpFor(600ms);
    const std::size_t before = channel.Sent(kCheck).size();

    EXPECT_EQ(Ask("二").result, 0);
    EXPECT_EQ(channel.Sent(kCheck).size() - before, 21u);
    const std::string log = Log();
    EXPECT_THAT(log, HasSubstr("正在重新发送第21次请求二"));
    EXPECT_THAT(log, Not(HasSubstr("第22次")));
    EXPECT_THAT(log.substr(log.rfind("已发送请求一")), HasSubstr("收到非正常回应二:\n [[99812]"));
}

TEST_F(AssistantTest, WithoutAChannelItSaysSoAndSendsNothing)
{
    EXPECT_EQ(Call(ShowGNType::AssistantAnswer, "", 0, 256).result, 0);
    host.services.SetRequestChannel(nullptr);
    for (const Callbacks callbacks : {Callbacks{}, kNoCallbacks})
    {
        Restart(callbacks);
        const Answer answer = Ask("问", 0, 256, [](HWND dialog) {
            EXPECT_EQ(TextOf(FindById(dialog, IDC_VOP_STATUS)), "未连接到服务器!");
            WaitForClose(dialog);
        });
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.length, 0);
    }
    EXPECT_TRUE(channel.SentRequests().empty());
    EXPECT_THAT(Log(), Not(HasSubstr("已发送")));
}

TEST_F(AssistantTest, TakesTheChannelWhateverTheHostAnswersAboutItsCurrentInstrument)
{
    // With no instrument open, a terminal answers below 1 but still lends its channel in the record.
    int answered = 0;
    host.On(HostDataRequest::CurrentInstrument, [&](const DataCall& call) {
        static_cast<CurrentInstrument*>(call.buffer)->channel = &channel;
        return answered;
    });
    for (const int answer : {0, -1})
    {
        answered = answer;
        Restart();
        channel.Script(kSelect, {{{kSelected}}});
        channel.Script(kCheck, {{{kRanged}}});
        channel.Script(kQuery, {{{kAnswer}}});
        EXPECT_EQ(Ask("问").text, kAnswer) << answer;
    }
}

TEST_F(AssistantTest, ANestedQuestionOrTheTeardownEndsTheRunningDialog)
{
    channel.Script(kSelect, {{}, {{kSelected}}});
    channel.Script(kCheck, {{{kRanged}}});
    channel.Script(kQuery, {{{kAnswer}}});
    Answer inner{};
    const Answer outer = Ask("外", 0, 256, [&](HWND dialog) {
        ASSERT_TRUE(PumpUntil([&] { return channel.SentRequests().size() == 1; }));
        inner = Ask("内");
        EXPECT_FALSE(IsWindow(dialog));
    });
    EXPECT_EQ(inner.result, 1);
    EXPECT_EQ(inner.text, kAnswer);
    EXPECT_EQ(outer.text, kAnswer);

    channel.Script(kSelect, {{}});
    EXPECT_EQ(Ask("关", 0, 256,
                  [&](HWND dialog) {
                      dll->QVN_Uninit();
                      EXPECT_FALSE(IsWindow(dialog));
                  })
                  .result,
              0);
    ASSERT_NO_FATAL_FAILURE(DeliverLateSelection());
}

TEST_F(AssistantTest, TimesOutTwentySecondsAfterTheLastRequest)
{
    channel.Script(kSelect, {{{kSelected, 1}}});
    const auto start = std::chrono::steady_clock::now();
    ExpectDialog("", [](HWND dialog) { EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(dialog); }, 25s)); });
    EXPECT_EQ(Call(ShowGNType::Assistant, "问", 0, 256).result, 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 19500ms);
    EXPECT_THAT(Log(), HasSubstr("\t超时退出！"));
}

TEST_F(AssistantTest, ALongEntryIsCutAndWithoutTheSettingNothingIsLogged)
{
    const std::string longAnswer = R"([[0],[],[],[")" + std::string(5000, 'x') + R"("]])";
    channel.Script(kSelect, {{{kSelected}}, {{kSelected}}});
    channel.Script(kCheck, {{{kRanged}}, {{kRanged}}});
    channel.Script(kQuery, {{{longAnswer}}, {{kAnswer}}});
    EXPECT_EQ(Ask("问", 0, 8192).text, longAnswer);
    const std::string log = Log();
    const std::size_t entry = log.find("\t已收到回应三:");
    ASSERT_NE(entry, std::string::npos);
    EXPECT_EQ(log.find('\n', entry) - entry - 1, static_cast<std::size_t>(1023));

    Unload();
    DeleteFileA(LogPath().c_str());
    WriteIni(folders.hostIni, "OTHER", "QvnRunLog", "0");
    Load();
    EXPECT_EQ(Ask("问").text, kAnswer);
    Unload();
    for (const std::string& name : ListFolder(folders.home))
        EXPECT_EQ(name.find("VopLog"), std::string::npos) << name;
    EXPECT_FALSE(Exists(folders.home + "defult.log"));
}
