#include "support/TestWindow.h"

#include "support/Input.h"
#include "support/Pixels.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

namespace test
{
namespace
{

constexpr char kClassName[] = "QvnTestWindow";
constexpr char kProbeClassName[] = "QvnWindowManagerProbe";
constexpr POINT kTopLevelOrigin = {40, 40};
constexpr SIZE kProbeSize = {80, 60};

} // namespace

void AwaitWindowManager()
{
    static const ATOM probeClass = [] {
        const WNDCLASSA windowClass{.lpfnWndProc = DefWindowProcA,
                                    .hInstance = GetModuleHandleA(nullptr),
                                    .hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                                    .lpszClassName = kProbeClassName};
        return RegisterClassA(&windowClass);
    }();
    // A captioned window is the window manager's to take over. Disabled, it cannot take the focus; white, it shows
    // against the empty screen; in the bottom left corner, it covers no test's windows.
    const HWND probe = CreateWindowExA(0, MAKEINTATOM(probeClass), "", WS_OVERLAPPED | WS_CAPTION | WS_DISABLED, 0,
                                       GetSystemMetrics(SM_CYSCREEN) - 2 * kProbeSize.cy, kProbeSize.cx, kProbeSize.cy,
                                       nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(probe, SW_SHOWNOACTIVATE);
    EXPECT_TRUE(PumpUntil([probe] { return CaptureScreen(probe) == Capture(probe); }))
        << "The window manager does not show a new window";
    DestroyWindow(probe);
    Pump();
}

TestWindow::TestWindow(int width, int height)
{
    real::MoveAway();
    // Without a frame, the window manager keeps its place and size; it still hands it the focus, and late.
    Create(nullptr, WS_POPUP,
           {kTopLevelOrigin.x, kTopLevelOrigin.y, kTopLevelOrigin.x + width, kTopLevelOrigin.y + height});
    SetForegroundWindow(m_window);
    // Until the window manager has handed it the focus, the window might lose it to the next window that opens.
    AwaitWindowManager();
}

TestWindow::TestWindow(HWND parent, const RECT& rect)
{
    Create(parent, WS_CHILD | WS_CLIPSIBLINGS, rect);
}

TestWindow::~TestWindow()
{
    if (m_window)
        DestroyWindow(m_window);
}

void TestWindow::Resize(int width, int height)
{
    SetWindowPos(m_window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
}

void TestWindow::Create(HWND parent, DWORD style, const RECT& rect)
{
    const WNDCLASSA windowClass{.style = CS_DBLCLKS,
                                .lpfnWndProc = Procedure,
                                .hInstance = GetModuleHandleA(nullptr),
                                .hCursor = LoadCursor(nullptr, IDC_ARROW),
                                .hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)),
                                .lpszClassName = kClassName};
    RegisterClassA(&windowClass);
    m_window = CreateWindowA(kClassName, "", style | WS_CLIPCHILDREN, rect.left, rect.top, rect.right - rect.left,
                             rect.bottom - rect.top, parent, nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(m_window, SW_SHOW);
}

LRESULT CALLBACK TestWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA)))
    {
        if (message == WM_COMMAND || message >= WM_USER)
            self->received.push_back({message, wParam, lParam});
        if (message == WM_NCDESTROY)
            self->m_window = nullptr;
        if (const auto result = self->onMessage ? self->onMessage(message, wParam, lParam) : std::nullopt)
            return *result;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace test
