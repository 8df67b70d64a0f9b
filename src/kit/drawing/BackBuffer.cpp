/*
 * Paints windows without flicker, either through a memory context for one paint or from a still
 * picture that is kept between paints. A buffered paint brings the still picture up to date,
 * copies the visible part, and puts the overlay on the copy, so the kept picture never contains an
 * overlay. When memory is short, it draws everything anew or puts the overlay straight on the
 * target.
 */
#include "drawing/BackBuffer.h"

#include "framework/Wnd.h"

namespace
{
void RunPainter(CDC& dc, const PaintStyle& style, const Painter& draw)
{
    // An empty std::function must not be called, as that throws.
    if (!draw)
        return;
    const ScopedDCState state(dc);
    dc.SetBkMode(TRANSPARENT);
    dc.SelectObject(GetStockObject(NULL_BRUSH));
    if (style.font)
        dc.SelectObject(style.font);
    draw(dc);
}

void PaintThroughMemory(CDC& target, const PaintStyle& style, const Painter& first, const Painter& second)
{
    // The memory context is given nothing but the target, so the background colour has to be set
    // there first.
    target.SetBkColor(style.background);
    CMemDC dc(target);
    RunPainter(dc, style, first);
    RunPainter(dc, style, second);
}
} // namespace

void PaintBuffered(const CWnd& window, const PaintStyle& style, const Painter& draw)
{
    CPaintDC target(&window);
    PaintThroughMemory(target, style, draw, {});
}

void BackBuffer::Invalidate(CWnd& window)
{
    Discard();
    window.Invalidate(false);
}

void BackBuffer::Paint(const CWnd& window, const PaintStyle& style, const Painter& still, const Painter& overlay)
{
    CPaintDC target(&window);
    Paint(target, window.GetClientRect(), style, still, overlay);
}

void BackBuffer::Paint(CDC& target, const CRect& client, const PaintStyle& style, const Painter& still,
                       const Painter& overlay)
{
    CRect needed;
    if (!needed.IntersectRect(target.GetClipBox(), client))
        return;
    if (!UpdateStill(target, client, needed, style, still))
        return PaintThroughMemory(target, style, still, overlay);

    // The second picture is made only once there is an overlay, and has to cover the same area as
    // the still one.
    if (overlay && (m_frame.GetArea() == m_still.GetArea() || m_frame.Cover(target, m_still.GetArea())))
    {
        // Copying the still picture first also wipes the previous overlay from the part that is
        // about to be shown.
        m_frame.BitBlt(needed, m_still, needed.TopLeft());
        RunPainter(m_frame, style, overlay);
        target.BitBlt(needed, m_frame, needed.TopLeft());
    }
    else
    {
        target.BitBlt(needed, m_still, needed.TopLeft());
        RunPainter(target, style, overlay);
    }
}

bool BackBuffer::UpdateStill(HDC target, const CRect& client, const CRect& needed, const PaintStyle& style,
                             const Painter& still)
{
    // The picture covers what has been visible since the window got this size.
    CRect area;
    // If columns 40 to 100 are kept and 0 to 50 are needed, the area grows to 0 to 100 and is
    // drawn anew as a whole. After a change of size it starts again from what is needed.
    area.UnionRect(m_still.GetArea(), needed);
    if (std::exchange(m_client, client) != client)
    {
        area = needed;
        m_stale = true;
    }
    if (area != m_still.GetArea())
    {
        // Set before the call that can fail, so that the next paint tries again.
        m_stale = true;
        if (!m_still.Cover(target, area))
            return false;
    }
    if (m_stale)
    {
        m_still.FillSolidRect(area, style.background);
        RunPainter(m_still, style, still);
        m_stale = false;
    }
    return true;
}
