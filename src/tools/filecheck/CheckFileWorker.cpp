#include "filecheck/CheckFileWorker.h"

#include "Globals.h"
#include "IniSection.h"
#include "Utilities.h"
#include "WholeFile.h"
#include "filecheck/Download.h"
#include "framework/Exception.h"
#include "framework/File.h"
#include "nexil/Nexil.h"

#include <array>
#include <mutex>
#include <optional>
#include <utility>

namespace
{
constexpr char kAgent[] = "QvnRun";
constexpr char kListFileName[] = "urlfile.txt";
/// The maker's list server, when the host names none.
constexpr char kDefaultListBase[] = "update.qvn.invalid/md5/";
constexpr std::size_t kMaxBase = 260;
constexpr int kVersionSize = 9;
/// A list file of the home folder is small, and a hostile one must not fill the memory.
constexpr std::size_t kMaxListBytes = 64 << 20;
/// How long closing waits for a run to notice that it has been given up. A run between pieces or files ends well
/// within it; one that waits on the server is left to end by itself.
constexpr DWORD kStopWaitMs = 200;

using QvnIniHandle = UniqueHandle<QvnIni*, CloseWith<CloseQvnIni>>;

/// The host's version, from its protected settings; none when they cannot be read.
std::optional<CString> MainVersion()
{
    // The pass phrase of the protected file is the host's setting, not ours.
    const CString passPhrase = IniSection(g_hostIniPath, "OTHER").GetString("QvnIniPassPhrase");
    const QvnIniHandle ini(OpenQvnIni(g_homePath + "qvnw.daq", passPhrase));
    if (!ini)
        return std::nullopt;
    std::array<char, kVersionSize> version{};
    GetQVNProfileString("VERSION", "MAINVERSION", "", version.data(), version.size(), ini);
    return CString(version.data());
}

CString Md5Of(const CString& file)
{
    std::array<char, kMd5TextSize> sum{};
    GetFileMD5Str(file, sum.data());
    return sum.data();
}
} // namespace

/// What a run's thread works on: copies of the worker's texts, and the maps it fills. The thread shares it with the
/// worker, and may outlive the worker when a server holds it up after `Stop`.
struct CheckFileWorker::Run
{
    CString agent;
    CString listAddress;
    CString listFile;
    CString baseFolder;
    HWND notifyWindow = nullptr;
    UINT notifyMessage = 0;
    LPARAM number = 0;
    FileSums expected;
    FileSums computed;
    std::atomic<bool> stop = false;

    CheckOutcome Check();
    /// Posts the run's message, unless it has been given up.
    void Notify(CheckOutcome outcome);
    /// Afterwards the run posts nothing, and it stops at its next piece of the download or its next file.
    void GiveUp();
    /// For the GUI thread, once the run's message has come: the maps as the thread left them are then seen whole.
    void Settle();

private:
    std::mutex m_noticeLock;
    bool m_givenUp = false; ///< Under m_noticeLock.
};

/// What a run's thread is handed: its share of the run, and a hold on the library that it gives up only as it ends.
struct CheckFileWorker::ThreadStart
{
    std::shared_ptr<Run> run;
    ModuleHandle library;
};

namespace
{
const FileSums kNoSums;
} // namespace

CheckFileWorker::CheckFileWorker() : m_agent(kAgent), m_listFile(g_userPath + kListFileName), m_baseFolder(g_homePath)
{
}

CheckFileWorker::~CheckFileWorker()
{
    Stop();
}

void CheckFileWorker::SetNotify(HWND window, UINT message)
{
    m_notifyWindow = window;
    m_notifyMessage = message;
}

bool CheckFileWorker::Prepare()
{
    m_listFile = g_userPath + kListFileName;
    m_agent = kAgent;
    ListSource source;
    const CString base = IniSection(g_userPath + "hq_cache\\neednote.dat", "URL").GetString("Md5URL", kDefaultListBase);
    source.base = CString(gbk::Prefix(base.View(), kMaxBase));
    const CString connect = g_homePath + "connect.cfg";
    source.userId = IniSection(connect, "USERHOST").GetString("QSID");
    source.autoUpdate = IniSection(connect, "OTHER").GetString("WhichAutoUpInfo", "0");

    const std::optional<CString> version = MainVersion();
    if (!version)
        return false;
    source.version = *version;
    m_listAddress = ::ListAddress(source);
    return true;
}

