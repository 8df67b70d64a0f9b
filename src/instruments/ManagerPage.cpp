#include "ManagerPage.h"

#include "DisplayScale.h"
#include "Utilities.h"
#include "controls/Label.h"
#include "instruments_ids.h"

namespace
{
constexpr int kMaxRecords = 600;
constexpr int kLastRow = INT_MAX;
constexpr COLORREF kHelpColour = RGB(0, 64, 64);

struct RowOrder
{
    CStringArray textOfRecord;
    bool descending;

    static int CALLBACK Compare(LPARAM first, LPARAM second, LPARAM context)
    {
        const auto& order = *reinterpret_cast<const RowOrder*>(context);
        if (order.descending)
            std::swap(first, second);
        return order.textOfRecord[first].Compare(order.textOfRecord[second]);
    }
};
} // namespace

ManagerPage::ManagerPage(const Description& description)
    : CPropertyPage(description.templateId), m_description(description)
{
}

void ManagerPage::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_description.listId, m_list);
}

BOOL ManagerPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_rowHeight.Create(1, ScaleForWindow(m_hWnd, kRowImageSize), ILC_COLOR8 | ILC_MASK);
    m_rowHeight.UseForRowsOf(m_list);
    PrepareReportList(m_list, m_description.columns);
    FetchRecords();
    FillList();
    OnListShown();
    return TRUE;
}

LRESULT ManagerPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CPropertyPage::WindowProc(message, wParam, lParam);
    if (message != WM_CTLCOLORSTATIC || ::GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) != IDC_PAGE_HELP)
        return result;
    // A label brings a grey brush, but a themed page is not grey: keep only the label's text colour.
    const auto dc = reinterpret_cast<HDC>(wParam);
    const COLORREF textColour = GetTextColor(dc);
    const LRESULT pageBrush = DefWindowProc(message, wParam, lParam);
    SetTextColor(dc, textColour);
    return pageBrush;
}

void ManagerPage::StyleHelpLabel(CLabel& label)
{
    label.SetTextColor(kHelpColour);
    UseHelpFont(label);
}

void ManagerPage::FillList()
{
    FillRows(m_list, RecordCount(), [this](int index) { return CellsOf(index); });
}

void ManagerPage::Relist(int rowToSelect)
{
    FetchRecords();
    FillList();
    SelectRowOrLast(m_list, rowToSelect);
    OnListShown();
}

bool ManagerPage::BeginRecordCommand()
{
    return RecordCount() > 0 && host::HasService() && UpdateData(true);
}

std::optional<int> ManagerPage::SelectedRecord()
{
    const int row = m_list.GetFirstSelectedRow();
    if (row < 0)
        return std::nullopt;
    if (const LPARAM index = m_list.GetItemData(row); index < RecordCount())
        return static_cast<int>(index);
    FillList();
    return std::nullopt;
}

std::optional<int> ManagerPage::RequireSelectedRecord()
{
    if (m_list.GetFirstSelectedRow() >= 0)
        return SelectedRecord();
    QvnMessageBox(m_hWnd, "请选择列表中的品种!", MB_ICONINFORMATION);
    return std::nullopt;
}

void ManagerPage::OnAdd()
{
    if (!host::HasService())
        return;
    if (m_description.count() >= kMaxRecords)
        QvnMessageBox(m_hWnd, m_description.limitMessage, m_description.limitIcon);
    else if (UpdateData(true) && AddRecord())
        Relist(kLastRow);
}

void ManagerPage::OnModify()
{
    if (!BeginRecordCommand())
        return;
    const int row = m_list.GetFirstSelectedRow();
    if (const std::optional<int> index = RequireSelectedRecord())
    {
        ModifyRecord(*index);
        Relist(row);
    }
}

void ManagerPage::OnRemove()
{
    if (!BeginRecordCommand())
        return;
    const int row = m_list.GetFirstSelectedRow();
    const std::optional<int> index = RequireSelectedRecord();
    if (!index || QvnMessageBox(m_hWnd, "您确定移去此定制品种吗?", MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    m_description.remove(*index);
    host::store::AfterChange();
    host::store::Refresh();
    Relist(row);
}

void ManagerPage::OnViewQuote()
{
    UpdateData(true);
    if (const std::optional<int> index = SelectedRecord())
        host::ShowQuote(CellsOf(*index).front());
}

void ManagerPage::OnColumnClick(NMHDR* header, LRESULT*)
{
    const int column = reinterpret_cast<const NMLISTVIEW*>(header)->iSubItem;
    if (column < 0 || column >= std::ssize(m_description.columns) || m_list.GetItemCount() < 2)
        return;
    m_descending = column == m_sortColumn && !m_descending;
    m_sortColumn = column;
    SortRows();
}

void ManagerPage::SortRows()
{
    const int count = m_list.GetItemCount();
    RowOrder order{CStringArray(count), m_descending};
    for (int row = 0; row < count; ++row)
        order.textOfRecord.at(m_list.GetItemData(row)) = m_list.GetItemText(row, m_sortColumn);
    m_list.SortItems(RowOrder::Compare, reinterpret_cast<LPARAM>(&order));
}
