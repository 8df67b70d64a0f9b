#pragma once

#include "filecheck/CheckFileWorker.h"
#include "framework/Dialog.h"
#include "list/XListCtrl.h"

#include <array>

/// The system-file check: compares the host's installed files with the list of expected sums that its maker
/// publishes for its version. It runs modally; a run's rows are added below those of the runs before.
class CDlgCheckFile : public CDialog
{
public:
    explicit CDlgCheckFile(const CWnd* parent = nullptr);
    ~CDlgCheckFile() override;

    /// The worker's message: wParam a CheckOutcome.
    static constexpr UINT WM_CHECK_DONE = WM_USER + 12288;

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void InitList();
    void OnStart();
    LRESULT OnCheckDone(WPARAM outcome, LPARAM run);
    /// A row for each expected file, with the progress bar following; answers how many passed.
    int AddResultRows();
    /// One row, whose path raises the widest path seen. The caller turns redrawing off and applies the width.
    void AddResultRow(const CDC& dc, const CString& path, bool good);
    void OnDestroy();
    void SetProgress(int percent);

    CXListCtrl m_list;
    CString m_status;
    static constexpr std::size_t kMostColumns = 50;
    int m_columnCount = 0;
    std::array<int, kMostColumns> m_baseWidths{};
    std::array<int, kMostColumns> m_widths{};
    std::vector<CString> m_titles;
    CheckFileWorker m_worker;
    int m_widestPath = 0;
};
