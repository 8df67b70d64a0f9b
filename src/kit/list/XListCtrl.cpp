#include "list/XListCtrl.h"

#include "list/ListFont.h"

namespace
{
constexpr int kFontHeight = 13;
constexpr int kColumnPadding = 9;
constexpr int kCheckBoxPadding = 8;
/// The type of spanning row that has an `nbz` value.
constexpr int kRowTypeWithNbz = 1;

COLORREF OrSystemColour(COLORREF colour, int systemIndex)
{
    return colour == CXListCtrl::kSystemColour ? GetSysColor(systemIndex) : colour;
}

void SetColours(XLISTCTRLDATA& cell, COLORREF text, COLORREF background)
{
    cell.textColour = OrSystemColour(text, COLOR_WINDOWTEXT);
    cell.background = OrSystemColour(background, COLOR_WINDOW);
    cell.colourSet = true;
}
} // namespace

CXListCtrl::CXListCtrl() : m_font(MakeListFont(kFontHeight)) {}

const MessageMap& CXListCtrl::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::ReflectedNotify<&CXListCtrl::OnCustomDraw>(NM_CUSTOMDRAW),
        on::ReflectedNotify<&CXListCtrl::OnItemChanged>(LVN_ITEMCHANGED),
        on::Create<&CXListCtrl::OnCreate>(),
        on::Destroy<&CXListCtrl::OnDestroy>(),
        on::EraseBkgnd<&CXListCtrl::OnEraseBkgnd>(),
        on::MouseMove<&CXListCtrl::OnMouseMove>(),
        on::LButtonDown<&CXListCtrl::OnLButtonDown>(),
        on::Message<&CXListCtrl::OnSortRequest>(WM_XLIST_SORT),
    };
    static const MessageMap map(entries, CListCtrl::GetMessageMap());
    return map;
}

int CXListCtrl::OnCreate(CREATESTRUCTA*)
{
    if (Default() == -1)
        return -1;
    SubclassHeader();
    return 0;
}

void CXListCtrl::OnDestroy()
{
    ForgetAllRows();
    m_painter.Release();
    Default();
}

void CXListCtrl::SubclassHeader()
{
    if (!m_header.GetSafeHwnd())
        m_header.SubclassWindow(FindWindowExA(m_hWnd, nullptr, WC_HEADERA, nullptr));
}

void CXListCtrl::SetOwner(HWND owner)
{
    m_owner = owner;
    SetFont(m_font);
    m_header.SetNotifyWindow(m_hWnd);
}

void CXListCtrl::SetRedraw(bool redraw)
{
    m_redrawOff = !redraw;
    CListCtrl::SetRedraw(redraw);
}

void CXListCtrl::SetCaption(const CString& caption, int value)
{
    m_kept.caption = caption;
    m_kept.captionValue = value;
}

void CXListCtrl::Tally(bool up)
{
    if (up)
        ++m_kept.tally;
    else
        m_kept.tally = 0;
}

int CXListCtrl::ColumnPadding(int column) const
{
    return kColumnPadding + (column == 0 && m_checkBoxes ? kCheckBoxPadding : 0);
}

int CXListCtrl::InsertColumn(int column, LVCOLUMNA* description)
{
    description->cx += ColumnPadding(column);
    const int inserted = CListCtrl::InsertColumn(column, *description);
    // A list view that was created hidden may have had no header until now.
    SubclassHeader();
    m_columnCount = m_header.GetItemCount();
    return inserted;
}

int CXListCtrl::InsertColumn(int column, const char* title, int format, int width)
{
    LVCOLUMNA description{LVCF_TEXT | LVCF_FMT | LVCF_WIDTH, format, width, const_cast<char*>(title)};
    return InsertColumn(column, &description);
}

bool CXListCtrl::SetColumnWidth(int column, int width)
{
    // The last column also holds the closing grid line.
    if (width > 0)
        width = std::min<int>(width, SHRT_MAX / 2) + ColumnPadding(column) + (column == m_columnCount - 1 ? 1 : 0);
    return width == GetColumnWidth(column) || CListCtrl::SetColumnWidth(column, width);
}

void CXListCtrl::DeleteAllColumns()
{
    m_header.ResetSortState();
    for (; m_columnCount > 0; --m_columnCount)
        DeleteColumn(0);
}

ListRow* CXListCtrl::RowWithId(RowId id) const
{
    const auto found = m_rows.find(id);
    return found == m_rows.end() ? nullptr : found->second.get();
}

XLISTCTRLDATA* CXListCtrl::FindCell(int item, int column) const
{
    ListRow* const row = FindRow(item);
    return row && column >= 0 && column < std::ssize(row->cells) ? &row->cells[column] : nullptr;
}

