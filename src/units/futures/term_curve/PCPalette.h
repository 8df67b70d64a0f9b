#pragma once

#include "term_curve/CurveDates.h"

/// The colours of the term-curve unit. They start as the light ones on white.
struct PCPalette
{
    static constexpr std::array<COLORREF, kCurveCount> kCurves{RGB(255, 0, 0),     RGB(0, 128, 0),   RGB(0, 0, 255),
                                                               RGB(255, 128, 0),   RGB(255, 0, 255), RGB(0, 255, 255),
                                                               RGB(128, 128, 255), RGB(255, 0, 128)};

    COLORREF background = RGB(255, 255, 255);
    COLORREF text = RGB(0, 0, 0);
    COLORREF grid = RGB(0, 0, 0);
    COLORREF accent = RGB(0, 170, 200); ///< the variety under the pointer
    COLORREF tip = RGB(0, 170, 200);

    static constexpr PCPalette OfScheme(bool dark, COLORREF background)
    {
        if (!dark)
            return {background};
        return {background, RGB(255, 255, 255), RGB(80, 80, 80), RGB(0, 130, 180), RGB(45, 48, 54)};
    }

    /// White on black or black on white, whatever the scheme.
    constexpr void UseDefaults(bool dark)
    {
        background = dark ? RGB(0, 0, 0) : RGB(255, 255, 255);
        text = dark ? RGB(255, 255, 255) : RGB(0, 0, 0);
        accent = RGB(192, 192, 192);
    }
};
