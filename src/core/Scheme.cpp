#include "Scheme.h"

#include <cstring>

CMyEnv g_scheme;

CMyEnv::CMyEnv()
{
    colors[kSchemeText] = RGB(220, 220, 220);
    colors[kSchemeLines] = RGB(255, 255, 255);
    colors[kSchemeRise] = RGB(255, 50, 50);
    colors[kSchemeFallMarks] = RGB(0, 255, 255);
    colors[kSchemeFall] = RGB(50, 255, 50);
    colors[8] = RGB(255, 255, 255);
    colors[10] = RGB(255, 255, 0);
}

void CMyEnv::Assign(const COLORREF* hostColors, const SchemeFont* hostFonts)
{
    // The host may keep its blocks inside a packed record, so they are copied as bytes.
    if (hostColors)
        std::memcpy(colors.data(), static_cast<const void*>(hostColors), sizeof colors);
    if (hostFonts)
        std::memcpy(fonts.data(), hostFonts, sizeof fonts);
    for (SchemeFont& font : fonts)
        CString::FromField(font.face).CopyToField(font.face);
}
