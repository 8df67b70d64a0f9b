#include "services/LoopbackHttpServer.h"
#include "support/Support.h"
#include "tools_ids.h"

#include <commctrl.h>
#include <wininet.h>

#include <cstring>
#include <mutex>
#include <thread>

using namespace test;
using namespace std::chrono_literals;
using qvnhost::HttpReply;
using qvnhost::LoopbackHttpServer;
using testing::ElementsAre;

namespace
{
// MD5 of "abc", "hello" and of nothing.
constexpr char kAbc[] = "900150983cd24fb0d6963f7d28e17f72";
constexpr char kHello[] = "5D41402ABC4B2A76B9719D911017C592";
constexpr char kNothing[] = "d41d8cd98f00b204e9800998ecf8427e";
constexpr char kHeader[] = "QvnW 7.12 文件校验表\r\n文件|MD5\r\n";
/// 10000 + 'a' + 'b', then the leading digits of "3x", then the version cut to 8 characters.
constexpr char kListPath[] = "/lists/10195_A3_7.12.034.txt";

using Rows = std::vector<std::vector<std::string>>;

class FileCheckTest : public DllTest
{
protected:
    void SetUp() override
    {
        PointAt(server.Authority() + "/lists");
        WriteBytes(folders.home + "connect.cfg", "[USERHOST]\r\nQSID=ab\r\n[OTHER]\r\nWhichAutoUpInfo=3x\r\n");
        WriteBytes(folders.home + "qvnw.daq", "[VERSION]\r\nMAINVERSION=7.12.0345\r\n");
        WriteBytes(folders.home + "a.txt", "abc");
        WriteBytes(folders.home + "誠\\b.dat", "hello");
        WriteBytes(folders.home + "empty.txt", "");
        Load();
    }

    void PointAt(const std::string& base)
    {
        WriteBytes(folders.user + "hq_cache\\neednote.dat", "[URL]\r\nMd5URL=" + base + "\r\n");
    }

    void Serve(HttpReply reply)
    {
        const std::lock_guard guard(m_lock);
        m_reply = std::move(reply);
    }

    /// Runs the dialog, once its first check has ended.
    void Use(const std::function<void()>& user)
    {
        ExpectDialog("系统文件检测", [&](HWND opened) {
            dialog = opened;
            list = FindById(dialog, IDC_CF_LIST);
            ASSERT_TRUE(PumpUntil([&] { return Idle(); }));
            user();
            SendCommand(dialog, IDCANCEL);
        });
        EXPECT_EQ(ShowTool(ShowGNType::FileCheck), 1);
    }

    bool Idle() const { return IsWindowEnabled(FindById(dialog, IDC_CF_START)); }

    void CheckAgain() const
    {
        ClickButton(dialog, IDC_CF_START);
        ASSERT_TRUE(PumpUntil([&] { return Idle(); }));
    }

    std::string Status() const { return TextOf(FindById(dialog, IDC_CF_STATUS)); }

    int Progress() const { return static_cast<int>(SendMessageA(FindById(dialog, IDC_CF_PROGRESS), PBM_GETPOS, 0, 0)); }

    std::string ListFile() const { return folders.user + "urlfile.txt"; }

    int PathColumnWidth() const { return ListView_GetColumnWidth(list, 0); }

    /// As the user drags the divider after the column.
    void DragPathColumnTo(int width) const
    {
        const HWND header = ListView_GetHeader(list);
        RECT item{};
        Header_GetItemRect(header, 0, &item);
        const int middle = (item.top + item.bottom) / 2;
        Drag(header, {item.right - 1, middle}, {item.left + width, middle});
    }

    HWND dialog = nullptr;
    HWND list = nullptr;

private:
    std::mutex m_lock;
    HttpReply m_reply{404};

public:
    LoopbackHttpServer server{[this](const std::string& path) {
        const std::lock_guard guard(m_lock);
        return path == kListPath ? m_reply : HttpReply{404, "not found"};
    }};
};
} // namespace

