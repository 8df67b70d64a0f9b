#include "LocalExternMngDlg.h"

#include "LocalExternSetDlg.h"
#include "Utilities.h"
#include "instruments_ids.h"

namespace
{
using store::Op;

constexpr ListColumn kColumns[] = {{"品种代码", 80}, {"品种名称", 80}};

bool Import(int index)
{
    return store::Call(Op::ImportExternData, index) != 0;
}
} // namespace

CLocalExternMngDlg::CLocalExternMngDlg()
    : ManagerPage({.templateId = IDD_EXTERN_PAGE,
                   .listId = IDC_EXTERN_LIST,
                   .columns = kColumns,
                   .countOp = Op::ExternCount,
                   .deleteOp = Op::ExternDelete,
                   .limitMessage = "外部品种个数太多,超过600个限制."}),
      m_closeLine(store::Call(Op::GetExternCloseLine) != 0)
{
    m_fonts.Fetch();
}

CLocalExternMngDlg::~CLocalExternMngDlg()
{
    framework::Guarded([this] { store::Call(Op::SetExternCloseLine, m_closeLine); });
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
    m_records = store::List<const LocalExternRecord>(Op::ExternList);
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
    host::CallInstrumentStore(Op::ExternAdd, &dialog.Record());
    FetchRecords();
    if (!m_records.empty())
        Import(RecordCount() - 1);
    store::CallEach({Op::AfterEdit, Op::AfterChange, Op::Refresh});
    return true;
}

void CLocalExternMngDlg::ModifyRecord(int index)
{
    CLocalExternSetDlg dialog(this);
    dialog.SetRecord(m_records[index], index);
    const bool accepted = dialog.DoModal() == IDOK;
    if (accepted)
        host::CallInstrumentStore(Op::ExternModify, &dialog.Record(), index);
    if (!accepted || Import(index))
        store::Call(Op::AfterEdit);
    store::CallEach({Op::AfterChange, Op::Refresh});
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
            if (!Import(index))
                break;
        }
    }
    else if (const std::optional<int> index = RequireSelectedRecord())
        Import(*index);
}