bool CheckFileWorker::Start()
{
    Stop();
    auto run = std::make_shared<Run>();
    run->agent = m_agent;
    run->listAddress = m_listAddress;
    run->listFile = m_listFile;
    run->baseFolder = m_baseFolder;
    run->notifyWindow = m_notifyWindow;
    run->notifyMessage = m_notifyMessage;
    run->number = ++m_run;
    m_current = run;

    // The thread keeps the library loaded while it runs: a server may hold it up after the library has been unloaded.
    HMODULE library = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCSTR>(&ThreadProc), &library))
        return false;
    auto start = std::make_unique<ThreadStart>(run, ModuleHandle(library));
    if (!m_thread.Attach(CreateThread(nullptr, 0, ThreadProc, start.get(), 0, nullptr)))
        return false;
    start.release(); // Now the thread's.
    return true;
}

void CheckFileWorker::Stop()
{
    if (!m_thread)
        return;
    m_current->GiveUp();
    // Under Wine, closing a WinINet handle does not end a call that waits on the server, so none is closed here: the
    // thread ends once its call returns, at the latest when its time-out runs out.
    WaitForSingleObject(m_thread, kStopWaitMs);
    m_thread.Close();
}

bool CheckFileWorker::TakeNotice(LPARAM run)
{
    if (run != m_run)
        return false;
    if (m_current)
        m_current->Settle();
    // The thread is not waited for: it has posted its message, and the end of a thread takes the loader's lock, which
    // any thread of the host may hold while it waits on this one.
    m_thread.Close();
    return true;
}

const FileSums& CheckFileWorker::Expected() const
{
    return m_current ? m_current->expected : kNoSums;
}

const FileSums& CheckFileWorker::Computed() const
{
    return m_current ? m_current->computed : kNoSums;
}

DWORD WINAPI CheckFileWorker::ThreadProc(void* argument)
{
    HMODULE library = nullptr;
    framework::Guarded([&] {
        const std::unique_ptr<ThreadStart> start(static_cast<ThreadStart*>(argument));
        library = start->library.Detach();
        Run& run = *start->run;
        run.Notify(framework::Guarded(CheckOutcome::DownloadFailed, [&] { return run.Check(); }));
    });
    // Gives up the hold and ends the thread in one call, so that nothing of the library runs after it.
    FreeLibraryAndExitThread(library, 0);
}

void CheckFileWorker::Run::Notify(CheckOutcome outcome)
{
    const std::lock_guard guard(m_noticeLock);
    if (!m_givenUp)
        PostMessageA(notifyWindow, notifyMessage, static_cast<WPARAM>(outcome), number);
}

void CheckFileWorker::Run::Settle()
{
    // The message was posted under the lock, after the last change to the maps.
    const std::lock_guard guard(m_noticeLock);
}

void CheckFileWorker::Run::GiveUp()
{
    stop = true;
    const std::lock_guard guard(m_noticeLock);
    m_givenUp = true;
}

CheckOutcome CheckFileWorker::Run::Check()
{
    if (DownloadUrlToFile(listFile, listAddress, agent, stop) != kDownloaded)
        return CheckOutcome::DownloadFailed;
    const std::optional<std::string> list = ReadWholeFile(listFile, kMaxListBytes);
    if (!list)
        return CheckOutcome::DownloadFailed;
    expected = ParseCheckList(*list);

    for (const auto& [path, sum] : expected)
    {
        if (stop)
            break;
        // A path that leads out of the home folder is never opened, and so fails.
        if (!IsInsideFolder(baseFolder, path))
            continue;
        const CString file = baseFolder + path;
        const std::optional<CFileStatus> status = CFile::GetStatus(file);
        if (status && !status->IsFolder())
            computed.emplace(path, Md5Of(file));
    }
    return expected.empty() ? CheckOutcome::NothingToCompare : CheckOutcome::Compared;
}

CString CheckFileWorker::SumOf(const CString& relative) const
{
    return Md5Of(WithSeparator(m_baseFolder) + relative);
}
