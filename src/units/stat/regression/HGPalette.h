#pragma once

#include <windows.h>

struct HGPalette
{
    static constexpr COLORREF kLegend = 0x4080FF;
    static constexpr COLORREF kExcluded = 0x808080;
    /// By `HGPeriod`.
    static constexpr COLORREF kPeriod[] = {0x4000FF, 0xFF8000};
    /// By `HGAxis`: X shares its colour with period A, and Y with period B.
    static constexpr COLORREF kAxis[] = {kPeriod[1], kPeriod[0]};

    COLORREF back = 0xFFFFFF;
    COLORREF text = 0x000000;
    COLORREF rule = 0x282828; ///< under the toolbar
    COLORREF grid = 0xA8A8A8;

    static constexpr HGPalette OfScheme(bool dark, COLORREF background)
    {
        return dark ? HGPalette{background, 0xFFFFFF, 0x505050, 0x505050} : HGPalette{background};
    }

    static constexpr HGPalette Fixed(bool dark)
    {
        return dark ? HGPalette{0x000000, 0xFFFFFF, 0x404040} : HGPalette{.rule = 0x404040};
    }
};
