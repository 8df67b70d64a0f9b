#pragma once

#include "ManagerPage.h"

/// The page of the instruments whose bars the host imports from text files. It hands its flag back to the host however
/// the sheet was closed.
class CLocalExternMngDlg : public ManagerPage
{
public:
    CLocalExternMngDlg();
    ~CLocalExternMngDlg() override;

private:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;

    void FetchRecords() override;
    int RecordCount() const override { return static_cast<int>(m_records.size()); }
    CStringArray CellsOf(int index) const override;
    bool AddRecord() override;
    void ModifyRecord(int index) override;

    void OnReimport();

    std::span<const LocalExternRecord> m_records;
    bool m_closeLine;
};
