#pragma once

#include "framework/String.h"
#include "qvnrun/Exports.h"

#include <array>

/// The slots of the host's colour block that the library reads; it keeps the others as they come.
enum SchemeColor : std::size_t
{
    kSchemeBackground = 0,
    kSchemeText = 2,
    /// Grids, frames, separators and boxes.
    kSchemeLines = 3,
    /// Rising prices; red by default.
    kSchemeRise = 5,
    /// The marks of falling columns; cyan by default.
    kSchemeFallMarks = 6,
    /// Falling prices; green by default.
    kSchemeFall = 7,
    kSchemeTrendLines = 9,
};

/// The host's colour and font scheme. It starts as a dark one.
class CMyEnv
{
public:
    CMyEnv();

    /// Takes the host's two blocks; a null one is left as it is.
    void Assign(const COLORREF* hostColors, const SchemeFont* hostFonts);

    /// Decides between the dark and the light look.
    COLORREF Background() const { return colors[kSchemeBackground]; }
    COLORREF Color(SchemeColor slot) const { return colors[slot]; }
    /// The font of the charts and of the option views. Its face is always terminated.
    const SchemeFont& ChartFont() const { return fonts[1]; }

    std::array<SchemeFont, kSchemeFontCount> fonts{{{"System", 12}, {"Fixedsys", 12}}};
    std::array<COLORREF, kSchemeColorCount> colors{};
    CString text;
};

extern CMyEnv g_scheme;