TEST_F(FileCheckTest, ComparesTheListedFilesAndAppendsTheRowsOfASecondRun)
{
    const std::string body = std::string(kHeader) + "誠\\b.dat|" + kHello + "\r\na.txt|" + kAbc + "\r\nmissing.txt|" +
                             kNothing + "\r\nnosum.txt|\r\nnobar\r\na.txt|" + kNothing + "\r\nempty.txt|" + kAbc +
                             "\r\n";
    Serve({200, body});
    Use([&] {
        const Rows first = {{"a.txt", "成功"}, {"empty.txt", "失败"}, {"missing.txt", "失败"}, {"誠\\b.dat", "成功"}};
        EXPECT_EQ(RowsOf(list), first);
        EXPECT_EQ(Status(), "文件总数:4 成功:2 失败:2");
        EXPECT_EQ(Progress(), 100);
        EXPECT_EQ(ReadBytes(ListFile()), body);

        // The sums of the first run are gone: a file deleted since fails.
        DeleteFileA((folders.home + "a.txt").c_str());
        CheckAgain();
        Rows both = first;
        both.insert(both.end(),
                    {{"a.txt", "失败"}, {"empty.txt", "失败"}, {"missing.txt", "失败"}, {"誠\\b.dat", "成功"}});
        EXPECT_EQ(RowsOf(list), both);
        EXPECT_EQ(Status(), "文件总数:4 成功:1 失败:3");
    });
    EXPECT_THAT(server.Requests(), ElementsAre(kListPath, kListPath));
}

TEST_F(FileCheckTest, ThePathColumnWidensOnlyForAPathWiderThanAllBefore)
{
    int closedPort = 0;
    {
        const LoopbackHttpServer gone([](const std::string&) { return HttpReply{}; });
        closedPort = gone.Port();
    }
    const std::string shortList = std::string(kHeader) + "a.txt|" + kAbc + "\r\n";
    const std::string longPath = "a-file-with-a-long-name-" + std::string(60, 'x') + ".txt";
    ExpectMessageBox("验证文件比较失败!");
    Use([&] {
        // Opened with a failed run: the column keeps the width of its title.
        const HWND header = ListView_GetHeader(list);
        const HDC dc = GetDC(header);
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(header, WM_GETFONT, 0, 0)));
        SIZE title{};
        GetTextExtentPoint32A(dc, " 文件路径名称 ", static_cast<int>(std::strlen(" 文件路径名称 ")), &title);
        ReleaseDC(header, dc);
        EXPECT_GE(PathColumnWidth(), title.cx);

        Serve({200, shortList});
        CheckAgain();
        const int fitted = PathColumnWidth();
        DragPathColumnTo(fitted + 80);
        const int dragged = PathColumnWidth();
        ASSERT_GT(dragged, fitted);
        const struct
        {
            const char* name;
            HttpReply reply;
            bool refused;
            const char* box;
        } keeping[] = {
            {"paths no wider than before", {200, shortList}, false, nullptr},
            {"a 404", {404, "not found"}, false, "验证文件比较失败!"},
            {"a refused connection", {200, shortList}, true, "验证文件比较失败!"},
            {"a list without a usable line", {200, kHeader}, false, "没有找到可对比的验证文件!"},
        };
        for (const auto& [name, reply, refused, box] : keeping)
        {
            SCOPED_TRACE(name);
            PointAt(refused ? "127.0.0.1:" + std::to_string(closedPort) + "/lists" : server.Authority() + "/lists");
            Serve(reply);
            if (box)
                ExpectMessageBox(box);
            CheckAgain();
            EXPECT_EQ(PathColumnWidth(), dragged);
        }

        Serve({200, std::string(kHeader) + longPath + "|" + kAbc + "\r\n"});
        CheckAgain();
        EXPECT_GT(PathColumnWidth(), dragged);
    });
}

