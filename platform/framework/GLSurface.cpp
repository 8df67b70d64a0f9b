#include "framework/GLSurface.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace
{
bool RunsUnderWine()
{
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

bool SetGLPixelFormat(HDC dc)
{
    PIXELFORMATDESCRIPTOR wanted{.nSize = sizeof wanted,
                                 .nVersion = 1,
                                 .dwFlags =
                                     PFD_DRAW_TO_WINDOW | PFD_SUPPORT_GDI | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER,
                                 .iPixelType = PFD_TYPE_RGBA,
                                 .cColorBits = 24,
                                 .cDepthBits = 32,
                                 .iLayerType = PFD_MAIN_PLANE};
    int format = ChoosePixelFormat(dc, &wanted);
    if (format == 0)
    {
        format = 1;
        if (!DescribePixelFormat(dc, format, sizeof wanted, &wanted))
            return false;
    }
    return SetPixelFormat(dc, format, &wanted);
}
} // namespace

CGLSurface::Scope::Scope(const CGLSurface& surface)
    : m_earlierDC(wglGetCurrentDC()), m_earlierContext(wglGetCurrentContext()),
      m_entered(surface.m_context && wglMakeCurrent(surface.m_dc, surface.m_context))
{
}

CGLSurface::Scope::~Scope()
{
    if (wglGetCurrentContext() != m_earlierContext)
        wglMakeCurrent(m_earlierDC, m_earlierContext);
}

bool CGLSurface::Create(HWND view)
{
    Destroy();
    m_copiesFrames = RunsUnderWine();
    if (m_copiesFrames ? DrawOnHiddenWindow({1, 1}) : DrawOn(view))
        m_context.Attach(wglCreateContext(m_dc));
    if (!m_context)
    {
        ReleaseWindow();
        return false;
    }
    // Beyond it the driver clamps the viewport, or fails outright on a drawable that large.
    if (const Scope current(*this); current)
    {
        GLint largest[2] = {};
        glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
        m_maxFrame = {std::clamp(largest[0], 1, kMaxFrameSide), std::clamp(largest[1], 1, kMaxFrameSide)};
    }
    return true;
}

void CGLSurface::Destroy()
{
    // OpenGL may be gone by then; the context goes with the process.
    if (framework::IsUnloading())
        m_context.Detach();
    m_context.Close();
    ReleaseWindow();
}

bool CGLSurface::DrawOn(HWND window)
{
    m_dc = WindowDC(GetDC(window), {window});
    return m_dc && SetGLPixelFormat(m_dc);
}

bool CGLSurface::DrawOnHiddenWindow(CSize size)
{
    ReleaseWindow();
    m_size = size;
    const char* const windowClass = AfxRegisterWndClass(CS_OWNDC);
    return m_hiddenWindow.CreateEx(WS_EX_TOOLWINDOW, windowClass, nullptr, WS_POPUP, CRect({}, size), nullptr) &&
           DrawOn(m_hiddenWindow);
}

void CGLSurface::ReleaseWindow()
{
    m_dc.Close();
    m_hiddenWindow.DestroyWindow();
}

CSize CGLSurface::FrameSizeFor(CSize viewSize) const
{
    if (viewSize.cx <= m_maxFrame.cx && viewSize.cy <= m_maxFrame.cy)
        return viewSize;
    const double scale =
        std::min(static_cast<double>(m_maxFrame.cx) / viewSize.cx, static_cast<double>(m_maxFrame.cy) / viewSize.cy);
    const auto side = [scale](LONG length, LONG largest) {
        return std::clamp(static_cast<LONG>(std::lround(length * scale)), LONG{1}, largest);
    };
    return {side(viewSize.cx, m_maxFrame.cx), side(viewSize.cy, m_maxFrame.cy)};
}

CGLSurface::Viewport CGLSurface::Resize(CSize viewSize)
{
    m_viewSize = {std::max(viewSize.cx, LONG{1}), std::max(viewSize.cy, LONG{1})};
    const CSize frame = FrameSizeFor(m_viewSize);
    if (!m_copiesFrames)
        return {{0, m_viewSize.cy - frame.cy}, frame};

    // The buffers of a resized window follow only after a swap, and then late; a new one has them right at once.
    if (m_context && frame != m_size)
    {
        DrawOnHiddenWindow(frame);
        // A frame of the earlier size, which may have been far larger, is not kept.
        m_frame = std::vector<std::uint32_t>();
    }
    return {{}, frame};
}

void CGLSurface::Present(HDC viewDC)
{
    if (m_copiesFrames)
        CopyFrameTo(viewDC);
    else
        SwapBuffers(m_dc);
}

void CGLSurface::CopyFrameTo(HDC viewDC)
{
    // OpenGL's rows run upwards, like those of a bitmap with a positive height.
    const BITMAPINFO layout{{.biSize = sizeof(BITMAPINFOHEADER),
                             .biWidth = m_size.cx,
                             .biHeight = m_size.cy,
                             .biPlanes = 1,
                             .biBitCount = 32,
                             .biCompression = BI_RGB}};
    m_frame.resize(static_cast<std::size_t>(m_size.cx) * m_size.cy);
    glReadPixels(0, 0, m_size.cx, m_size.cy, GL_BGRA_EXT, GL_UNSIGNED_BYTE, m_frame.data());
    if (m_viewSize == m_size)
        SetDIBitsToDevice(viewDC, 0, 0, m_size.cx, m_size.cy, 0, 0, 0, m_size.cy, m_frame.data(), &layout,
                          DIB_RGB_COLORS);
    else
        StretchDIBits(viewDC, 0, 0, m_viewSize.cx, m_viewSize.cy, 0, 0, m_size.cx, m_size.cy, m_frame.data(), &layout,
                      DIB_RGB_COLORS, SRCCOPY);
}
