#include "DisplayScale.h"

#include "HostBridge.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace
{
/// A DPI travels in 16 bits of WM_SCALE_CHANGED, so no real one is larger.
constexpr int kMaxDpi = 0xFFFF;

int g_scaleLevel = -1;
} // namespace

int MulDivRound(int a, int b, int c)
{
    if (c == 0)
        return 0;
    const std::int64_t product = std::int64_t{a} * b;
    const std::int64_t half = c / 2;
    return static_cast<int>(
        std::clamp<std::int64_t>((product < 0 ? product - half : product + half) / c, INT_MIN, INT_MAX));
}

int ScaleByDpi(int oldDpi, int newDpi, int value)
{
    return MulDivRound(value, newDpi != 0 ? newDpi : kDesignDpi, oldDpi != 0 ? oldDpi : kDesignDpi);
}

int GetDpiAwareLevel()
{
    if (g_scaleLevel < 0 && host::HasCommand())
        g_scaleLevel = std::max(host::AskScaleLevel(), kScaleLevelBase) - kScaleLevelBase;
    return g_scaleLevel;
}

int GetWindowDpi(HWND window)
{
    return GetDpiAwareLevel() < 1 ? kDesignDpi : std::clamp(host::AskWindowDpi(window), kDesignDpi, kMaxDpi);
}

int ScaleForWindow(HWND window, int value)
{
    const int dpi = GetWindowDpi(window);
    if (dpi <= kDesignDpi)
        return value;
    // A size grows with the DPI and keeps its sign; an answer that does neither (0 would divide a list box by zero)
    // is the host's mistake, and the library scales by itself.
    const int scaled = host::AskScaledValue(window, value);
    const int largest = MulDivRound(value, kMaxDpi, kDesignDpi);
    const bool believable = value < 0 ? scaled <= value && scaled >= largest : scaled >= value && scaled <= largest;
    return believable ? scaled : MulDivRound(value, dpi, kDesignDpi);
}
