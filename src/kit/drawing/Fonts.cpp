/*
 * Creates the fonts of the user interface, choosing character set and smoothing from the face name
 * and from whether ClearType is on.
 */
#include "drawing/Fonts.h"

#include "DisplayScale.h"
#include "framework/String.h"

bool IsClearTypeOn()
{
    UINT type = 0;
    // A failed query counts as ClearType being off.
    return SystemParametersInfoA(SPI_GETFONTSMOOTHINGTYPE, 0, &type, 0) && type == FE_FONTSMOOTHINGCLEARTYPE;
}

void CreateAppFont(CFont* font, const char* face, int height, int weight, bool italic)
{
    CreateAppFontEx(font, face, height, weight, italic, false);
}

void CreateAppFontEx(CFont* font, const char* face, int height, int weight, bool italic, bool underline)
{
    if (!font)
        return;

    const CString name = face;
    const bool hintedForClearType = name == kUiFontFace || name.StartsWith("方正兰亭");
    LOGFONTA description{.lfHeight = height, .lfWeight = weight, .lfItalic = italic, .lfUnderline = underline};
    description.lfCharSet = hintedForClearType || name.CompareNoCase("System") == 0 ? ANSI_CHARSET : DEFAULT_CHARSET;
    description.lfQuality = ANTIALIASED_QUALITY;
    // These faces follow the system setting under ClearType and are drawn without smoothing
    // otherwise. Other faces keep the antialiasing set above.
    if (hintedForClearType)
        description.lfQuality = IsClearTypeOn() ? DEFAULT_QUALITY : NONANTIALIASED_QUALITY;
    name.CopyToField(description.lfFaceName);
    font->CreateFontIndirect(description);
}

CFont CreateUiFont(int dpi, int weight)
{
    CFont font;
    // The height is negative, which asks GDI for a character height instead of a cell height.
    CreateAppFont(&font, kUiFontFace, ScaleByDpi(kDesignDpi, dpi, kUiFontHeight), weight, false);
    return font;
}
