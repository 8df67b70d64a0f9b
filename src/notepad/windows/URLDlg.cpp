#include "windows/URLDlg.h"

#include "framework/FileDialog.h"
#include "notepad_ids.h"

#include <commdlg.h>

URLDlg::URLDlg(const CWnd* parent) : CDialog(IDD_NOTE_LINK, parent) {}

const MessageMap& URLDlg::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Command<&URLDlg::OnBrowse>(IDC_NOTE_LINK_BROWSE),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return map;
}

void URLDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NOTE_LINK_TEXT, m_edit);
    DDX_Text(dx, IDC_NOTE_LINK_TEXT, m_linkText);
}

void URLDlg::OnBrowse()
{
    CFileDialog dialog(CFileDialog::Kind::Open, "", "", "所有文件(*.*)|*.*||", this, OFN_FILEMUSTEXIST);
    if (dialog.DoModal() == IDOK)
        m_edit.SetWindowText("< " + dialog.GetPathName() + " >");
}

void URLDlg::OnOK()
{
    m_edit.SetSel(0, -1);
    m_edit.SendMessage(EM_SCROLLCARET);
    m_edit.SendMessage(WM_COPY);
    CDialog::OnOK();
}
