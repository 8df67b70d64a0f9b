#include "LocalExternMngDlg.h"

#include "LocalExternSetDlg.h"
#include "Utilities.h"
#include "instruments_ids.h"

namespace
{
namespace store = host::store;

constexpr ListColumn kColumns[] = {{"品种代码", 80}, {"品种名称", 80}};
} // namespace

CLocalExternMngDlg::CLocalExternMngDlg()
    : ManagerPage({.templateId = IDD_EXTERN_PAGE,
                   .listId = IDC_EXTERN_LIST,
                   .columns = kColumns,
                   .count = store::ExternCount,
                   .remove = store::ExternDelete,
                   .limitMessage = "外部品种个数太多,超过600个限制."}),
      m_closeLine(store::GetExternCloseLine())
{
    store::GetFonts(m_fonts);
}

CLocalExternMngDlg::~CLocalExternMngDlg()
{
    framework::Guarded([this] { store::SetExternCloseLine(m_closeLine); });
}

const MessageMap& CLocalExternMngDlg::GetMessageMap() const
{
    using Self = CLocalExternMngDlg;
    static constexpr MessageEntry entries[] = {
        on::Command<&Self::OnAdd>(IDC_EXTERN_ADD),
        on::Command<&Self::OnModify>(IDC_EXTERN_MODIFY),
        on::Command<&Self::OnRemove>(IDC_EXTERN_REMOVE),
        on::Command<&Self::OnReimport>(IDC_EXTERN_REIMPORT),
        on::Command<&Self::OnViewQuote>(IDC_PAGE_VIEW_QUOTE),
        on::Notify<&Self::OnColumnClick>(LVN_COLUMNCLICK, IDC_EXTERN_LIST),
        on::Notify<&Self::OnRowDoubleClick>(NM_DBLCLK, IDC_EXTERN_LIST),
    };
    static const MessageMap map(entries, ManagerPage::GetMessageMap());
    return map;
}

void CLocalExternMngDlg::DoDataExchange(CDataExchange* dx)
{
    ManagerPage::DoDataExchange(dx);
    DDX_Check(dx, IDC_PAGE_CLOSE_LINE, m_closeLine);
}

void CLocalExternMngDlg::FetchRecords()
{
    m_records = store::ExternList();
}

CStringArray CLocalExternMngDlg::CellsOf(int index) const
{
    return {CString::FromField(m_records[index].code), CString::FromField(m_records[index].name)};
}

bool CLocalExternMngDlg::AddRecord()
{
    CLocalExternSetDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return false;
    store::ExternAdd(dialog.Record());
    FetchRecords();
    if (!m_records.empty())
        store::ImportExternData(RecordCount() - 1);
    store::AfterEdit();
    store::AfterChange();
    store::Refresh();
    return true;
}

void CLocalExternMngDlg::ModifyRecord(int index)
{
    CLocalExternSetDlg dialog(this);
    dialog.SetRecord(m_records[index], index);
    const bool accepted = dialog.DoModal() == IDOK;
    if (accepted)
        store::ExternModify(index, dialog.Record());
    if (!accepted || store::ImportExternData(index))
        store::AfterEdit();
    store::AfterChange();
    store::Refresh();
}

void CLocalExternMngDlg::OnReimport()
{
    if (!BeginRecordCommand())
        return;
    const WindowWatch alive(this);
    const int answer = QvnMessageBox(m_hWnd, "请选择全部导入外部品种[YES]还是只导入当前选中的外部品种[NO]？\r\n",
                                     MB_YESNO | MB_ICONINFORMATION);
    if (!alive)
        return;
    if (answer == IDYES)
    {
        for (int index = 0; index < RecordCount(); ++index)
        {
            if (!store::ImportExternData(index))
                break;
        }
    }
    else if (const std::optional<int> index = RequireSelectedRecord())
        store::ImportExternData(*index);
}
