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

CString Md5Of(const CString& file)
{
    std::array<char, kMd5TextSize> sum{};
    GetFileMD5Str(file, sum.data());
    return sum.data();
}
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

    // The pass phrase of the protected file is the host's setting, not ours.
    const CString passPhrase = IniSection(g_hostIniPath, "OTHER").GetString("QvnIniPassPhrase");
    QvnIni* const ini = OpenQvnIni(g_homePath + "qvnw.daq", passPhrase);
    if (!ini)
        return false;
    std::array<char, kVersionSize> version{};
    GetQVNProfileString("VERSION", "MAINVERSION", "", version.data(), version.size(), ini);
    CloseQvnIni(ini);
    source.version = version.data();
    m_listAddress = ::ListAddress(source);
    return true;
}

bool CheckFileWorker::Start()
{
    Wait();
    m_stop = false;
    ++m_run;
    m_thread = CreateThread(nullptr, 0, ThreadProc, this, 0, nullptr);
    return m_thread != nullptr;
}

void CheckFileWorker::Stop()
{
    m_stop = true;
    Wait();
}

bool CheckFileWorker::TakeNotice(LPARAM run)
{
    if (run != m_run)
        return false;
    Wait();
    return true;
}

void CheckFileWorker::Wait()
{
    if (!m_thread)
        return;
    WaitForSingleObject(m_thread, INFINITE);
    CloseHandle(m_thread);
    m_thread = nullptr;
}

DWORD WINAPI CheckFileWorker::ThreadProc(void* argument)
{
    auto& worker = *static_cast<CheckFileWorker*>(argument);
    const CheckOutcome outcome = framework::Guarded(CheckOutcome::DownloadFailed, [&] { return worker.Run(); });
    PostMessageA(worker.m_notifyWindow, worker.m_notifyMessage, static_cast<WPARAM>(outcome), worker.m_run);
    return 0;
}

CheckOutcome CheckFileWorker::Run()
{
    // A file deleted since the last run must not pass on the sums of that run.
    m_expected.clear();
    m_computed.clear();

    if (DownloadUrlToFile(m_listFile, m_listAddress, m_agent) != kDownloaded)
        return CheckOutcome::DownloadFailed;
    const std::optional<std::string> list = ReadWholeFile(m_listFile, kMaxListBytes);
    if (!list)
        return CheckOutcome::DownloadFailed;
    m_expected = ParseCheckList(*list);

    for (const auto& [path, expected] : m_expected)
    {
        if (m_stop)
            break;
        // A path that leads out of the home folder is never opened, and so fails.
        if (!IsInsideFolder(m_baseFolder, path))
            continue;
        const CString file = m_baseFolder + path;
        const std::optional<CFileStatus> status = CFile::GetStatus(file);
        if (status && !status->IsFolder())
            m_computed.emplace(path, Md5Of(file));
    }
    return m_expected.empty() ? CheckOutcome::NothingToCompare : CheckOutcome::Compared;
}

CString CheckFileWorker::SumOf(const CString& relative) const
{
    return Md5Of(WithSeparator(m_baseFolder) + relative);
}
