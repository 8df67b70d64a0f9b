#pragma once

#include <windows.h>

namespace qvnhost
{

/// A window of the host. A derived class calls Destroy in its destructor if it must see WM_DESTROY.
class Window
{
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Handle() const { return m_handle; }
    RECT ClientRect() const;
    void Repaint() const;

protected:
    Window() = default;
    virtual ~Window();

    /// Throws std::runtime_error on failure.
    void Create(const char* className, const char* title, DWORD style, HWND parent, const RECT& rect);
    void Destroy();

    /// The base passes everything to DefWindowProc.
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_handle = nullptr;
};

/// The desktop without its task bars.
RECT WorkArea();

/// A rectangle of that size in the middle of `around`.
RECT CenteredIn(const RECT& around, SIZE size);

/// Moves a top-level window to `rect`, shifted and cut as far as it takes to stay in the work area.
void PlaceOnScreen(HWND window, const RECT& rect);

inline SIZE SizeOf(const RECT& rect)
{
    return {rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace qvnhost
