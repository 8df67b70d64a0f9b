#include "toolbar/SetNumDlg.h"

#include "kit_ids.h"

namespace
{
constexpr int kMaxCharacters = 6;
}

CSetNumDlg::CSetNumDlg(bool integerOnly, const CWnd* parent) : CDialog(IDD_SET_NUMBER, parent), m_bIntOnly(integerOnly)
{
}

void CSetNumDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_SET_NUMBER_EDIT, m_edit);
    // The length comes first, so that a refused entry leaves the value as it was.
    DDV_MaxChars(dx, dx->PrepareCtrl(IDC_SET_NUMBER_EDIT).GetWindowText(), kMaxCharacters);
    DDX_Text(dx, IDC_SET_NUMBER_EDIT, m_dValue);
}

BOOL CSetNumDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_edit.SetIntegerOnly(m_bIntOnly);
    return TRUE;
}

void CSetNumDlg::OnOK()
{
    m_edit.Validate();
    CDialog::OnOK();
}