TEST_F(FileCheckTest, TheNoticeOfARunThatAnotherHasFollowedIsNotReadAsItsResult)
{
    Serve({200, std::string(kHeader) + "a.txt|" + kAbc + "\r\n"});
    Use([&] {
        // The second start waits for the run of the first, whose notice is then still queued while the third run
        // fills the sums that it would read.
        SendMessageA(dialog, WM_COMMAND, IDC_CF_START, 0);
        SendMessageA(dialog, WM_COMMAND, IDC_CF_START, 0);
        ASSERT_TRUE(PumpUntil([&] { return Idle(); }));
        PumpFor(100ms);
        const Rows twice = {{"a.txt", "成功"}, {"a.txt", "成功"}};
        EXPECT_EQ(RowsOf(list), twice);
    });
}

TEST_F(FileCheckTest, AHostileListOpensNothingOutsideTheHomeFolder)
{
    const std::string name = "qvn-outside-" + std::to_string(GetCurrentProcessId()) + ".txt";
    const std::string outside = folders.home + "..\\" + name;
    WriteBytes(outside, "abc");
    char full[MAX_PATH] = {};
    GetFullPathNameA(outside.c_str(), MAX_PATH, full, nullptr);

    std::string body = kHeader;
    for (const std::string& path :
         {"..\\" + name, "../" + name, "誠\\..\\..\\" + name, std::string(full), "\\\\?\\" + std::string(full),
          std::string("a.txt:stream"), "...\\" + name, std::string("a.txt")})
        body += path + "|" + kAbc + "\r\n";
    Serve({200, body});
    Use([&] {
        const Rows rows = RowsOf(list);
        ASSERT_EQ(rows.size(), 8u);
        for (const auto& row : rows)
            EXPECT_EQ(row.at(1), row.at(0) == "a.txt" ? "成功" : "失败") << row.at(0);
        EXPECT_EQ(Status(), "文件总数:8 成功:1 失败:7");
    });
    DeleteFileA(outside.c_str());
}

TEST_F(FileCheckTest, ReportsEveryWayInWhichTheListCanFail)
{
    int closedPort = 0;
    {
        const LoopbackHttpServer gone([](const std::string&) { return HttpReply{}; });
        closedPort = gone.Port();
    }
    const std::string body = std::string(kHeader) + "a.txt|" + kAbc + "\r\n";
    struct Case
    {
        const char* name;
        HttpReply reply;
        bool refused;
        const char* box;
    };
    const Case cases[] = {
        {"a refused connection", {200, body}, true, "验证文件比较失败!"},
        {"an error status with a page that reads as a list", {404, body}, false, "验证文件比较失败!"},
        {"a connection cut in the middle of the body", {200, body, body.size() - 10}, false, "验证文件比较失败!"},
        {"a list without a usable line", {200, kHeader}, false, "没有找到可对比的验证文件!"},
        // Last, for the server answers one request at a time.
        {"a server that takes the request and stalls",
         {.status = 200, .body = body, .stall = 60s},
         false,
         "验证文件比较失败!"},
    };
    // Every network call gives up, here after half a second rather than after 15.
    const auto brief =
        QVN_INTERCEPT(InternetSetOptionA, [](auto real, HINTERNET handle, DWORD option, LPVOID buffer, DWORD length) {
            DWORD shorter = 500;
            const bool timeout = option == INTERNET_OPTION_CONNECT_TIMEOUT || option == INTERNET_OPTION_SEND_TIMEOUT ||
                                 option == INTERNET_OPTION_RECEIVE_TIMEOUT;
            return real(handle, option, timeout ? &shorter : buffer, length);
        });
    ExpectMessageBox("验证文件比较失败!");
    Use([&] {
        EXPECT_EQ(Status(), "文件总数:0 成功:0 失败:0");
        for (const Case& test : cases)
        {
            SCOPED_TRACE(test.name);
            PointAt(test.refused ? "127.0.0.1:" + std::to_string(closedPort) + "/lists"
                                 : server.Authority() + "/lists");
            Serve(test.reply);
            ExpectMessageBox(test.box);
            CheckAgain();
            EXPECT_EQ(Status(), "文件总数:0 成功:0 失败:0");
            EXPECT_EQ(Progress(), 100);
            EXPECT_TRUE(RowsOf(list).empty());
            if (test.reply.status != 200 || test.reply.cutAfter != std::string::npos)
            {
                EXPECT_FALSE(Exists(ListFile()));
            }
        }
    });
}

