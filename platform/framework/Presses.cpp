#include "framework/Presses.h"

#include "framework/Wnd.h"

#include <utility>

namespace
{
/// The thread's last press of the left button on a bound window. The system makes a double click only of two clicks
/// on one window with none between them, so the last press is the one that a double click follows.
struct LastPress
{
    HWND window = nullptr;
    bool doubleClick = false;
    bool opened = false;
};

thread_local LastPress g_lastPress;
/// Presses and releases of the left button being handled, nested in modal loops.
thread_local int g_handling = 0;
/// While a double click is handed to its window again as the press that it stands for.
thread_local bool g_pressingAgain = false;

bool IsButtonMessage(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_LBUTTONUP;
}
} // namespace

void framework::PressOpens()
{
    if (g_handling > 0)
        g_lastPress.opened = true;
}

framework::PressScope::PressScope(HWND window, UINT message)
{
    if (!IsButtonMessage(message))
        return;
    // Only a press starts a double click; one that follows another is somebody's message of its own.
    if (message == WM_LBUTTONDBLCLK && g_lastPress.window == window && !g_lastPress.doubleClick && g_lastPress.opened)
    {
        m_swallows = true;
        g_lastPress = {};
        return;
    }
    // A double click that a window takes as a press comes back here as one, and is the same press.
    if (message == WM_LBUTTONDBLCLK || (message == WM_LBUTTONDOWN && !g_pressingAgain))
        g_lastPress = {window, message == WM_LBUTTONDBLCLK, false};
    m_counted = true;
    ++g_handling;
}

LRESULT framework::PressAgain(CWnd& window, UINT, WPARAM wParam, LPARAM lParam)
{
    const bool outer = std::exchange(g_pressingAgain, true);
    const LRESULT result = window.SendMessage(WM_LBUTTONDOWN, wParam, lParam);
    g_pressingAgain = outer;
    return result;
}

framework::PressScope::~PressScope()
{
    if (m_counted)
        --g_handling;
}
