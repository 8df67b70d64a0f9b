/*
 * Runs the check when the dialog opens and again for each press of the start button, and lists the
 * expected files as passed or failed. OnStart disables the button and starts the worker;
 * OnCheckDone, reached through a posted message, reads the worker's maps, adds the rows and
 * enables the button again. Between the two the GUI thread reads neither map. InitList has to run
 * before the first result, since each row starts from the column widths it stores.
 */
#include "filecheck/DlgCheckFile.h"

#include "Utilities.h"
#include "list/ToolList.h"
#include "tools_ids.h"

#include <commctrl.h>

namespace
{
constexpr const char* kTitles[] = {" 文件路径名称 ", " 验证结果 "};
constexpr int kPathColumn = 0;
constexpr int kResultColumn = 1;
constexpr int kTitleMargin = 50;
constexpr COLORREF kGoodColour = RGB(0, 0, 0);
constexpr COLORREF kBadColour = RGB(255, 0, 0);
constexpr BYTE kPathCellFlag = 0;
constexpr BYTE kResultCellFlag = 2;

constexpr UINT kStopIcon = MB_OK | MB_ICONSTOP;
constexpr int kProgressStep = 10;
} // namespace

CDlgCheckFile::CDlgCheckFile(const CWnd* parent) : CDialog(IDD_CHECK_FILE, parent) {}

CDlgCheckFile::~CDlgCheckFile()
{
    // The window goes while the members still exist, because OnDestroy uses m_worker.
    DestroyWindow();
}

const MessageMap& CDlgCheckFile::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Message<&CDlgCheckFile::OnCheckDone>(WM_CHECK_DONE),
        on::Command<&CDlgCheckFile::OnStart>(IDC_CF_START),
        on::Destroy<&CDlgCheckFile::OnDestroy>(),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return map;
}

void CDlgCheckFile::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_CF_LIST, m_list);
    DDX_Text(dx, IDC_CF_STATUS, m_status);
}

BOOL CDlgCheckFile::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_widestPath = 0;
    GetDlgItem(IDC_CF_PROGRESS)->SendMessage(PBM_SETRANGE32, 0, 100);
    InitList();
    CenterWindow();
    OnStart();
    return TRUE;
}

void CDlgCheckFile::InitList()
{
    PrepareToolList(m_list, m_hWnd);
    const CClientDC dc(&m_list);
    // The titles are measured in the header's own font, which need not be the one the rows use.
    const ScopedSelect font(dc, *m_list.GetHeaderCtrl()->GetFont());
    m_titles.assign(std::begin(kTitles), std::end(kTitles));
    m_columnCount = std::ssize(m_titles);
    for (int column = 0; column < m_columnCount; ++column)
    {
        const int width = dc.GetTextExtent(m_titles[column]).cx;
        m_list.InsertColumn(column, m_titles[column], LVCFMT_CENTER, width);
        // The column itself starts without the margin. AddResultRow takes this larger width as the
        // least for a path, so the first row added already widens the path column to it.
        m_baseWidths[column] = width + kTitleMargin;
    }
}

void CDlgCheckFile::OnStart()
{
    GetDlgItem(IDC_CF_START)->EnableWindow(false);
    m_worker.SetNotify(m_hWnd, WM_CHECK_DONE);
    m_worker.Stop();
    // A failure here does not end the run: after the box the worker starts with the address it had
    // before.
    if (!m_worker.Prepare())
    {
        // The box dispatches messages while it is open, so the dialog may be gone when it returns.
        const WindowWatch alive(this);
        QvnMessageBox(m_hWnd, "版本解析出错！", kStopIcon);
        if (!alive)
            return;
    }
    // No thread will report this run, so the dialog posts the notice itself; OnCheckDone then
    // shows the failure and enables the button as for any other run.
    if (!m_worker.Start())
        PostMessage(WM_CHECK_DONE, static_cast<WPARAM>(CheckOutcome::DownloadFailed), m_worker.CurrentRun());
}

