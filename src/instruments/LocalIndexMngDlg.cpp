#include "LocalIndexMngDlg.h"

#include "LocalIndexSetDlg.h"
#include "instruments_ids.h"

namespace
{
using store::Op;

constexpr ListColumn kColumns[] = {{"品种代码", 75}, {"品种名称", 130}, {"样本数", 60}, {"作者", 70}};

/// The argument of `RecomputeIndexes`.
constexpr int kStaleIndexes = 0;
constexpr int kAllIndexes = 1;
/// The `state` of an index that the host is to calculate again.
constexpr std::uint32_t kStale = 0;
} // namespace

CLocalIndexMngDlg::CLocalIndexMngDlg()
    : ManagerPage({.templateId = IDD_LOCAL_INDEX_PAGE,
                   .listId = IDC_INDEX_LIST,
                   .columns = kColumns,
                   .countOp = Op::IndexCount,
                   .deleteOp = Op::IndexDelete,
                   .limitMessage = "组合品种个数太多,超过600个限制."}),
      m_autoCalc(store::Call(Op::GetAutoCalc) != 0), m_closeLine(store::Call(Op::GetIndexCloseLine) != 0)
{
    m_fonts.Fetch();
}

CLocalIndexMngDlg::~CLocalIndexMngDlg()
{
    framework::Guarded([this] {
        store::Call(Op::SetAutoCalc, m_autoCalc);
        store::Call(Op::SetIndexCloseLine, m_closeLine);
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
    m_records = store::List<LocalIndexRecord>(Op::IndexList);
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
    Basket& basket = dialog.Constituents();
    if (dialog.DoModal() == IDOK &&
        host::CallInstrumentStore(Op::IndexAdd, &dialog.Record(), basket.Count(), basket.Data()))
    {
        FetchRecords();
        if (!m_records.empty())
        {
            store::Call(Op::Refresh);
            m_records.back().state = kStale;
            store::Call(Op::RecomputeIndexes, kStaleIndexes);
        }
    }
    store::CallEach({Op::AfterEdit, Op::AfterChange});
    return true;
}

void CLocalIndexMngDlg::ModifyRecord(int index)
{
    CLocalIndexSetDlg dialog(this);
    dialog.SetRecord(m_records[index], index);
    if (dialog.DoModal() == IDOK)
    {
        Basket& basket = dialog.Constituents();
        host::CallInstrumentStore(Op::IndexModify, &dialog.Record(), index, basket.Data(), basket.Count());
        m_records[index].state = kStale;
        store::Call(Op::Refresh);
        store::Call(Op::RecomputeIndexes, kStaleIndexes);
    }
    store::CallEach({Op::AfterEdit, Op::AfterChange});
}

void CLocalIndexMngDlg::OnRefreshAll()
{
    store::Call(Op::RecomputeIndexes, kAllIndexes);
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
