#pragma once

#include <windows.h>

/// The colours of the toolbar controls and of the panel titles.
struct UCPalette
{
    COLORREF back;
    COLORREF checkBoxBack;
    COLORREF text;
    COLORREF border;
    COLORREF accent; ///< behind what is hovered, checked or selected
    COLORREF textOnAccent;
    COLORREF separator;
    COLORREF disabledBack;
    COLORREF disabledText;
};

inline constexpr UCPalette kLightUCPalette{.back = RGB(255, 255, 255),
                                           .checkBoxBack = RGB(255, 255, 255),
                                           .text = RGB(0, 0, 0),
                                           .border = RGB(195, 197, 201),
                                           .accent = RGB(0, 170, 200),
                                           .textOnAccent = RGB(255, 255, 255),
                                           .separator = RGB(195, 197, 201),
                                           .disabledBack = RGB(240, 240, 240),
                                           .disabledText = RGB(200, 200, 200)};

inline constexpr UCPalette kDarkUCPalette{.back = RGB(78, 78, 78),
                                          .checkBoxBack = RGB(20, 20, 18),
                                          .text = RGB(255, 255, 255),
                                          .border = RGB(78, 78, 78),
                                          .accent = RGB(0, 130, 180),
                                          .textOnAccent = RGB(255, 255, 255),
                                          .separator = RGB(25, 25, 25),
                                          .disabledBack = RGB(55, 55, 55),
                                          .disabledText = RGB(82, 82, 82)};
