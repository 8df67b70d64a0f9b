#include "RecordSetDlg.h"

namespace
{
constexpr int kPrefixLength = 3;
constexpr int kSuffixLength = 3;
} // namespace

RecordSetDlg::RecordSetDlg(const Description& description, const CWnd* parent)
    : CDialog(description.templateId, parent), m_description(description)
{
}

void RecordSetDlg::EditExisting(int index, const CString& code, const CString& name)
{
    m_ownIndex = index;
    m_suffix = code.Mid(kPrefixLength);
    m_name = name;
}

void RecordSetDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, m_description.suffixId, m_suffix);
    DDX_Text(dx, m_description.nameId, m_name);
}

BOOL RecordSetDlg::OnInitDialog()
{
    SetDlgItemText(m_description.prefixId, m_description.codePrefix);
    return CDialog::OnInitDialog();
}

void RecordSetDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    if (const Refusal refusal = CheckAndCommit())
        SetDlgItemText(m_description.messageId, *refusal);
    else
        EndDialog(IDOK);
}

RecordSetDlg::Refusal RecordSetDlg::CheckAndCommit()
{
    if (m_suffix.Trim().GetLength() != kSuffixLength)
        return "请填写完整品种代码后3位.";
    if (m_name.Trim().IsEmpty() || m_name.GetLength() > m_description.maxNameBytes)
        return m_description.badNameMessage;
    return Commit(m_description.codePrefix + m_suffix, m_name);
}
