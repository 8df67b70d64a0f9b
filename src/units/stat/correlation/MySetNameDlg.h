/*
 * Carries a plan's name into the dialog and back: the caller sets it before the dialog runs and
 * reads it afterwards.
 */
#pragma once

#include "framework/Dialog.h"
#include "stat_ids.h"

/// Asks for the name of a plan.
class CMySetNameDlg : public CDialog
{
public:
    explicit CMySetNameDlg(const CWnd* parent = nullptr) : CDialog(IDD_XGX_PLAN_NAME, parent) {}

    void SetName(CString name) { m_name = std::move(name); }
    const CString& GetName() const { return m_name; }

private:
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IDC_XGX_PLAN_NAME, m_name); }

    CString m_name;
};
