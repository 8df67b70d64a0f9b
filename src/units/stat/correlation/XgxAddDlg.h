#pragma once

#include "framework/Dialog.h"

class CXGXUnit;

/// Adds an instrument to a correlation unit's X list by its code, and shows its name as the code is typed.
class CXgxAddDlg : public CDialog
{
public:
    static constexpr int kCodeLength = 6;

    explicit CXgxAddDlg(const CWnd* parent = nullptr);

    /// The unit's window must exist.
    void SetOwnerUnit(CXGXUnit* unit);

    BOOL PreTranslateMessage(MSG* message) override;

private:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCodeChange();

    CString m_code;
    bool m_valid = false; ///< the host knows the code
    CXGXUnit* m_pOwner = nullptr;
    WindowWatch m_ownerAlive{nullptr};
};
