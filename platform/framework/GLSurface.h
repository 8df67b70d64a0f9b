#pragma once

#include "framework/Handle.h"
#include "framework/Wnd.h"

#include <cstdint>
#include <vector>

/// A double-buffered OpenGL context whose frames appear in a child window.
///
/// On Windows it draws straight to that window. Under Wine such a window stays black although every call succeeds, so
/// there it draws on a hidden top-level window and copies each frame across.
///
/// A frame has at most `kMaxFrameSide` pixels a side, and no more than the driver's viewport takes. A larger view gets
/// a frame of its shape at that size: the copy is stretched over the view, and a frame drawn straight to the window
/// fills its top left corner.
class CGLSurface
{
public:
    /// The largest screens fit whole. A drawable of that size takes 256 MB, and so does its copy.
    static constexpr int kMaxFrameSide = 8192;

    /// Where a frame goes in the drawable, as glViewport takes it: from the lower left corner.
    struct Viewport
    {
        CPoint origin;
        CSize size;
    };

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

    /// Call it with the view's client size before a frame's `Scope` begins, and draw the frame in what it answers.
    Viewport Resize(CSize viewSize);
    /// Shows the finished frame, inside its `Scope`. `viewDC` is the view's paint context.
    void Present(HDC viewDC);

private:
    bool DrawOn(HWND window);
    bool DrawOnHiddenWindow(CSize size);
    void ReleaseWindow();
    void CopyFrameTo(HDC viewDC);
    CSize FrameSizeFor(CSize viewSize) const;

    WindowDC m_dc; ///< of the view or of the hidden window
    GLContext m_context;

    CSize m_maxFrame{kMaxFrameSide, kMaxFrameSide};
    CSize m_viewSize;

    bool m_copiesFrames = false;
    CWnd m_hiddenWindow;
    CSize m_size; ///< of the hidden window
    std::vector<std::uint32_t> m_frame;
};
