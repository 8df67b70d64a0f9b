/*
 * Screens companies by the filter rows, the ticked industries and brokers and the trade mode
 * boxes, and shows those that pass. OnInitDialog loads the names and the companies; OnSelect
 * guards a run, in which RunScreening refreshes the records, reads the criteria and replaces
 * m_result. The export writes m_result, while adding to a block and opening a company read the
 * rows of the result list. m_busy is set for the length of a run, because the host's command may
 * let other messages through to the dialog.
 */
#include "screener/DlgSbXGQ.h"

#include "DisplayScale.h"
#include "HostBridge.h"
#include "Utilities.h"
#include "WholeFile.h"
#include "framework/FileDialog.h"
#include "framework/Menu.h"
#include "framework/Screen.h"
#include "screener/FilterRows.h"
#include "screener_ids.h"

#include <shellapi.h>

namespace
{
constexpr int kChoiceImageSize = 16;

struct ModeBox
{
    int id;
    TradeMode mode;
};

// OnInitDialog ticks every box of this table and ReadCriteria reads them from it, so a further
// mode needs only its entry here.
constexpr ModeBox kModeBoxes[] = {{IDC_SB_CONTINUOUS, TradeMode::Continuous},
                                  {IDC_SB_MARKET_MAKING, TradeMode::MarketMaking},
                                  {IDC_SB_CALL_AUCTION, TradeMode::CallAuction},
                                  {IDC_SB_OTHER_MODE, TradeMode::Other}};

/// The row that a click notification is about, or -1.
int ClickedRow(const NMHDR* header)
{
    // The cast holds only for click notifications such as NM_CLICK, NM_DBLCLK and NM_RCLICK, which
    // carry this structure.
    return reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem;
}
} // namespace

CDlgSbXGQ::CDlgSbXGQ(const CWnd* parent) : CDialog(IDD_SB_SCREENER, parent) {}

const MessageMap& CDlgSbXGQ::GetMessageMap() const
{
    // The operator range takes in every id from the first to the last, so the operator lists need
    // consecutive ids.
    static constexpr MessageEntry entries[] = {
        on::ControlRange<&CDlgSbXGQ::OnOperatorChanged>(CBN_SELCHANGE, IDC_SB_SHARES_OP, IDC_SB_VALUE_OP),
        on::Notify<&CDlgSbXGQ::OnChoiceClick>(NM_CLICK, IDC_SB_INDUSTRIES),
        on::Notify<&CDlgSbXGQ::OnChoiceClick>(NM_CLICK, IDC_SB_BROKERS),
        on::Notify<&CDlgSbXGQ::OnChoiceKey>(LVN_KEYDOWN, IDC_SB_INDUSTRIES),
        on::Notify<&CDlgSbXGQ::OnChoiceKey>(LVN_KEYDOWN, IDC_SB_BROKERS),
        on::Command<&CDlgSbXGQ::OnSelect>(IDC_SB_RUN),
        on::Notify<&CDlgSbXGQ::OpenSelected>(NM_DBLCLK, IDC_SB_RESULTS),
        on::Notify<&CDlgSbXGQ::OnResultRClick>(NM_RCLICK, IDC_SB_RESULTS),
        on::Command<&CDlgSbXGQ::ExportResults>(ID_SB_EXPORT),
        on::Command<&CDlgSbXGQ::AddToBlock>(ID_SB_ADD_TO_BLOCK),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return map;
}

void CDlgSbXGQ::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_SB_RESULTS, m_resultList);
    DDX_Control(dx, IDC_SB_BROKERS, m_brokers);
    DDX_Control(dx, IDC_SB_INDUSTRIES, m_industries);
}

BOOL CDlgSbXGQ::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const ModeBox& box : kModeBoxes)
        CheckDlgButton(box.id, true);
    ShowCount();
    // The names have to be loaded before FillChoiceLists, which fills both lists from them.
    m_names = LoadNameTables();
    FillChoiceLists();
    BuildFilters(*this);
    m_resultList.InitResultList(m_hWnd);
    m_companies = LoadCodes();
    CenterWindow();
    return TRUE;
}

void CDlgSbXGQ::FillChoiceLists()
{
    const int size = ScaleForWindow(m_hWnd, kChoiceImageSize);
    m_choiceImages.Create(size, size, ILC_COLOR8 | ILC_MASK);
    // The order matters: ChoiceList shows picture 0 for an entry that is not chosen and picture 1
    // for a chosen one.
    m_choiceImages.AddIcon(IDI_SB_NOT_CHOSEN);
    m_choiceImages.AddIcon(IDI_SB_CHOSEN);
    m_industries.Fill(m_names.industries, m_choiceImages);
    m_brokers.Fill(m_names.brokers, m_choiceImages);
}

BOOL CDlgSbXGQ::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_CHAR)
    {
        const WPARAM typed = message->wParam;
        // A point is let through only while the control's text has none, so "1.5" takes no second
        // one. This holds for characters typed into any control of the dialog. The space bar still
        // ticks an entry, because the list reports it from the key press and not from the
        // character.
        const bool allowed = typed == '.' ? FromHandle(message->hwnd)->GetWindowText().Find('.') < 0
                                          : (typed >= '0' && typed <= '9') || typed == '\b';
        if (!allowed)
            return TRUE;
    }
    return CDialog::PreTranslateMessage(message);
}

