/*
 * Holds the colours of a volatility unit: fixed ones for the curves, the price and the bars, and
 * members for the background, text and lines, which two factories fill for a light or a dark look.
 * A colour that a factory does not name keeps its member default.
 */
#pragma once

#include <windows.h>

struct HVPalette
{
    // COLORREF keeps blue in the high byte and red in the low one, so 0x4141FA is a red.
    static constexpr COLORREF kCurve[] = {0x4141FA, 0x800080, 0xD57900, 0x008000};
    static constexpr COLORREF kPrice = 0xC763C7;
    static constexpr COLORREF kBoxFrame = 0xD4C13D; ///< of the selected window's box
    static constexpr COLORREF kBar = 0x1787F6;

    COLORREF back = 0xFFFFFF;
    COLORREF box = 0x4E4E4E; ///< the window selectors of the frequency chart
    COLORREF text = 0x000000;
    COLORREF grid = 0xC0C0C0;
    COLORREF header = 0xC0C0C0;
    COLORREF cross = 0xC0C0C0;

    static constexpr HVPalette OfScheme(bool dark, COLORREF background)
    {
        if (!dark)
            return {.back = background, .box = 0xC9C5C3};
        return {.back = background, .text = 0xFFFFFF, .grid = 0x4E4E4E, .header = 0x282828, .cross = 0xB49605};
    }

    static constexpr HVPalette Fixed(bool dark)
    {
        if (!dark)
            return {.box = 0x000000};
        return {.back = 0x000000, .box = 0xFFFFFF, .text = 0xFFFFFF, .header = 0x282828, .cross = 0xB49605};
    }
};
