#pragma once

#include "filecheck/CheckList.h"

#include <windows.h>

#include <atomic>

/// How a run ended, as the worker posts it in wParam; lParam is the run's number.
enum class CheckOutcome : WPARAM
{
    DownloadFailed = 0,
    Compared = 1,
    NothingToCompare = 2,
};

/// The file check's run: fetches the list of expected sums and hashes every listed file of the home folder, on a
/// thread of its own.
///
/// The thread owns the texts and maps from `Start` until it has posted its message, which is its last action; the
/// GUI thread reads them only after that message, and waits for the thread before it starts another.
class CheckFileWorker
{
public:
    CheckFileWorker();
    CheckFileWorker(const CheckFileWorker&) = delete;
    CheckFileWorker& operator=(const CheckFileWorker&) = delete;
    /// Waits for the thread.
    ~CheckFileWorker();

    void SetNotify(HWND window, UINT message);

    /// On the GUI thread, before Start: reads the configuration and builds the list's address. False when the host's
    /// protected settings cannot be read; the address then stays as it was.
    bool Prepare();
    /// Waits for an earlier thread, then starts one. False when no thread could be started.
    bool Start();
    /// Asks a running thread to skip the files still to hash, and waits for it.
    void Stop();

    /// The number of the last run started, which its notice carries in lParam.
    LPARAM CurrentRun() const { return m_run; }
    /// True for the notice of the last run, once its thread has ended. The notice of an earlier run may still be
    /// queued after another has started, and must not be read while that one fills the maps.
    bool TakeNotice(LPARAM run);

    const CString& ListAddress() const { return m_listAddress; }
    const FileSums& Expected() const { return m_expected; }
    const FileSums& Computed() const { return m_computed; }

    /// The MD5 of a file of the base folder, as 32 hexadecimal characters; empty when it cannot be read.
    CString SumOf(const CString& relative) const;

private:
    static DWORD WINAPI ThreadProc(void* worker);
    CheckOutcome Run();
    void Wait();

    HWND m_notifyWindow = nullptr;
    UINT m_notifyMessage = 0;
    CString m_agent;
    CString m_listAddress;
    CString m_listFile;
    HANDLE m_thread = nullptr;
    CString m_baseFolder;
    FileSums m_expected;
    FileSums m_computed;
    std::atomic<bool> m_stop = false;
    LPARAM m_run = 0; ///< Changed only while no thread runs.
};
