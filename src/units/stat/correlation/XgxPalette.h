/*
 * Defines the coefficient tiers and the light and dark colours of the grid. GetCellColor and the
 * legend both use kXgxTiers, so cells and legend share one set of tiers.
 */
#pragma once

#include <windows.h>

#include <array>

/// The coefficients whose absolute value reaches `from`.
struct XgxTier
{
    double from;
    const char* label;
};
// Must start at 0 and rise, because GetCellColor searches down from the top. The labels are
// separate text and have to be changed along with the limits.
inline constexpr std::array<XgxTier, 4> kXgxTiers{
    {{0.0, "0.00 - 0.29"}, {0.3, "0.30 - 0.59"}, {0.6, "0.60 - 0.79"}, {0.8, "0.80 - 1.00"}}};

struct XgxPalette
{
    bool dark;
    COLORREF back;
    COLORREF text;
    COLORREF dim;
    std::array<COLORREF, kXgxTiers.size()> tiers;
    COLORREF selected;
    COLORREF header;

    // The caller removes the sign first, as a negative value would end in tier 0. For 0.45 the
    // search passes 0.8 and 0.6 and stops at 0.3, tier 1.
    constexpr COLORREF GetCellColor(float absoluteValue) const
    {
        std::size_t tier = kXgxTiers.size() - 1;
        while (tier > 0 && absoluteValue < kXgxTiers[tier].from)
            --tier;
        return tiers[tier];
    }
};

// COLORREF holds blue, green, red from high to low byte, so 0xF8EED9 is red D9, green EE, blue F8.
inline constexpr XgxPalette kLightXgxPalette{.dark = false,
                                             .back = 0xFFFFFF,
                                             .text = 0x000000,
                                             .dim = 0xC0C0C0,
                                             .tiers = {0xF8EED9, 0xF5E5C4, 0xF3D9A9, 0xF2C98F},
                                             .selected = 0x80FFFF,
                                             .header = 0xDCDCDC};

inline constexpr XgxPalette kDarkXgxPalette{.dark = true,
                                            .back = 0x000000,
                                            .text = 0xFFFFFF,
                                            .dim = 0x5B5757,
                                            .tiers = {0x8C8C00, 0x827300, 0x505000, 0x413800},
                                            .selected = 0x408080,
                                            .header = 0x36302D};
