#pragma once

#include "RecordSetDlg.h"
#include "ReferenceList.h"
#include "framework/ListBox.h"

/// Binds a code to the market and code under which a delisted share was traded.
class CLocalPtStkSetDlg : public RecordSetDlg
{
public:
    explicit CLocalPtStkSetDlg(const CWnd* parent);

    void SetRecord(const LocalPtStkRecord& record, int index);
    /// Complete once the dialog has ended with OK.
    LocalPtStkRecord& Record() { return m_record; }

private:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    Refusal Commit(const CString& code, const CString& name) override;

    void LoadReferenceList();
    void OnReferenceDblClk();

    LocalPtStkRecord m_record{};
    CString m_formerCode;
    /// -1 once read back when the stored market has no button and the user chose no other.
    int m_market = kMarketShenzhen;
    CListBox m_referenceBox;
    std::vector<ReferenceShare> m_reference;
};
