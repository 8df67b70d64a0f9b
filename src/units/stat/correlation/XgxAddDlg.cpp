/*
 * Looks up a typed code at the host and hands it to the owning unit on Enter or OK. Each edit runs
 * OnCodeChange, which sets m_valid, and OnOK relies on that flag.
 */
#include "correlation/XgxAddDlg.h"

#include "HostBridge.h"
#include "correlation/XGXUnit.h"
#include "stat_ids.h"

CXgxAddDlg::CXgxAddDlg(const CWnd* parent) : CDialog(IDD_XGX_ADD, parent) {}

const MessageMap& CXgxAddDlg::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Control<&CXgxAddDlg::OnCodeChange>(EN_CHANGE, IDC_XGX_ADD_CODE),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return map;
}

void CXgxAddDlg::SetOwnerUnit(CXGXUnit* unit)
{
    m_pOwner = unit;
    // The watch belongs to the pointer beside it: m_pOwner is used only after m_ownerAlive has
    // been tested.
    m_ownerAlive = WindowWatch(unit);
}

void CXgxAddDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_XGX_ADD_CODE, m_code);
    DDV_MaxChars(dx, m_code, kCodeLength);
}

BOOL CXgxAddDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_ownerAlive)
        CenterWindow(*m_pOwner);
    return TRUE;
}

BOOL CXgxAddDlg::PreTranslateMessage(MSG* message)
{
    if (message->message != WM_KEYDOWN || message->wParam != VK_RETURN)
        return CDialog::PreTranslateMessage(message);
    // Enter is consumed even when OnOK refuses the code, so the dialog then stays open.
    OnOK();
    return TRUE;
}

void CXgxAddDlg::OnCodeChange()
{
    const bool complete = UpdateData() && m_code.GetLength() == kCodeLength;
    // The host is asked only for a full six-character code; anything shorter clears the name and
    // m_valid.
    const std::optional<BaseInfo> info = complete ? host::FetchBaseInfo({kAnyMarket, m_code}) : std::nullopt;
    const CString name = info ? CString::FromField(info->name) : CString();
    m_valid = !name.IsEmpty();
    SetDlgItemText(IDC_XGX_ADD_NAME, name);
}

void CXgxAddDlg::OnOK()
{
    if (!UpdateData() || !m_valid || !m_ownerAlive)
        return;
    m_pOwner->AddCodeFromDialog(m_code);
    EndDialog(IDOK);
}
