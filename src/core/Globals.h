#pragma once

#include "framework/String.h"

#include <windows.h>

/// The host's folders. Both end with their separator, so file names are appended directly.
extern CString g_homePath;
extern CString g_userPath;
/// The host's own settings file.
extern CString g_hostIniPath;
/// The notepad's folder, without a closing separator. Empty when the user folder is unknown or too long to have one.
extern CString g_notesRoot;
extern HWND g_mainFrame;

/// Sets the four paths, and creates the notepad's folder when it is missing.
void SetHostPaths(const char* homePath, const char* userPath, const char* hostIni);
void SetMainFrame(HWND mainFrame);

/// The file that holds a section for each unit.
CString UserToolIniPath();
/// The file that holds the settings of the popups and of the point-and-figure chart.
CString UserIniPath();