void CDlgSbXGQ::OnOperatorChanged(UINT id)
{
    LayoutFilterRow(*this, static_cast<int>(id));
}

void CDlgSbXGQ::OnChoiceClick(NMHDR* header, LRESULT*)
{
    ToggleChoice(*header);
}

void CDlgSbXGQ::OnChoiceKey(NMHDR* header, LRESULT*)
{
    if (reinterpret_cast<const NMLVKEYDOWN*>(header)->wVKey == VK_SPACE)
        ToggleChoice(*header);
}

void CDlgSbXGQ::ToggleChoice(const NMHDR& source)
{
    // A click or key handled while a run is still going changes no tick.
    if (!m_busy)
        (source.idFrom == IDC_SB_INDUSTRIES ? m_industries : m_brokers).ToggleChoice();
}

Criteria CDlgSbXGQ::ReadCriteria() const
{
    // The values follow the order of the members of Criteria. The modes start empty, and if no box
    // is ticked they stay so, which lets companies of every mode through.
    Criteria criteria{ReadFilterRows(*this), m_industries.ChosenCodes(), m_brokers.ChosenCodes()};
    for (const ModeBox& box : kModeBoxes)
    {
        if (IsDlgButtonChecked(box.id))
            criteria.modes.push_back(box.mode);
    }
    return criteria;
}

void CDlgSbXGQ::ShowCount()
{
    SetDlgItemText(IDC_SB_COUNT, FormatText("结果:%zu/%zu", m_result.size(), m_companies.size()));
    // Paints the count at once, without waiting for the message loop.
    GetDlgItem(IDC_SB_COUNT)->UpdateWindow();
}

void CDlgSbXGQ::OnSelect()
{
    // Tests and sets the flag in one step, so that a second start during a run returns here and
    // leaves the flag to the first.
    if (std::exchange(m_busy, true))
        return;
    // This has to be asked before the button is disabled, as a disabled window loses the keyboard.
    const bool hadFocus = GetDlgItem(IDC_SB_RUN)->HasFocus();
    GetDlgItem(IDC_SB_RUN)->EnableWindow(false);
    const bool completed = framework::Guarded(false, [this] { return RunScreening(); });
    GetDlgItem(IDC_SB_RUN)->EnableWindow(true);
    // Disabling the button took the keyboard away from the whole dialog.
    if (hadFocus && !::GetFocus())
        GetDlgItem(IDC_SB_RUN)->SetFocus();
    m_busy = false;

    // An empty result means that no company matched only if the run came to its end.
    if (completed && m_result.empty())
        ShowNotice(m_hWnd, "没有符合条件的记录.\r\n\r\n");
}

bool CDlgSbXGQ::RunScreening()
{
    // Set up before the host's command, during which the dialog may be closed; its controls must
    // not be touched after that.
    const WindowWatch alive(this);
    // Without the host's command the records already held are screened as they are.
    if (host::HasCommand())
    {
        host::RunInternalCommand(kRefreshNeeqQuotesPath);
        FetchRecords(m_companies);
    }
    if (!alive)
        return false;
    // The criteria are read after the refresh, so a filter changed in the meantime counts in this
    // run.
    m_result = Screen(m_companies, ReadCriteria());
    ShowCount();
    m_resultList.ShowResults(m_result, m_names);
    return true;
}

void CDlgSbXGQ::OnResultRClick(NMHDR* header, LRESULT*)
{
    // A right click beside the rows brings up no menu.
    if (ClickedRow(header) < 0)
        return;
    CMenu menu;
    menu.AppendMenu(MF_STRING, ID_SB_EXPORT, "导出选股结果");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_SB_ADD_TO_BLOCK, "选股结果加入到板块");
    // The choice comes back to this dialog as a command, which the message map hands to
    // ExportResults or AddToBlock.
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, CursorPosition(), this);
}

void CDlgSbXGQ::ExportResults()
{
    CFileDialog file(CFileDialog::Kind::Save, "txt", "", "(*.xls)|*.xls|(*.txt)|*.txt||", this);
    if (file.DoModal() != IDOK)
        return;
    const CString& path = file.GetPathName();
    // The ending of the chosen path decides the format, not the filter picked in the file dialog.
    // The file is opened only after it has been written.
    if (ReplaceWholeFile(path, FormatExport(m_result, m_names, path.EndsWith(".xls")).View()))
        ShellExecuteA(m_hWnd, "open", path, nullptr, nullptr, SW_SHOWNORMAL);
    else
        ShowNotice(m_hWnd, "导出失败,无法写入文件:\r\n" + path + "\r\n\r\n", MB_OK | MB_ICONERROR);
}

void CDlgSbXGQ::AddToBlock()
{
    std::vector<BlockCodeEntry> entries;
    // Takes every row of the list in the order shown, whether selected or not.
    for (int row = 0, count = m_resultList.GetItemCount(); row < count; ++row)
        entries.push_back(host::ToBlockEntry(m_resultList.InstrumentAt(row)));
    if (!entries.empty())
        host::AddToBlock(entries);
}

/// The row under the pointer, not the selected one: a click in the list's link column selects nothing.
void CDlgSbXGQ::OpenSelected(NMHDR* header, LRESULT*)
{
    // A double click beside the rows passes -1, and the test for an empty code keeps such a click
    // from opening anything.
    if (const Instrument company = m_resultList.InstrumentAt(ClickedRow(header)); !company.code.IsEmpty())
        host::OpenInstrument(company);
}
