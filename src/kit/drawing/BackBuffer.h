#pragma once

#include "drawing/MemDC.h"

#include <functional>

/// How a painter finds its context: filled with the background, and with this font, the null brush and transparent
/// text. Whatever the painter selects or clips is put back after it.
struct PaintStyle
{
    COLORREF background;
    HFONT font = nullptr;
};

/// Draws in client coordinates. Only what is visible is buffered, however far the drawing reaches.
using Painter = std::function<void(CDC&)>;

/// The whole WM_PAINT handler of a self-drawn window that keeps no picture.
void PaintBuffered(const CWnd& window, const PaintStyle& style, const Painter& draw);

/// Keeps a chart's still picture between paints, so that a pointer move costs only the overlay.
///
///     m_buffer.Paint(*this, {m_clrBack, m_font}, [&](CDC& dc) { DrawChart(dc); }, [&](CDC& dc) { DrawCursor(dc); });
///
/// When data, layout or colours change, call `Invalidate` here; when only the overlay does, invalidate the window.
class BackBuffer
{
public:
    /// Has the still picture drawn anew at the next paint. A change of the client size does so by itself.
    void Discard() { m_stale = true; }
    /// `Discard`, and asks for that paint.
    void Invalidate(CWnd& window);

    /// The whole WM_PAINT handler.
    void Paint(const CWnd& window, const PaintStyle& style, const Painter& still, const Painter& overlay = {});
    /// The same into the clip box of any context.
    void Paint(CDC& target, const CRect& client, const PaintStyle& style, const Painter& still,
               const Painter& overlay = {});

private:
    /// Makes the still picture current and large enough for `needed`. False when memory is short.
    bool UpdateStill(HDC target, const CRect& client, const CRect& needed, const PaintStyle& style,
                     const Painter& still);

    OffscreenDC m_still;
    OffscreenDC m_frame; ///< the still picture with the overlay on it
    CRect m_client;
    bool m_stale = true;
};
