#pragma once

#include "framework/File.h"
#include "framework/String.h"

#include <mutex>

/// The assistant's daily log: one line a step of each exchange, stamped with the local time.
///
/// It stays closed, dropping every entry, until `StartVopLog` opens it. Entries come from the GUI thread and from the
/// thread on which the host delivers replies; each is written whole and flushed under the log's own lock.
class VopLogFile
{
public:
    VopLogFile();
    VopLogFile(const VopLogFile&) = delete;
    VopLogFile& operator=(const VopLogFile&) = delete;
    /// Writes the closing entry when the file is open.
    ~VopLogFile();

    void SetFolder(const char* folder);
    void SetFileName(const char* name);

    /// Opens the file for appending, creating it when missing; a file already open stays the one written to. A
    /// failure leaves the log closed and silent.
    void Open();

    /// "[%Y-%m-%d,%H:%M:%S]", a tab, the text cut to kMaxEntryLength characters, and a line feed.
    void Write(const char* format, ...) QVN_PRINTF(2, 3);

    static constexpr int kMaxEntryLength = 1023;

private:
    void Rebuild();

    CString m_folder = "VopLog";
    CString m_fileName = "defult.log";
    CString m_path;
    CFile m_file;
    std::mutex m_lock;
};

extern VopLogFile g_vopLog;

/// Opens "VopLog_yyyymmdd.log" in the folder and writes the first entry.
void StartVopLog(const char* folder);
