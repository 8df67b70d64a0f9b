#include "drawing/MemDC.h"
#include "list/XHeaderCtrl.h"

#include <algorithm>

namespace
{
constexpr COLORREF kAscendingColour = RGB(255, 0, 0);
constexpr COLORREF kDescendingColour = RGB(0, 128, 0);
constexpr COLORREF kKeyRankColour = RGB(0, 0, 255);
constexpr int kSortMarkWidth = 8;

void DrawTriangle(CDC& dc, const CRect& rect, bool up)
{
    const int margin = rect.Height() / 4;
    const int tip = up ? rect.top + margin : rect.bottom - margin;
    const int base = up ? rect.bottom - margin : rect.top + margin;
    const POINT outline[] = {{rect.left + 1, base}, {rect.left + 7, base}, {rect.left + 4, tip}, {rect.left + 1, base}};
    dc.Polyline(outline);
}

void DrawArrow(CDC& dc, const CRect& rect, bool up, COLORREF colour)
{
    const int height = rect.Height();
    const int x = rect.left + 3;
    const int tip = up ? rect.top + height / 5 : rect.bottom - height / 5;
    const int tail = up ? rect.bottom - height / 5 : rect.top + height / 5;
    const int neck = up ? rect.bottom - 3 * height / 5 : rect.top + 3 * height / 5;
    const POINT shaft[] = {{x, tail}, {x, neck}};
    const POINT head[] = {{x + 2, neck}, {x, tip}, {x - 2, neck}};

    const CBrush brush(colour);
    const ScopedSelect selected(dc, brush);
    dc.Polyline(shaft);
    dc.Polygon(head);
}

/// Where a picture of `size` goes in `rect`: at one end, centred vertically.
CPoint PlacePicture(const CRect& rect, CSize size, bool alignRight)
{
    return {alignRight ? rect.right - size.cx : rect.left, rect.CenterPoint().y - size.cy / 2};
}
} // namespace

void CXHeaderCtrl::OnPaint()
{
    CPaintDC paint(this);
    CMemDC buffer(paint);
    DoPaint(&buffer);
}

void CXHeaderCtrl::DoPaint(CDC* dc)
{
    const ScopedSelect font(*dc, m_font);
    CRect frame = GetClientRect();
    dc->FillSolidRect(frame, m_background);
    dc->SetBkMode(TRANSPARENT);

    frame.right = frame.left;
    for (int position = 0, count = GetItemCount(); position < count; ++position)
        frame.right += PaintItem(dc, static_cast<int>(SendMessage(HDM_ORDERTOINDEX, position)), position == count - 1);
    if (frame.Width() > 0)
        dc->Draw3dRect(frame, m_highlightColor, m_shadowColor);
}

int CXHeaderCtrl::PaintItem(CDC* dc, int index, bool last)
{
    char text[kMaxCaptionBytes]{};
    HDITEMA item{.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_BITMAP | HDI_IMAGE,
                 .pszText = text,
                 .cchTextMax = kMaxCaptionBytes - 1};
    if (!GetItem(index, &item))
        return 0;

    const CRect rect = GetItemRect(index);
    if (item.fmt & HDF_OWNERDRAW)
    {
        DRAWITEMSTRUCT request{
            ODT_BUTTON, static_cast<UINT>(GetDlgCtrlID()), static_cast<UINT>(index), ODA_DRAWENTIRE, 0, m_hWnd, *dc,
            rect};
        DrawItem(&request);
    }
    else
    {
        CRect caption = rect;
        caption.DeflateRect(m_itemInset, 0);
        DrawSortKey(dc, &caption, index);
        DrawItem(dc, caption, &item);
    }

    if (!last)
        DrawDivider(dc, rect);
    return item.cxy;
}

/// An etched line at the right edge of an item, over the middle half of its height.
void CXHeaderCtrl::DrawDivider(CDC* dc, const CRect& item) const
{
    const int margin = item.Height() / 4;
    CRect line(item.right - 1, item.top + margin, item.right, item.bottom - margin);
    dc->FillSolidRect(line, m_shadowColor);
    line.OffsetRect(1, 0);
    dc->FillSolidRect(line, m_highlightColor);
}

/// Takes the room of the mark, and of the rank of one key among several, out of `rect`.
void CXHeaderCtrl::DrawSortKey(CDC* dc, CRect* rect, int index) const
{
    if (!m_sort.DependsOn(index))
        return;
    if (!m_sort.multiKey)
        return DrawSortMark(dc, rect, m_sort.direction);

    const SortSpec::Column key = m_sort.ColumnAt(index);
    DrawSortMark(dc, rect, key.keyDirection);
    const CString rank = FormatText("%d", key.keyRank + 1);
    rect->right -= dc->GetTextExtent(rank).cx + 1;
    dc->SetTextColor(kKeyRankColour);
    dc->TextOut(rect->right, rect->top + rect->Height() / 4, rank);
}

void CXHeaderCtrl::DrawSortMark(CDC* dc, CRect* rect, SortDirection direction) const
{
    if (SignOf(direction) == 0)
        return;
    const bool up = SignOf(direction) > 0;
    const COLORREF colour = up ? kAscendingColour : kDescendingColour;
    const CPen pen(PS_SOLID, 1, colour);
    const ScopedSelect selected(*dc, pen);

    if (m_sortMarkStyle == SortMarkStyle::Triangle)
        DrawTriangle(*dc, *rect, up);
    else if (m_sortMarkStyle == SortMarkStyle::Arrow)
        DrawArrow(*dc, *rect, up, colour);
    else
        return;
    rect->left += kSortMarkWidth;
}

int CXHeaderCtrl::DrawItemText(CDC* dc, CRect rect, const HDITEMA* item) const
{
    dc->SetTextColor(m_textColor);
    if (rect.Width() < 1 || !(item->mask & HDI_TEXT) || !(item->fmt & HDF_STRING))
        return 0;
    const CString text = item->pszText;
    const int extent = dc->GetTextExtent(text).cx;
    const UINT alignment = extent <= rect.Width() ? DT_CENTER : DT_LEFT;
    dc->DrawText(text, rect, alignment | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    return std::min(extent, rect.Width());
}

int CXHeaderCtrl::DrawItemImage(CDC* dc, CRect rect, const HDITEMA* item, bool alignRight) const
{
    const auto images = reinterpret_cast<HIMAGELIST>(SendMessage(HDM_GETIMAGELIST));
    if (item->iImage < 0 || !images || rect.Width() < 1)
        return 0;
    const CPoint at = PlacePicture(rect, m_imageSize, alignRight);
    const ScopedDCState state(*dc);
    dc->IntersectClipRect(CRect(rect.left, at.y, rect.right, at.y + m_imageSize.cy));
    return ImageList_Draw(images, item->iImage, *dc, at.x, at.y, ILD_NORMAL) ? m_imageSize.cx : 0;
}

int CXHeaderCtrl::DrawItemBitmap(CDC* dc, CRect rect, const CBitmap* bitmap, bool alignRight)
{
    const CSize size = bitmap->GetSize();
    CDC source;
    if (rect.Width() < 1 || size.cx > rect.Width() || !source.CreateCompatibleDC(*dc))
        return 0;
    const ScopedSelect selected(source, *bitmap);
    dc->BitBlt(CRect(PlacePicture(rect, size, alignRight), size), source, CPoint());
    return size.cx;
}
