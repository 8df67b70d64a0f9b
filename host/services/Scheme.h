/*
 * Holds colours and fonts as two fixed tables in the library's own types. Both schemes are
 * constants handed out by reference, and SchemeColor must keep the order of their initialisers.
 */
#pragma once

#include "qvnrun/Exports.h"

namespace qvnhost
{

/// The arguments of QVN_SetScheme.
struct Scheme
{
    COLORREF colors[kSchemeColorCount];
    SchemeFont fonts[kSchemeFontCount];
};

/// Indexes into Scheme::colors.
enum SchemeColor
{
    kColorBackground,
    kColorPanel,
    kColorText,
    kColorGrid,
    kColorDimText,
    kColorRise,
    kColorFall,
    kColorGain,
    kColorUnchanged,
    kColorTrendLine,
    kColorHighlight,
};

const Scheme& DarkScheme();
const Scheme& LightScheme();

} // namespace qvnhost
