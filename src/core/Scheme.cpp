#include "Scheme.h"

#include <cstring>

CMyEnv g_scheme;

CMyEnv::CMyEnv()
{
    m_colors[kSchemeText] = RGB(220, 220, 220);
    m_colors[kSchemeLines] = RGB(255, 255, 255);
    m_colors[kSchemeRise] = RGB(255, 50, 50);
    m_colors[kSchemeFallMarks] = RGB(0, 255, 255);
    m_colors[kSchemeFall] = RGB(50, 255, 50);
    m_colors[8] = RGB(255, 255, 255);
    m_colors[10] = RGB(255, 255, 0);
}

void CMyEnv::Assign(const COLORREF* colors, const SchemeFont* fonts)
{
    // The host may keep its blocks inside a packed record, so they are copied as bytes.
    if (colors)
        std::memcpy(m_colors.data(), static_cast<const void*>(colors), sizeof m_colors);
    if (fonts)
        std::memcpy(m_fonts.data(), fonts, sizeof m_fonts);
    for (SchemeFont& font : m_fonts)
        CString::FromField(font.face).CopyToField(font.face);
}
