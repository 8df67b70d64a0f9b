#pragma once

#include "ManagerPage.h"
#include "controls/Label.h"

/// The page of the codes that stand for delisted shares.
class CLocalPtStkMngDlg : public ManagerPage
{
public:
    CLocalPtStkMngDlg();

private:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    void FetchRecords() override;
    int RecordCount() const override { return static_cast<int>(m_records.size()); }
    CStringArray CellsOf(int index) const override;
    bool AddRecord() override;
    void ModifyRecord(int index) override;

    std::span<const LocalPtStkRecord> m_records;
    CLabel m_help;
};
