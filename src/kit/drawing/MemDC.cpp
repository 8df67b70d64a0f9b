/*
 * Lets code paint into a bitmap with the coordinates of another context, then copies the result
 * over in one step. Cover sizes the bitmap in device pixels and shifts the origin, so that logical
 * positions match those of the target.
 */
#include "drawing/MemDC.h"

#include <cstdlib>

namespace
{
void CopyScale(HDC from, HDC to)
{
    // The mapping mode comes first, because only the scalable modes accept extents, and
    // MM_ISOTROPIC needs the window extent before the viewport extent.
    SetMapMode(to, GetMapMode(from));
    SIZE extent{};
    GetWindowExtEx(from, &extent);
    SetWindowExtEx(to, extent.cx, extent.cy, nullptr);
    GetViewportExtEx(from, &extent);
    SetViewportExtEx(to, extent.cx, extent.cy, nullptr);
}
} // namespace

bool OffscreenDC::Cover(HDC target, const CRect& area)
{
    Release();
    POINT corners[] = {area.TopLeft(), area.BottomRight()};
    LPtoDP(target, corners, 2);
    const auto [first, second] = corners;
    if (first.x == second.x || first.y == second.y ||
        !m_bmpBuffer.CreateCompatibleBitmap(target, std::abs(second.x - first.x), std::abs(second.y - first.y)) ||
        !CreateCompatibleDC(target))
        return false;

    SelectObject(m_bmpBuffer);
    CopyScale(target, m_hDC);
    // An axis may run backwards: the origin is the corner that is top left on the device.
    SetWindowOrgEx(m_hDC, first.x < second.x ? area.left : area.right, first.y < second.y ? area.top : area.bottom,
                   nullptr);
    m_rcArea = area;
    return true;
}

void OffscreenDC::Release()
{
    DeleteDC(); // first, for a selected bitmap cannot be deleted
    m_bmpBuffer.DeleteObject();
    m_rcArea.SetRectEmpty();
}

CMemDC::CMemDC(CDC& target) : m_target(target), m_bBuffered(!target.IsPrinting() && Cover(target, target.GetClipBox()))
{
    if (!m_bBuffered)
    {
        m_hDC = target;
        m_rcArea = target.GetClipBox();
    }
    FillSolidRect(m_rcArea, GetBkColor(target));
}

CMemDC::~CMemDC()
{
    // The copy has to happen here, for the base destructor deletes the bitmap next.
    if (m_bBuffered)
        m_target.BitBlt(m_rcArea, m_hDC, m_rcArea.TopLeft());
}
