#pragma once

#include <windows.h>

/// The DPI at which all sizes are designed.
inline constexpr int kDesignDpi = 96;

/// a * b / c, rounded half away from zero; 0 when c is 0.
int MulDivRound(int a, int b, int c);
/// A size at `oldDpi` brought to `newDpi`. A DPI of 0 counts as 96.
int ScaleByDpi(int oldDpi, int newDpi, int value);

/// The host's scale level: 0 with scaling off, -1 while there is no host to ask. The host is asked once.
int GetDpiAwareLevel();
/// Never below 96.
int GetWindowDpi(HWND window);
/// A design size as the host scales it for `window`.
int ScaleForWindow(HWND window, int value);

/// The wParam of WM_SCALE_CHANGED.
struct ScaleChange
{
    int oldDpi;
    int newDpi;

    static constexpr ScaleChange FromWParam(WPARAM packed) { return {HIWORD(packed), LOWORD(packed)}; }
    constexpr WPARAM ToWParam() const { return MAKEWPARAM(newDpi, oldDpi); }
};
