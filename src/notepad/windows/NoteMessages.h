#pragma once

#include "framework/String.h"

#include <windows.h>

/// The refusals that both the notepad and its manager show.

inline constexpr UINT kWarningBox = MB_ICONWARNING | MB_OKCANCEL;

inline constexpr char kSpecialCharactersText[] = "标题有特殊字符,请重新命名!\r\n";

inline CString DuplicateTitleText(const CString& title)
{
    return FormatText("标题为 <%s> 的便笺已存在,请重新命名\r\n", title.GetString());
}
