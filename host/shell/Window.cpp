#include "shell/Window.h"

#include "shell/Report.h"

#include <algorithm>
#include <stdexcept>

namespace qvnhost
{

Window::~Window()
{
    Destroy();
}

RECT Window::ClientRect() const
{
    RECT rect{};
    GetClientRect(m_handle, &rect);
    return rect;
}

void Window::Repaint() const
{
    if (m_handle)
        InvalidateRect(m_handle, nullptr, FALSE);
}

void Window::Create(const char* className, const char* title, DWORD style, HWND parent, const RECT& rect)
{
    const WNDCLASSA windowClass{.style = CS_HREDRAW | CS_VREDRAW,
                                .lpfnWndProc = Procedure,
                                .hInstance = GetModuleHandleA(nullptr),
                                .hIcon = LoadIcon(nullptr, IDI_APPLICATION),
                                .hCursor = LoadCursor(nullptr, IDC_ARROW),
                                .lpszClassName = className};
    RegisterClassA(&windowClass); // Fails, harmlessly, from the second window on.

    const SIZE size = SizeOf(rect);
    if (!CreateWindowA(className, title, style, rect.left, rect.top, size.cx, size.cy, parent, nullptr,
                       windowClass.hInstance, this))
        throw std::runtime_error(std::string("Cannot create the window ") + className);
}

void Window::Destroy()
{
    if (m_handle)
        DestroyWindow(m_handle);
}

LRESULT Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(m_handle, message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* window = reinterpret_cast<Window*>(GetWindowLongPtrA(handle, GWLP_USERDATA));
    if (message == WM_NCCREATE)
    {
        window = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        window->m_handle = handle;
        SetWindowLongPtrA(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    else if (window && message == WM_NCDESTROY)
    {
        window->m_handle = nullptr;
        window = nullptr;
    }
    if (!window)
        return DefWindowProcA(handle, message, wParam, lParam);

    try
    {
        return window->OnMessage(message, wParam, lParam);
    }
    catch (const std::exception& error)
    {
        ReportProblem(error.what());
        return 0;
    }
}

RECT WorkArea()
{
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

RECT CenteredIn(const RECT& around, SIZE size)
{
    const LONG left = (around.left + around.right - size.cx) / 2;
    const LONG top = (around.top + around.bottom - size.cy) / 2;
    return {left, top, left + size.cx, top + size.cy};
}

void PlaceOnScreen(HWND window, const RECT& rect)
{
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfoA(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcWork;
    const LONG width = std::min(SizeOf(rect).cx, SizeOf(area).cx);
    const LONG height = std::min(SizeOf(rect).cy, SizeOf(area).cy);
    MoveWindow(window, std::clamp(rect.left, area.left, area.right - width),
               std::clamp(rect.top, area.top, area.bottom - height), width, height, TRUE);
}

} // namespace qvnhost
