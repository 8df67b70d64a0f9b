#include "assistant/VopLog.h"

#include "Utilities.h"

#include <windows.h>

VopLogFile g_vopLog;

VopLogFile::VopLogFile()
{
    Rebuild();
}

VopLogFile::~VopLogFile()
{
    Write("Vop日志退出。");
}

void VopLogFile::SetFolder(const char* folder)
{
    const std::lock_guard guard(m_lock);
    m_folder = folder;
    Rebuild();
}

void VopLogFile::SetFileName(const char* name)
{
    const std::lock_guard guard(m_lock);
    m_fileName = name;
    Rebuild();
}

void VopLogFile::Rebuild()
{
    m_path = WithSeparator(m_folder) + m_fileName;
}

void VopLogFile::Open()
{
    const std::lock_guard guard(m_lock);
    if (!m_file.IsOpen())
        m_file.Open(m_path, CFile::Mode::Append);
}

void VopLogFile::Write(const char* format, ...)
{
    const std::lock_guard guard(m_lock);
    if (!m_file.IsOpen())
        return;

    CString text;
    va_list arguments;
    va_start(arguments, format);
    text.FormatV(format, arguments);
    va_end(arguments);

    SYSTEMTIME now{};
    GetLocalTime(&now);
    CString entry = FormatText("[%04u-%02u-%02u,%02u:%02u:%02u]\t", now.wYear, now.wMonth, now.wDay, now.wHour,
                               now.wMinute, now.wSecond);
    entry += CString(gbk::Prefix(text.View(), kMaxEntryLength));
    entry += '\n';
    m_file.Write(entry.View());
    m_file.Flush();
}

void StartVopLog(const char* folder)
{
    g_vopLog.SetFolder(folder);
    g_vopLog.SetFileName(FormatText("VopLog_%d.log", GetTodayYmd()));
    g_vopLog.Open();
    g_vopLog.Write("Vop日志初始化成功。");
}
