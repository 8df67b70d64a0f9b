#pragma once

#include "framework/Controls.h"
#include "framework/Dialog.h"

/// Asks for the text of a link: an address, or a file as "< path >".
class URLDlg : public CDialog
{
public:
    explicit URLDlg(const CWnd* parent);
    ~URLDlg() override { DestroyWindow(); }

    const CString& GetLinkText() const { return m_linkText; }

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    void OnBrowse();

    CEdit m_edit;
    CString m_linkText = "http://";
};
