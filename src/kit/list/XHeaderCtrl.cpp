#include "list/XHeaderCtrl.h"

#include "list/ListFont.h"

#include <algorithm>

namespace
{
constexpr int kFontHeight = 12;
/// A press this close to a divider resizes the column and does not sort.
constexpr int kDividerGrip = 3;
} // namespace

CXHeaderCtrl::CXHeaderCtrl() : m_font(MakeListFont(kFontHeight))
{
    ReadSystemColors();
}

const MessageMap& CXHeaderCtrl::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Message<&CXHeaderCtrl::OnInsertItem>(HDM_INSERTITEMA),
        on::Message<&CXHeaderCtrl::OnInsertItem>(HDM_INSERTITEMW),
        on::Message<&CXHeaderCtrl::OnDeleteItem>(HDM_DELETEITEM),
        on::Message<&CXHeaderCtrl::OnSetImageList>(HDM_SETIMAGELIST),
        on::Message<&CXHeaderCtrl::OnLayout>(HDM_LAYOUT),
        on::Message<&CXHeaderCtrl::OnSysColorChange>(WM_SYSCOLORCHANGE),
        on::Paint<&CXHeaderCtrl::OnPaint>(),
        on::EraseBkgnd<&CXHeaderCtrl::OnEraseBkgnd>(),
        on::LButtonDown<&CXHeaderCtrl::OnLButtonDown>(),
        on::LButtonDblClk<&CXHeaderCtrl::OnLButtonDblClk>(),
    };
    static const MessageMap map(entries, CHeaderCtrl::GetMessageMap());
    return map;
}

void CXHeaderCtrl::ReadSystemColors()
{
    m_highlightColor = GetSysColor(COLOR_3DHIGHLIGHT);
    m_shadowColor = GetSysColor(COLOR_3DSHADOW);
    m_background = GetSysColor(COLOR_3DFACE);
    m_textColor = GetSysColor(COLOR_BTNTEXT);
}

void CXHeaderCtrl::SetBkColor(COLORREF colour)
{
    m_background = colour;
    Invalidate();
}

void CXHeaderCtrl::SetTextColor(COLORREF colour)
{
    m_textColor = colour;
    Invalidate();
}

bool CXHeaderCtrl::SetMetric(Metric metric, int value)
{
    if (metric < Metric::ItemInset || metric > Metric::SpareValue)
        return false;
    if (metric == Metric::ItemInset)
        m_itemInset = value;
    else if (metric == Metric::WidenLayout)
        m_widenLayout = value != 0;
    Invalidate();
    return true;
}

CString CXHeaderCtrl::GetItemText(int index) const
{
    char text[kMaxCaptionBytes]{};
    HDITEMA item{.mask = HDI_TEXT, .pszText = text, .cchTextMax = kMaxCaptionBytes};
    return GetItem(index, &item) ? CString::FromField(text) : CString();
}

void CXHeaderCtrl::DeleteAllItems()
{
    for (int left = GetItemCount(); left > 0; --left)
        SendMessage(HDM_DELETEITEM, 0);
}

bool CXHeaderCtrl::HasSettings(int column) const
{
    return column >= 0 && column < std::min(GetItemCount(), SortSpec::kMaxColumns);
}

SortSpec::Column CXHeaderCtrl::SettingsOf(int column) const
{
    return HasSettings(column) ? m_sort.columns[column] : SortSpec::Column{};
}

void CXHeaderCtrl::SetColumnFormat(int column, SortKind kind, int userValue1, int userValue2, int userValue3)
{
    if (!HasSettings(column))
        return;
    SortSpec::Column& settings = m_sort.columns[column];
    settings.kind = kind >= SortKind::Integer && kind <= SortKind::Integer64 ? kind : SortKind::Text;
    settings.userValue1 = userValue1;
    settings.userValue2 = userValue2;
    settings.userValue3 = userValue3;
}

