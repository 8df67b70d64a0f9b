#include "windows/SetNameDlg.h"

#include "notepad_ids.h"

namespace
{
constexpr int kMaxNameBytes = 99;

struct Wording
{
    const char* label;
    const char* caption;
};

/// In the order of `Mode`.
constexpr Wording kWordings[] = {
    {"新分区名称:", "重命名分区"},
    {"新分区名称:", "增加新分区"},
    {"新便笺名称:", "重命名便笺"},
    {"新便笺名称:", "增加新便笺"},
};
} // namespace

SetNameDlg::SetNameDlg(Mode mode, CString preset, const CWnd* parent)
    : CDialog(IDD_NOTE_NAME, parent), m_mode(mode), m_name(std::move(preset))
{
}

void SetNameDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_NOTE_NAME, m_name);
    DDV_MaxChars(dx, m_name, kMaxNameBytes);
}

BOOL SetNameDlg::OnInitDialog()
{
    const Wording& wording = kWordings[static_cast<int>(m_mode)];
    SetWindowText(wording.caption);
    SetDlgItemText(IDC_NOTE_NAME_LABEL, wording.label);
    return CDialog::OnInitDialog();
}
