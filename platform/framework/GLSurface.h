#pragma once

#include "framework/Wnd.h"

#include <cstdint>
#include <vector>

/// A double-buffered OpenGL context whose frames appear in a child window.
///
/// On Windows it draws straight to that window. Under Wine such a window stays black although every call succeeds, so
/// there it draws on a hidden top-level window and copies each frame across.
class CGLSurface
{
public:
    /// Makes the surface's context current, and gives the thread its earlier one back at the end of the scope: other
    /// views, and the host, have contexts of their own.
    class Scope
    {
    public:
        explicit Scope(const CGLSurface& surface);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

        /// False when there is no context to draw with.
        explicit operator bool() const { return m_entered; }

    private:
        HDC m_earlierDC;
        HGLRC m_earlierContext;
        bool m_entered;
    };

    CGLSurface() = default;
    ~CGLSurface() { Destroy(); }

    /// False when the machine has no OpenGL to offer.
    bool Create(HWND view);
    /// Also frees the context's display lists.
    void Destroy();

    /// Call it with the view's client size before a frame's `Scope` begins.
    void Resize(CSize size);
    /// Shows the finished frame, inside its `Scope`. `viewDC` is the view's paint context.
    void Present(HDC viewDC);

private:
    bool DrawOn(HWND window);
    bool DrawOnHiddenWindow(CSize size);
    void ReleaseWindow();
    void CopyFrameTo(HDC viewDC);

    HWND m_window = nullptr; ///< the view or the hidden window
    HDC m_dc = nullptr;
    HGLRC m_context = nullptr;

    bool m_copiesFrames = false;
    CWnd m_hiddenWindow;
    CSize m_size;
    std::vector<std::uint32_t> m_frame;
};
