#pragma once

#include "ManagerPage.h"
#include "controls/Label.h"

/// The page of the local composite indexes. It hands its two flags back to the host however the sheet was closed.
class CLocalIndexMngDlg : public ManagerPage
{
public:
    CLocalIndexMngDlg();
    ~CLocalIndexMngDlg() override;

private:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    void FetchRecords() override;
    int RecordCount() const override { return static_cast<int>(m_records.size()); }
    CStringArray CellsOf(int index) const override;
    bool AddRecord() override;
    void ModifyRecord(int index) override;
    void OnListShown() override { ShowDescription(); }

    void OnRefreshAll();
    void OnRowClick(NMHDR*, LRESULT*);
    void ShowDescription();

    std::span<const LocalIndexRecord> m_records;
    CLabel m_help;
    bool m_autoCalc;
    bool m_closeLine;
};
