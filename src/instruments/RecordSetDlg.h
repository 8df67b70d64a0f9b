#pragma once

#include "HostBridge.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"

/// A dialog that edits one record: its code, which is a fixed prefix and three digits, its name, and whatever else its
/// kind has. A refused OK leaves it open, with the reason in its message line.
class RecordSetDlg : public CDialog
{
protected:
    /// Why a record cannot be saved; empty when it can.
    using Refusal = std::optional<const char*>;

    struct Description
    {
        UINT templateId;
        const char* codePrefix;
        int prefixId;
        int suffixId;
        int nameId;
        int messageId;
        int maxNameBytes = 8;
        const char* badNameMessage = "请填写品种简称,要求不多于8个字符或4个汉字.";
    };

    static constexpr const char* kCodeTaken = "已经有相同代码的品种,请作修改.";

    RecordSetDlg(const Description& description, const CWnd* parent);

    /// Checks the remaining values and writes them all into the record. The code and the name have passed.
    virtual Refusal Commit(const CString& code, const CString& name) = 0;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    /// Makes the dialog edit the record at `index` of the host's list, and not a new one.
    void EditExisting(int index, const CString& code, const CString& name);
    int OwnIndex() const { return m_ownIndex; }
    bool IsNew() const { return m_ownIndex == host::store::kNewRecord; }

private:
    Refusal CheckAndCommit();

    Description m_description;
    int m_ownIndex = host::store::kNewRecord;
    CString m_suffix;
    CString m_name;
};
