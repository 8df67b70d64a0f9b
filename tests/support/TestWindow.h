/// Plain windows to put the things under test in.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

namespace test
{

struct WindowMessage
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

/// Returns once the window manager has answered all that was asked of it before: the focus it hands over after a
/// window has opened or closed, a place or size it confirms. It answers in order, so a window that it is then asked to
/// take over shows on the screen only after those answers.
void AwaitWindowManager();

/// A visible grey window that notes the WM_COMMAND and WM_USER-and-above messages it gets.
class TestWindow
{
public:
    /// A top-level window with a client area of this size, in front and with the focus, with the cursor moved away from
    /// it.
    explicit TestWindow(int width = 800, int height = 600);

    /// A child window.
    TestWindow(HWND parent, const RECT& rect);

    ~TestWindow();

    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    /// Null once the window is destroyed.
    HWND Handle() const { return m_window; }
    operator HWND() const { return m_window; }

    /// Sets the size of the client area, and pumps.
    void Resize(int width, int height);

    /// Sees every message first. With a result, the message is handled.
    std::function<std::optional<LRESULT>(UINT message, WPARAM wParam, LPARAM lParam)> onMessage;

    std::vector<WindowMessage> received;

private:
    void Create(HWND parent, DWORD style, const RECT& rect);
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
};

} // namespace test