bool CXHeaderCtrl::FindUserValue2(int value) const
{
    for (int column = 0; HasSettings(column); ++column)
    {
        if (m_sort.columns[column].userValue2 == value)
            return true;
    }
    return false;
}

void CXHeaderCtrl::ChooseSingleKey(int column, SortDirection direction)
{
    m_sort.multiKey = false;
    m_sort.sortColumn = column;
    m_sort.direction = direction;
    m_snapshot = m_sort;
}

void CXHeaderCtrl::SortByColumn(int column, SortDirection direction)
{
    ChooseSingleKey(column, direction);
    m_autoResort = true;
    ::SendMessageA(m_notifyWindow, WM_XLIST_SORT, 0, static_cast<LPARAM>(SortOrigin::Program));
}

void CXHeaderCtrl::SortByColumnEx(int column, SortDirection direction, WPARAM wParam)
{
    ChooseSingleKey(column, direction);
    ::SendMessageA(m_notifyWindow, WM_XLIST_SORT, wParam, static_cast<LPARAM>(SortOrigin::Click));
}

void CXHeaderCtrl::SetSortColumn(bool keep, int column, SortDirection direction)
{
    if (!keep)
    {
        ChooseSingleKey(column, direction);
        m_autoResort = true;
    }
    PostSortRequest(SortOrigin::Program);
}

void CXHeaderCtrl::PostSortRequest(SortOrigin origin) const
{
    if (m_notifyWindow)
        ::PostMessageA(m_notifyWindow, WM_XLIST_SORT, 0, static_cast<LPARAM>(origin));
}

int CXHeaderCtrl::SortableItemAt(CPoint point) const
{
    for (int index = 0, count = GetItemCount(); index < count; ++index)
    {
        CRect rect = GetItemRect(index);
        rect.DeflateRect(kDividerGrip, 0);
        if (rect.PtInRect(point))
            return index;
    }
    return -1;
}

void CXHeaderCtrl::OnLButtonDown(UINT, CPoint point)
{
    if (m_busy)
        return;
    if (const int column = SortableItemAt(point); m_sort.multiKey || column >= 0)
    {
        if (!m_sort.multiKey)
        {
            // The direction alternates with every click, also with one on another column.
            const bool wasAscending = m_sort.direction == SortDirection::Ascending;
            m_sort.direction = wasAscending ? SortDirection::Descending : SortDirection::Ascending;
            m_sort.sortColumn = column;
        }
        m_autoResort = false;
        m_busy = m_notifyWindow != nullptr;
        PostSortRequest(SortOrigin::Click);
    }
    Default();
}

void CXHeaderCtrl::OnLButtonDblClk(UINT, CPoint)
{
    PostSortRequest(SortOrigin::DoubleClick);
    Default();
}

LRESULT CXHeaderCtrl::OnInsertItem(WPARAM index, LPARAM)
{
    const LRESULT inserted = Default();
    if (inserted >= 0)
        m_items.emplace(m_items.begin() + std::min(index, m_items.size()));
    return inserted;
}

LRESULT CXHeaderCtrl::OnDeleteItem(WPARAM index, LPARAM)
{
    if (index < m_items.size())
        m_items.erase(m_items.begin() + index);
    return Default();
}

LRESULT CXHeaderCtrl::OnSetImageList(WPARAM, LPARAM imageList)
{
    IMAGEINFO info{};
    if (imageList)
        ImageList_GetImageInfo(reinterpret_cast<HIMAGELIST>(imageList), 0, &info);
    m_imageSize = CRect(info.rcImage).Size();
    return Default();
}

LRESULT CXHeaderCtrl::OnLayout(WPARAM, LPARAM layout)
{
    if (m_widenLayout && layout)
        reinterpret_cast<HDLAYOUT*>(layout)->prc->right += 2 * GetSystemMetrics(SM_CXBORDER);
    return DefWindowProc(HDM_LAYOUT, 0, layout);
}

LRESULT CXHeaderCtrl::OnSysColorChange(WPARAM, LPARAM)
{
    ReadSystemColors();
    return Default();
}
