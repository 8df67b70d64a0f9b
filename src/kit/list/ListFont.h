#pragma once

#include "framework/Gdi.h"
#include "framework/String.h"

/// The typeface of the extended list, on the screen and on paper.
inline CFont MakeListFont(int height, LOGFONTA description = {.lfCharSet = DEFAULT_CHARSET})
{
    description.lfHeight = height;
    description.lfWeight = FW_NORMAL;
    CString("宋体").CopyToField(description.lfFaceName);
    CFont font;
    font.CreateFontIndirect(description);
    return font;
}
