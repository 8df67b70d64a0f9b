#pragma once

#include "framework/String.h"
#include "qvnrun/Exports.h"

#include <array>

/// The host's colour and font scheme. It starts as a dark one.
class CMyEnv
{
public:
    CMyEnv();

    /// Takes the host's two blocks; a null one is left as it is.
    void Assign(const COLORREF* colors, const SchemeFont* fonts);

    /// Decides between the dark and the light look.
    COLORREF Background() const { return m_colors[0]; }
    /// The font of the charts and of the option views. Its face is always terminated.
    const SchemeFont& ChartFont() const { return m_fonts[1]; }

    std::array<SchemeFont, kSchemeFontCount> m_fonts{{{"System", 12}, {"Fixedsys", 12}}};
    std::array<COLORREF, kSchemeColorCount> m_colors{};
    CString m_text;
};

extern CMyEnv g_scheme;