LRESULT CDlgCheckFile::OnCheckDone(WPARAM outcome, LPARAM run)
{
    // A refused notice changes nothing, and the button stays as it is for the run that is still to
    // report.
    if (!m_worker.TakeNotice(run))
        return 0;
    // The boxes are shown here rather than on the worker's thread, so that no box can hold up the dialog's closing.
    const WindowWatch alive(this);
    if (outcome == static_cast<WPARAM>(CheckOutcome::DownloadFailed))
        QvnMessageBox(m_hWnd, "验证文件比较失败!", kStopIcon);
    else if (outcome == static_cast<WPARAM>(CheckOutcome::NothingToCompare))
        QvnMessageBox(m_hWnd, "没有找到可对比的验证文件!", kStopIcon);
    // After a failure box the method goes on, so that the status, the bar and the button reach
    // their final state in every outcome.
    if (!alive)
        return 0;

    const int count = static_cast<int>(m_worker.Expected().size());
    m_status = FormatText("文件总数:%d", count);
    SetDlgItemText(IDC_CF_STATUS, m_status);
    // Paints the total at once, as adding the rows keeps this thread from handling paint messages.
    GetDlgItem(IDC_CF_STATUS)->UpdateWindow();

    const int good = AddResultRows();
    // The rows alone end below 100: the last of 25 gives 24 * 100 / 25 = 96.
    SetProgress(100);
    m_status = FormatText("文件总数:%d 成功:%d 失败:%d", count, good, count - good);
    SetDlgItemText(IDC_CF_STATUS, m_status);
    GetDlgItem(IDC_CF_START)->EnableWindow(true);
    return 0;
}

int CDlgCheckFile::AddResultRows()
{
    const FileSums& expected = m_worker.Expected();
    const FileSums& computed = m_worker.Computed();
    const int count = static_cast<int>(expected.size());
    int good = 0;
    int index = 0;
    // One step below zero, so that the first row already sets the bar, to 0. With 25 files the
    // next moves come at 12 and 24 percent.
    int shown = -kProgressStep;
    const int widestBefore = m_widestPath;
    m_list.SetRedraw(false);
    {
        const CClientDC dc(&m_list);
        const ScopedSelect font(dc, *m_list.GetFont());
        for (const auto& [path, sum] : expected)
        {
            const auto found = computed.find(path);
            // A file without a computed sum counts as failed. Both sums are put in upper case as
            // copies, so the case of the hexadecimal digits does not matter and the maps stay
            // unchanged.
            const bool passed =
                found != computed.end() && CString(found->second).MakeUpper() == CString(sum).MakeUpper();
            good += passed;
            AddResultRow(dc, path, passed);
            // The bar paints itself at once, so it moves in steps rather than with every row.
            const int percent = static_cast<int>(static_cast<long long>(index++) * 100 / count);
            if (percent >= shown + kProgressStep)
                SetProgress(shown = percent);
        }
        // Only a path wider than all before widens the column, so that a width the user dragged stays until then;
        // and once for all the rows, for each change of a width lays the whole list out again.
        if (m_widestPath > widestBefore)
            m_list.SetColumnWidth(kPathColumn, m_widestPath);
    }
    m_list.SetRedraw(true);
    m_list.Invalidate();
    return good;
}

void CDlgCheckFile::AddResultRow(const CDC& dc, const CString& path, bool good)
{
    m_widths = m_baseWidths;
    // The caller has counted the file already, so a row that cannot be inserted is missing from
    // the list but not from the totals.
    const int row = m_list.InsertItem(m_list.GetItemCount(), path, kGoodColour, kToolListBackground);
    if (row < 0)
        return;
    m_widths[kPathColumn] = std::max<int>(m_baseWidths[kPathColumn], dc.GetTextExtent(path).cx);
    m_list.SetZqdm(row, path);
    const char* const result = good ? "成功" : "失败";
    m_list.SetItemTextColor(row, kResultColumn, result, good ? kGoodColour : kBadColour, kToolListBackground);
    m_list.SetRealZjzh(row, CString(result));
    m_list.SetSubItemFlag(row, kPathColumn, kPathCellFlag);
    m_list.SetSubItemFlag(row, kResultColumn, kResultCellFlag);
    m_widestPath = std::max(m_widestPath, m_widths[kPathColumn]);
}

void CDlgCheckFile::SetProgress(int percent)
{
    GetDlgItem(IDC_CF_PROGRESS)->SendMessage(PBM_SETPOS, static_cast<WPARAM>(percent));
}

void CDlgCheckFile::OnDestroy()
{
    // Gives up a run that is still going, so that it posts nothing to a window that is being
    // destroyed.
    m_worker.Stop();
}