int CXListCtrl::InsertItem(int item, const char* text, COLORREF textColour, COLORREF background, bool noCheck)
{
    if (item < 0 || m_columnCount < 1)
        return -1;

    const RowId id = ++m_lastRowId;
    auto row = std::make_unique<ListRow>(
        ListRow{.id = id, .cells = std::vector(m_columnCount, Cell{}), .cachedPosition = item});
    SetColours(row->cells.front(), textColour, background);
    if (m_checkBoxes && !noCheck)
        row->cells.front().checked = false;
    m_rows.emplace(id, std::move(row));

    const int inserted = CListCtrl::InsertItem(
        {.mask = LVIF_TEXT | LVIF_PARAM, .iItem = item, .pszText = const_cast<char*>(text), .lParam = id});
    if (inserted < 0)
        m_rows.erase(id);
    else
        m_needsSort = true;
    return inserted;
}

void CXListCtrl::PutSpanningRow(bool insert, int item, int rowType, int nbz, const char* text, COLORREF textColour,
                                COLORREF background)
{
    if (insert)
    {
        item = InsertItem(item, text, textColour, background);
        SetNrowttype(item, true, rowType);
        if (rowType == kRowTypeWithNbz)
            SetNbz(item, nbz);
    }
    else
        SetItemTextColor(item, 0, text, textColour, background);
    InvalidateRow(item);
}

bool CXListCtrl::DeleteItem(int item)
{
    if (item < 0 || item >= GetItemCount())
        return false;
    if (GetItemCount() == 1)
        ForgetAllRows();
    else if (const ListRow* const row = FindRow(item))
    {
        RemoveFromIndexes(item, *row);
        m_rows.erase(RowId{row->id});
    }
    return CListCtrl::DeleteItem(item);
}

bool CXListCtrl::DeleteAllItems()
{
    ForgetAllRows();
    return CListCtrl::DeleteAllItems();
}

void CXListCtrl::ForgetAllRows()
{
    m_rows.clear();
    m_keyIndex.clear();
    m_orderIndex.clear();
    m_properties.clear();
}

bool CXListCtrl::EnableItem(int item, bool enable)
{
    ListRow* const row = FindRow(item);
    if (!row)
        return false;
    row->enabled = enable;
    InvalidateRow(item);
    UpdateWindow();
    return true;
}

void CXListCtrl::HighlightItem(int item)
{
    Write(FindRow(item), &ListRow::highlighted, true);
    InvalidateRow(item);
}

void CXListCtrl::GreyItem(int item)
{
    Write(FindRow(item), &ListRow::greyed, true);
    InvalidateRow(item);
}

void CXListCtrl::SelectItem(int item)
{
    if (item >= 0)
        SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

bool CXListCtrl::SetItemTextColor(int item, int column, const char* text, COLORREF textColour, COLORREF background)
{
    if (item < 0 || column < 0 || column >= m_columnCount)
        return false;
    if (Cell* const cell = FindCell(item, column))
        SetColours(*cell, textColour, background);
    if (m_header.WatchesColumn(column))
        m_needsSort = true;
    return !text || SetItemText(item, column, text);
}

bool CXListCtrl::SetSubItemTexts(int item, std::span<const SubItemText> entries)
{
    return item >= 0 && std::ranges::all_of(entries, [&](const SubItemText& entry) {
               return entry.column <= 0 || SetItemText(item, entry.column, CString::FromField(entry.text));
           });
}

void CXListCtrl::SetAllBackground(COLORREF colour)
{
    const COLORREF background = OrSystemColour(colour, COLOR_WINDOW);
    for (const auto& [id, row] : m_rows)
    {
        for (Cell& cell : row->cells)
            cell.background = background;
    }
}

bool CXListCtrl::SetCheck(int item, int column, bool checked)
{
    Cell* const cell = FindCell(item, column);
    if (cell && cell->checked)
        cell->checked = checked;
    return cell != nullptr;
}

int CXListCtrl::CountCheckBoxes(bool checked) const
{
    return static_cast<int>(std::ranges::count(m_rows, std::optional(checked),
                                               [](const auto& entry) { return entry.second->cells.front().checked; }));
}

CRect CXListCtrl::GetCellRect(int item, int column) const
{
    CRect rect(LVIR_BOUNDS, column, 0, 0);
    if (item < 0 || column < 0 || column >= m_columnCount || !SendPointer(LVM_GETSUBITEMRECT, item, &rect))
        return {};
    // The bounds of column 0 are those of the whole row.
    if (column == 0)
        rect.right = rect.left + GetColumnWidth(0);
    return rect;
}

void CXListCtrl::InvalidateRow(int item)
{
    InvalidateRect(GetItemRect(item));
}

void CXListCtrl::InvalidateCell(int item, int column)
{
    InvalidateRect(GetCellRect(item, column));
}
