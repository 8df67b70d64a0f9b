#include "list/ToolList.h"
#include "services/LoopbackHttpServer.h"
#include "support/Bench.h"
#include "tools_ids.h"

#include <fstream>

using namespace test;
using namespace std::chrono_literals;
using qvnhost::HttpReply;
using qvnhost::LoopbackHttpServer;

namespace
{
constexpr int kFiles = 2000;
constexpr int kRounds = 3;
constexpr char kListPath[] = "/md5/10000_A0_7.12.txt";
constexpr char kHeader[] = "header\r\nheader\r\n";
/// The worker's message, and its outcome of a list that was compared.
constexpr UINT kCheckDone = WM_USER + 12288;
constexpr WPARAM kCompared = 1;
/// The number that the dialog's first run carries in its notice.
constexpr LPARAM kFirstRun = 1;

using Rows = std::vector<std::vector<std::string>>;

class FileCheckBench : public DllTest
{
protected:
    void SetUp() override
    {
        WriteBytes(folders.user + "hq_cache\\neednote.dat", "[URL]\r\nMd5URL=" + server.Authority() + "/md5\r\n");
        WriteBytes(folders.home + "qvnw.daq", "[VERSION]\r\nMAINVERSION=7.12\r\n");
        Load();
    }

    /// Runs the dialog once its first check has ended.
    void Use(const std::function<void(HWND)>& user)
    {
        ExpectDialog("系统文件检测", [&](HWND dialog) {
            EXPECT_TRUE(PumpUntil([&] { return IsWindowEnabled(FindById(dialog, IDC_CF_START)); }, 120s));
            user(dialog);
            SendCommand(dialog, IDCANCEL);
        });
        ShowTool(ShowGNType::FileCheck);
    }

    static void CheckAgain(HWND dialog)
    {
        ClickButton(dialog, IDC_CF_START);
        EXPECT_TRUE(PumpUntil([&] { return IsWindowEnabled(FindById(dialog, IDC_CF_START)); }, 120s));
    }

    std::string list = kHeader;
    LoopbackHttpServer server{[this](const std::string& path) {
        return path == kListPath ? HttpReply{200, list} : HttpReply{404};
    }};
};

/// The yardstick: the same rows into an extended list, with redrawing off once for all of them.
void Fill(CXListCtrl& target, const Rows& rows)
{
    target.SetRedraw(false);
    target.DeleteAllItems();
    for (int row = 0; row < std::ssize(rows); ++row)
    {
        target.InsertItem(row, rows[row][0].c_str(), 0, kToolListBackground);
        for (int column = 1; column < std::ssize(rows[row]); ++column)
            target.SetItemTextColor(row, column, rows[row][column].c_str(), 0, kToolListBackground);
    }
    target.SetRedraw(true);
    Pump();
}
} // namespace

TEST_F(FileCheckBench, ShowResults)
{
    // Missing files, so that the run costs the list and not the disk.
    for (int i = 0; i < kFiles; ++i)
        list += "hq_cache\\sample\\file" + std::to_string(10000 + i) + ".dat|" + std::string(32, 'a') + "\r\n";

    CWnd parent;
    parent.SubclassWindow(frame);
    CXListCtrl yardstick;
    yardstick.Create(WS_VISIBLE | LVS_REPORT, {0, 0, 700, 420}, &parent, 1);
    PrepareToolList(yardstick, frame);

    Use([&](HWND dialog) {
        const Rows rows = RowsOf(FindById(dialog, IDC_CF_LIST));
        ASSERT_EQ(std::ssize(rows), kFiles);
        yardstick.InsertColumn(0, "path", LVCFMT_CENTER, 200);
        yardstick.InsertColumn(1, "result", LVCFMT_CENTER, 60);
        // The first run's notice once more: the same 2,000 results are shown again, without the download, in a list
        // that has been emptied outside the clock.
        const HWND results = FindById(dialog, IDC_CF_LIST);
        const auto show = [dialog] {
            SendMessageA(dialog, kCheckDone, kCompared, kFirstRun);
            Pump();
        };
        const auto empty = [results] { ListView_DeleteAllItems(results); };
        bench::Compare(
            "show 2,000 results of a file check / fill the list", 2.0, bench::Work(show, empty),
            [&] { Fill(yardstick, rows); }, kRounds);
        EXPECT_EQ(std::ssize(RowsOf(results)), kFiles);
    });
}

TEST_F(FileCheckBench, HashLargeFile)
{
    constexpr int kMegabytes = 256;
    {
        std::ofstream file(folders.home + "large.bin", std::ios::binary);
        const std::string megabyte(1 << 20, 'q');
        for (int i = 0; i < kMegabytes; ++i)
            file.write(megabyte.data(), static_cast<std::streamsize>(megabyte.size()));
    }
    list += "large.bin|" + std::string(32, '0') + "\r\n";
    Use([&](HWND dialog) {
        bench::Limit("memory to hash a 256 MB file", bench::PeakMegabytes([&] { CheckAgain(dialog); }), 16, "MB");
    });
}
