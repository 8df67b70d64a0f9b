#include "LocalPtStkMngDlg.h"

#include "LocalPtStkSetDlg.h"
#include "instruments_ids.h"

namespace
{
namespace store = host::store;

constexpr ListColumn kColumns[] = {{"品种代码", 80}, {"品种名称", 80}, {"原市场", 70}, {"原代码", 70}};

const char* MarketMark(int market)
{
    constexpr const char* kMarks[] = {"深", "沪", "京"};
    return market >= 0 && market < std::ssize(kMarks) ? kMarks[market] : "  ";
}
} // namespace

CLocalPtStkMngDlg::CLocalPtStkMngDlg()
    : ManagerPage({.templateId = IDD_DELISTED_PAGE,
                   .listId = IDC_DELISTED_LIST,
                   .columns = kColumns,
                   .count = store::DelistedCount,
                   .remove = store::DelistedDelete,
                   .limitMessage = "退市品种个数太多,超过600个限制.",
                   .limitIcon = MB_ICONEXCLAMATION})
{
    store::GetFonts(m_fonts);
}

const MessageMap& CLocalPtStkMngDlg::GetMessageMap() const
{
    using Self = CLocalPtStkMngDlg;
    static constexpr MessageEntry entries[] = {
        on::Command<&Self::OnAdd>(IDC_DELISTED_ADD),
        on::Command<&Self::OnModify>(IDC_DELISTED_MODIFY),
        on::Command<&Self::OnRemove>(IDC_DELISTED_REMOVE),
        on::Command<&Self::OnViewQuote>(IDC_PAGE_VIEW_QUOTE),
        on::Notify<&Self::OnColumnClick>(LVN_COLUMNCLICK, IDC_DELISTED_LIST),
        on::Notify<&Self::OnRowDoubleClick>(NM_DBLCLK, IDC_DELISTED_LIST),
    };
    static const MessageMap map(entries, ManagerPage::GetMessageMap());
    return map;
}

void CLocalPtStkMngDlg::DoDataExchange(CDataExchange* dx)
{
    ManagerPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_PAGE_HELP, m_help);
}

BOOL CLocalPtStkMngDlg::OnInitDialog()
{
    ManagerPage::OnInitDialog();
    StyleHelpLabel(m_help);
    return TRUE;
}

void CLocalPtStkMngDlg::FetchRecords()
{
    m_records = store::DelistedList();
}

CStringArray CLocalPtStkMngDlg::CellsOf(int index) const
{
    const LocalPtStkRecord& record = m_records[index];
    return {CString::FromField(record.code), CString::FromField(record.name), MarketMark(record.originalMarket),
            CString::FromField(record.originalCode)};
}

bool CLocalPtStkMngDlg::AddRecord()
{
    CLocalPtStkSetDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return false;
    store::DelistedAdd(dialog.Record());
    FetchRecords();
    store::AfterEdit();
    store::AfterChange();
    store::Refresh();
    return true;
}

void CLocalPtStkMngDlg::ModifyRecord(int index)
{
    CLocalPtStkSetDlg dialog(this);
    dialog.SetRecord(m_records[index], index);
    if (dialog.DoModal() == IDOK)
        store::DelistedModify(index, dialog.Record());
    store::AfterEdit();
    store::AfterChange();
    store::Refresh();
}
