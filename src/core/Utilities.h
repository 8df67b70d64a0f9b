#pragma once

#include "framework/String.h"

#include <windows.h>

/// The caption is "QvnW" unless `useCaption` is set and one is given. Answers the button that closed the box.
int QvnMessageBox(HWND owner, const char* text, UINT type = MB_OK, bool useCaption = false,
                  const char* caption = nullptr);
/// A box captioned "提示".
int ShowNotice(HWND owner, const char* text, UINT type = MB_OK | MB_ICONINFORMATION);

/// The folder with one separator at its end, so that a name can follow.
CString WithSeparator(const CString& folder);

/// Copies the non-empty files whose names do not start with a dot. Both folders end with a separator.
/// Answers the number of files it tried, failed ones included: never delete a source on the strength of it.
int CopyFolderFiles(const CString& source, const CString& destination);

bool IsIndexCode(const char* code, short market);

/// `separator` is one character. An empty text has no pieces.
void SplitString(const CString& text, CStringArray& out, const char* separator, bool skipEmpty);
/// Answers the index of the new element.
int StringArrayAdd(CStringArray& array, const char* text);

/// Padded with zeros for the widths 2 to 4.
CString FormatIntByWidth(int value, short width);
/// With 0 to 4 decimals.
CString FormatFloatByDecimals(double value, short decimals);

/// The local date as yyyymmdd; 0 when there is no local time.
int GetTodayYmd();