TEST_F(FileCheckTest, WithoutTheProtectedSettingsTheVersionIsMissingAndTheRunFails)
{
    Unload();
    DeleteFileA((folders.home + "qvnw.daq").c_str());
    Serve({200, std::string(kHeader) + "a.txt|" + kAbc + "\r\n"});
    Load();
    ExpectMessageBox("版本解析出错！");
    ExpectMessageBox("验证文件比较失败!");
    Use([&] { EXPECT_EQ(Status(), "文件总数:0 成功:0 失败:0"); });
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(FileCheckTest, ClosingStopsTheRunningCheckBetweenPiecesOfTheList)
{
    const std::string body = std::string(kHeader) + "a.txt|" + kAbc + "\r\n";
    const auto slow =
        QVN_INTERCEPT(InternetReadFile, [](auto real, HINTERNET file, LPVOID buffer, DWORD size, LPDWORD read) {
            Sleep(300);
            return real(file, buffer, size, read);
        });
    Serve({200, body});
    ExpectDialog("系统文件检测", [&](HWND opened) {
        EXPECT_FALSE(IsWindowEnabled(FindById(opened, IDC_CF_START)));
        ASSERT_TRUE(PumpUntil([&] { return !server.Requests().empty(); }));
        SendCommand(opened, IDCANCEL);
    });
    EXPECT_EQ(ShowTool(ShowGNType::FileCheck), 1);
    PumpFor(100ms);
    EXPECT_THAT(server.Requests(), ElementsAre(kListPath));
    // The run ends by itself at its next piece, and lets the library go; it shows and posts nothing.
    Unload();
    EXPECT_TRUE(PumpUntil([] { return GetModuleHandleA("QvnRun.dll") == nullptr; }));
}

TEST_F(FileCheckTest, ClosingDoesNotWaitForAServerThatStallsOrTrickles)
{
    const std::string body = std::string(kHeader) + "a.txt|" + kAbc + "\r\n";
    struct Case
    {
        const char* name;
        HttpReply reply;
    };
    const Case cases[] = {
        {"a server that takes the request and stalls", {.status = 200, .body = body, .stall = 60s}},
        {"a server that trickles a byte a second", {.status = 200, .body = body, .trickle = 1s}},
    };
    const std::string earlierList = std::string(kHeader) + "a.txt|" + kNothing + "\r\n";
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        WriteBytes(ListFile(), earlierList);
        const std::vector<std::string> userFiles = ListFolder(folders.user);
        {
            const LoopbackHttpServer slow([&](const std::string&) { return test.reply; });
            PointAt(slow.Authority() + "/lists");
            std::chrono::steady_clock::time_point closed;
            ExpectDialog("系统文件检测", [&](HWND opened) {
                ASSERT_TRUE(PumpUntil([&] { return !slow.Requests().empty(); }));
                PumpFor(1500ms); // Long enough for a trickled byte to arrive.
                closed = std::chrono::steady_clock::now();
                SendCommand(opened, IDCANCEL);
            });
            EXPECT_EQ(ShowTool(ShowGNType::FileCheck), 1);
            EXPECT_LT(std::chrono::steady_clock::now() - closed, 3s);
            // The host goes on and unloads the library while the server still holds the check's thread.
            Unload();
        }
        // Once the server has gone, nothing of the library stays behind, and nothing of the run took the earlier
        // list's place.
        EXPECT_TRUE(PumpUntil([] { return GetModuleHandleA("QvnRun.dll") == nullptr; }));
        EXPECT_EQ(ReadBytes(ListFile()), earlierList);
        EXPECT_EQ(ListFolder(folders.user), userFiles);
        Load();
    }
}
