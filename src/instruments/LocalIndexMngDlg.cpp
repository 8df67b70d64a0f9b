#include "LocalIndexMngDlg.h"

#include "LocalIndexSetDlg.h"
#include "instruments_ids.h"

namespace
{
namespace store = host::store;

constexpr ListColumn kColumns[] = {{"品种代码", 75}, {"品种名称", 130}, {"样本数", 60}, {"作者", 70}};

/// The argument of `RecomputeIndexes`.
constexpr bool kStaleIndexes = false;
constexpr bool kAllIndexes = true;
} // namespace

CLocalIndexMngDlg::CLocalIndexMngDlg()
    : ManagerPage({.templateId = IDD_LOCAL_INDEX_PAGE,
                   .listId = IDC_INDEX_LIST,
                   .columns = kColumns,
                   .count = store::IndexCount,
                   .remove = store::IndexDelete,
                   .limitMessage = "组合品种个数太多,超过600个限制."}),
      m_autoCalc(store::GetAutoCalc()), m_closeLine(store::GetIndexCloseLine())
{
    store::GetFonts(m_fonts);
}

CLocalIndexMngDlg::~CLocalIndexMngDlg()
{
    framework::Guarded([this] {
        store::SetAutoCalc(m_autoCalc);
        store::SetIndexCloseLine(m_closeLine);
    });
}

const MessageMap& CLocalIndexMngDlg::GetMessageMap() const
{
    using Self = CLocalIndexMngDlg;
    static constexpr MessageEntry entries[] = {
        on::Command<&Self::OnAdd>(IDC_INDEX_ADD),
        on::Command<&Self::OnModify>(IDC_INDEX_MODIFY),
        on::Command<&Self::OnRemove>(IDC_INDEX_REMOVE),
        on::Command<&Self::OnRefreshAll>(IDC_INDEX_REFRESH_ALL),
        on::Command<&Self::OnViewQuote>(IDC_PAGE_VIEW_QUOTE),
        on::Notify<&Self::OnColumnClick>(LVN_COLUMNCLICK, IDC_INDEX_LIST),
        on::Notify<&Self::OnRowClick>(NM_CLICK, IDC_INDEX_LIST),
        on::Notify<&Self::OnRowDoubleClick>(NM_DBLCLK, IDC_INDEX_LIST),
    };
    static const MessageMap map(entries, ManagerPage::GetMessageMap());
    return map;
}

void CLocalIndexMngDlg::DoDataExchange(CDataExchange* dx)
{
    ManagerPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_PAGE_HELP, m_help);
    DDX_Check(dx, IDC_INDEX_AUTO_CALC, m_autoCalc);
    DDX_Check(dx, IDC_PAGE_CLOSE_LINE, m_closeLine);
}

BOOL CLocalIndexMngDlg::OnInitDialog()
{
    ManagerPage::OnInitDialog();
    StyleHelpLabel(m_help);
    return TRUE;
}

void CLocalIndexMngDlg::FetchRecords()
{
    m_records = store::IndexList();
}

CStringArray CLocalIndexMngDlg::CellsOf(int index) const
{
    const LocalIndexRecord& record = m_records[index];
    return {CString::FromField(record.code), NameOf(record), FormatText("%d", record.constituentCount),
            CString::FromField(record.author)};
}

bool CLocalIndexMngDlg::AddRecord()
{
    CLocalIndexSetDlg dialog(this);
    if (dialog.DoModal() == IDOK && store::IndexAdd(dialog.Record(), dialog.Constituents().Stocks()))
    {
        FetchRecords();
        if (!m_records.empty())
        {
            store::Refresh();
            store::MarkIndexStale(RecordCount() - 1);
            store::RecomputeIndexes(kStaleIndexes);
        }
    }
    store::AfterEdit();
    store::AfterChange();
    return true;
}

void CLocalIndexMngDlg::ModifyRecord(int index)
{
    CLocalIndexSetDlg dialog(this);
    dialog.SetRecord(m_records[index], index);
    if (dialog.DoModal() == IDOK)
    {
        store::IndexModify(index, dialog.Record(), dialog.Constituents().Stocks());
        store::MarkIndexStale(index);
        store::Refresh();
        store::RecomputeIndexes(kStaleIndexes);
    }
    store::AfterEdit();
    store::AfterChange();
}

void CLocalIndexMngDlg::OnRefreshAll()
{
    store::RecomputeIndexes(kAllIndexes);
}

void CLocalIndexMngDlg::OnRowClick(NMHDR*, LRESULT*)
{
    if (!m_records.empty() && UpdateData(true))
        ShowDescription();
}

void CLocalIndexMngDlg::ShowDescription()
{
    const int row = m_list.GetFirstSelectedRow();
    if (row < 0)
        return;
    const LPARAM index = m_list.GetItemData(row);
    SetDlgItemText(IDC_INDEX_SHOWN_DESCRIPTION,
                   index < RecordCount() ? CString::FromField(m_records[index].description) : CString());
}
