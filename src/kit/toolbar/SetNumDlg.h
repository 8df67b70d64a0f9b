#pragma once

#include "framework/Dialog.h"
#include "toolbar/EditNum.h"

/// Asks for one number of at most six characters that is not negative.
class CSetNumDlg : public CDialog
{
public:
    explicit CSetNumDlg(bool integerOnly = true, const CWnd* parent = nullptr);
    explicit CSetNumDlg(const CWnd* parent) : CSetNumDlg(true, parent) {}

    void SetValue(double value) { m_dValue = value; }
    double GetValue() const { return m_dValue; }

private:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    CEditNum m_edit;
    double m_dValue = 0.0;
    bool m_bIntOnly;
};
