#pragma once

#include "services/Library.h"
#include "services/Scheme.h"
#include "services/Services.h"

namespace qvnhost
{

/// What all of the host's windows share.
struct Terminal
{
    const Library& library;
    Services& services;
    bool dark;

    const Scheme& CurrentScheme() const { return dark ? DarkScheme() : LightScheme(); }
    COLORREF Color(SchemeColor index) const { return CurrentScheme().colors[index]; }
    int Scale(int size) const { return services.Scale(size); }

    /// Hands the current scheme to the library.
    void SendScheme() const { library.QVN_SetScheme(CurrentScheme().colors, CurrentScheme().fonts); }
};

/// The height of the host's ordinary text at 96 DPI.
inline constexpr int kTextHeight = 13;

} // namespace qvnhost
