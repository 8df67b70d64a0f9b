#pragma once

#include "filecheck/CheckList.h"
#include "framework/Handle.h"

#include <windows.h>

#include <memory>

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
/// A run's thread works on a copy of the texts and on maps of its own, which it shares with the worker; it holds the
/// library loaded while it runs. The GUI thread reads the maps only after the run's message, which the thread posts
/// after its last change to them; it never waits for the thread to end. `Stop` does not wait for a server: a run that
/// is given up posts nothing, and a thread that the network still holds ends by itself when its call returns.
class CheckFileWorker
{
public:
    CheckFileWorker();
    CheckFileWorker(const CheckFileWorker&) = delete;
    CheckFileWorker& operator=(const CheckFileWorker&) = delete;
    /// Stops the thread.
    ~CheckFileWorker();

    void SetNotify(HWND window, UINT message);

    /// On the GUI thread, before Start: reads the configuration and builds the list's address. False when the host's
    /// protected settings cannot be read; the address then stays as it was.
    bool Prepare();
    /// Stops an earlier thread, then starts one. False when no thread could be started.
    bool Start();
    /// Gives the running thread up: it posts nothing more, and stops at its next piece of the download or its next file
    /// to hash. Waits a moment for it to end, never for the network.
    void Stop();

    /// The number of the last run started, which its notice carries in lParam.
    LPARAM CurrentRun() const { return m_run; }
    /// True for the notice of the last run, whose maps may then be read. The notice of an earlier run may still be
    /// queued after another has started, and must not be read while that one fills the maps.
    bool TakeNotice(LPARAM run);

    const FileSums& Expected() const;
    const FileSums& Computed() const;

    /// The MD5 of a file of the base folder, as 32 hexadecimal characters; empty when it cannot be read.
    CString SumOf(const CString& relative) const;

private:
    struct Run;
    struct ThreadStart;
    /// Takes a `ThreadStart` from the heap, and deletes it.
    static DWORD WINAPI ThreadProc(void* start);

    HWND m_notifyWindow = nullptr;
    UINT m_notifyMessage = 0;
    CString m_agent;
    CString m_listAddress;
    CString m_listFile;
    KernelHandle m_thread;
    CString m_baseFolder;
    std::shared_ptr<Run> m_current; ///< The last run started.
    LPARAM m_run = 0;
};
