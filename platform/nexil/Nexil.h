/// Nexil64.dll, a stand-in for the terminal's helper library. Texts are GBK and are walked by character; a null text
/// counts as the empty one. Blanks are spaces, tabs and line breaks.
///
/// The library calls these on the host's GUI thread, but GetFileMD5Str also on the file check's own thread.
#pragma once

#include "framework/String.h"

#include <windows.h>

/// An open settings file.
struct QvnIni;

/// The room that GetFileMD5Str needs.
inline constexpr int kMd5TextSize = 33;

extern "C"
{
    /// Non-zero when the text can name one file or folder. Refused: the empty text, more than 255 characters,
    /// separators, illegal, control and broken characters, outer blanks, a trailing dot, and device names.
    int IsValidFileName(const char* name);

    /// Both remove the blanks at the ends.
    void AllTrim(char* text);
    void TrimString(CString* text);

    /// Copies field number `field`, counted from 1, or else the empty text. `output` must have room for all of
    /// `source`.
    void ParseMessageStr(const char* source, char* output, char separator, int field);

    /// Limits a date picker to the days for which there can be market data: 1980 to 2099.
    void RejustDateCtrlRange(HWND dateControl);

    /// Null when the file cannot be read. It is a plain INI file here, so the pass phrase is not needed.
    QvnIni* OpenQvnIni(const char* path, const char* passPhrase);

    /// Writes the key's text or the default, cut to fit and terminated, and answers its length.
    int GetQVNProfileString(const char* section, const char* key, const char* defaultText, char* output, int outputSize,
                            QvnIni* ini);

    void CloseQvnIni(QvnIni* ini);

    /// Writes 32 lower-case hexadecimal digits and a NUL; for a file that cannot be read, the empty text, and answers
    /// 0.
    int GetFileMD5Str(CString path, char* output);
}
