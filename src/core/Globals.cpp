/*
 * Keeps the host's paths and main window for the whole library. SetHostPaths must run before the
 * two INI path functions are of use, since until then they give a bare file name.
 */
#include "Globals.h"

#include "framework/File.h"
#include "framework/Module.h"

CString g_homePath;
CString g_userPath;
CString g_hostIniPath;
CString g_notesRoot;
HWND g_mainFrame = nullptr;

void SetHostPaths(const char* homePath, const char* userPath, const char* hostIni)
{
    g_homePath = homePath;
    g_userPath = userPath;
    g_hostIniPath = hostIni;

    g_notesRoot = g_userPath + "\\note";
    // MAX_PATH includes the closing NUL, so a length equal to it is already too long.
    if (g_userPath.IsEmpty() || g_notesRoot.GetLength() >= MAX_PATH)
        g_notesRoot.Empty();
    else if (!CFile::GetStatus(g_notesRoot))
        CreateDirectoryA(g_notesRoot, nullptr);
}

void SetMainFrame(HWND mainFrame)
{
    g_mainFrame = mainFrame;
    framework::SetMainWindow(mainFrame);
}

CString UserToolIniPath()
{
    return g_userPath + "user_tool.ini";
}

CString UserIniPath()
{
    return g_userPath + "user.ini";
}
