/*
 * Holds the colours that the painter reads, as a plain value that can be built at compile time.
 * OfScheme replaces the whole set, while UseDefaults overwrites part of the set already there, so
 * the result of the second depends on what came before.
 */
#pragma once

#include "seasonal/SeasonStudy.h"

/// The colours of the seasonal unit. They start as the light ones on white.
struct SCPalette
{
    static constexpr COLORREF kRise = RGB(255, 0, 0);
    static constexpr COLORREF kFall = RGB(0, 255, 0);
    static constexpr COLORREF kFlagText = RGB(255, 255, 255);
    /// By year offset, and by the curves of the comparison chart.
    static constexpr std::array<COLORREF, SCSettings::kMaxYears> kSeries{
        RGB(250, 65, 65),  RGB(128, 0, 128),  RGB(0, 121, 213), RGB(0, 128, 0), RGB(199, 99, 199),
        RGB(61, 193, 212), RGB(246, 135, 23), RGB(255, 0, 0),   RGB(0, 0, 255), RGB(150, 120, 60)};

    COLORREF background = RGB(255, 255, 255);
    COLORREF text = RGB(0, 0, 0);
    COLORREF lines = RGB(0, 0, 0);
    COLORREF labelFill = RGB(192, 192, 192);
    COLORREF titleFill = RGB(192, 192, 192);
    COLORREF tipFill = RGB(250, 250, 150);
    COLORREF selectedYear = RGB(0, 0, 255);
    COLORREF columnFill = RGB(220, 220, 220);
    COLORREF amplitude = RGB(0, 0, 255);
    // Ordered from the deepest fall to the strongest rise. The legend splits the levels in the
    // middle, so the greens have to fill the first half and the reds the second.
    std::array<COLORREF, kHeatLevels> heat{RGB(111, 200, 116), RGB(147, 213, 150), RGB(199, 237, 199),
                                           RGB(255, 195, 196), RGB(255, 165, 166), RGB(255, 127, 128)};

    static constexpr SCPalette OfScheme(bool dark, COLORREF background)
    {
        // Only the first member is given; the others keep the initializers above, which are the
        // light colours.
        if (!dark)
            return {background};
        // Designated initializers must follow the order of declaration, so moving a field means
        // moving its line here too.
        return {.background = background,
                .text = RGB(255, 255, 255),
                .lines = RGB(80, 80, 80),
                .labelFill = RGB(5, 150, 180),
                .titleFill = RGB(40, 40, 40),
                .tipFill = RGB(45, 48, 54),
                .selectedYear = RGB(220, 150, 50),
                .columnFill = RGB(20, 30, 40),
                .amplitude = RGB(0, 121, 213),
                .heat = {RGB(18, 128, 60), RGB(13, 94, 44), RGB(9, 65, 31), RGB(92, 14, 18), RGB(124, 19, 14),
                         RGB(174, 27, 34)}};
    }

    /// White on black or black on white, whatever the scheme; bars and cells get their light colours.
    constexpr void UseDefaults(bool dark)
    {
        const SCPalette light;
        const SCPalette plain = dark ? OfScheme(true, RGB(0, 0, 0)) : light;
        // Lines, tip, selected year and column fill are not touched and stay as the last scheme
        // set them.
        background = plain.background;
        text = plain.text;
        labelFill = plain.labelFill;
        titleFill = plain.titleFill;
        // These two come from the light set even when `dark` is true.
        amplitude = light.amplitude;
        heat = light.heat;
    }
};
