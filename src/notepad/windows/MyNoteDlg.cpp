#include "windows/MyNoteDlg.h"

#include "Globals.h"
#include "Utilities.h"
#include "notepad_ids.h"
#include "windows/SetPartDlg.h"

namespace
{
constexpr COLORREF kHitColor = RGB(255, 0, 255);
}

CMyNoteDlg::CMyNoteDlg(const CWnd* parent) : CDialog(IDD_NOTEPAD, parent), m_notebook(g_notesRoot, m_body) {}

CMyNoteDlg::~CMyNoteDlg()
{
    m_tearingDown = true;
    DestroyWindow();
}

const MessageMap& CMyNoteDlg::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Size<&CMyNoteDlg::OnSize>(),
        on::GetMinMaxInfo<&CMyNoteDlg::OnGetMinMaxInfo>(),
        on::Timer<&CMyNoteDlg::OnTimer>(),
        on::Message<&CMyNoteDlg::OnPartitionChanged>(WM_NOTE_PARTSWITCH),
        on::Message<&CMyNoteDlg::OnNameAgain>(kNameAgainMessage),
        on::Message<&CMyNoteDlg::OnResultClosed>(kResultClosedMessage),
        on::Notify<&CMyNoteDlg::OnTitleClick>(NM_CLICK, IDC_NOTE_TITLES),
        on::Notify<&CMyNoteDlg::OnTitleDblClick>(NM_DBLCLK, IDC_NOTE_TITLES),
        on::Notify<&CMyNoteDlg::OnTitleEdit>(LVN_BEGINLABELEDITA, IDC_NOTE_TITLES),
        on::Notify<&CMyNoteDlg::OnTitleRenamed>(LVN_ENDLABELEDITA, IDC_NOTE_TITLES),
        on::Control<&CMyNoteDlg::OnTitleKey>(LBN_SELCHANGE, IDC_NOTE_TITLES),
        on::Control<&CMyNoteDlg::OnBodyChange>(EN_CHANGE, IDC_NOTE_BODY),
        on::Control<&CMyNoteDlg::OnFaceChange>(CBN_SELCHANGE, IDC_NOTE_FACE),
        on::Control<&CMyNoteDlg::OnSizeChange>(CBN_SELCHANGE, IDC_NOTE_SIZE),
        on::Command<&CMyNoteDlg::OnPartitionSettings>(IDC_NOTE_MANAGE),
        on::Command<&CMyNoteDlg::OnSearch>(IDC_NOTE_SEARCH),
        on::Command<&CMyNoteDlg::OnTopmost>(IDC_NOTE_TOPMOST),
        on::Command<&CMyNoteDlg::OnTextColor>(ID_NOTE_TEXT_COLOR),
        on::Command<&CMyNoteDlg::OnBold>(ID_NOTE_BOLD),
        on::Command<&CMyNoteDlg::OnItalic>(ID_NOTE_ITALIC),
        on::Command<&CMyNoteDlg::OnUnderline>(ID_NOTE_UNDERLINE),
        on::Command<&CMyNoteDlg::OnAlignLeft>(ID_NOTE_ALIGN_LEFT),
        on::Command<&CMyNoteDlg::OnAlignCenter>(ID_NOTE_ALIGN_CENTER),
        on::Command<&CMyNoteDlg::OnAlignRight>(ID_NOTE_ALIGN_RIGHT),
        on::Command<&CMyNoteDlg::OnInsertURL>(ID_NOTE_INSERT_LINK),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return map;
}

void CMyNoteDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NOTE_HIDDEN_EDITOR, m_hiddenEditor);
    DDX_Control(dx, IDC_NOTE_BODY, m_body);
    DDX_Control(dx, IDC_NOTE_FACE, m_faceList);
    DDX_Control(dx, IDC_NOTE_SIZE, m_sizeList);
    DDX_Control(dx, IDC_NOTE_TITLES, m_titleList);
}

bool CMyNoteDlg::Create(const CWnd* parent)
{
    return CDialog::Create(IDD_NOTEPAD, parent);
}

BOOL CMyNoteDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!CreateControls() || !m_notebook.Open())
    {
        EndDialog(IDABORT);
        return FALSE;
    }
    ShowSelection();
    m_body.SetEventMask(ENM_CHANGE | ENM_LINK);
    m_body.SetFocus();
    return FALSE;
}

bool CMyNoteDlg::Present(const std::optional<CString>& line)
{
    const bool done = !line || m_notebook.AppendLine(*line);
    ShowWindow(IsIconic() ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(IsWindowEnabled() ? m_hWnd : GetLastActivePopup(m_hWnd));
    UpdateWindow();
    FollowNotebook();
    return done;
}

void CMyNoteDlg::SaveForTeardown()
{
    m_tearingDown = true;
    m_notebook.TakeComplaint();
    while (m_hWnd && !m_notebook.SaveCurrentNote())
    {
        if (Tell(m_notebook.TakeComplaint(), MB_ICONERROR | MB_RETRYCANCEL) != IDRETRY)
            break;
    }
    m_notebook.SaveExitState();
}

int CMyNoteDlg::Tell(const char* text, UINT type)
{
    return QvnMessageBox(m_manager ? m_manager->GetSafeHwnd() : m_hWnd, text, type);
}

/// Enter, which must not close the window.
void CMyNoteDlg::OnOK()
{
    if (GetDlgItem(IDC_NOTE_SEARCH_TEXT)->HasFocus())
        OnSearch();
}

void CMyNoteDlg::OnCancel()
{
    if (SaveBeforeLeaving())
    {
        m_notebook.SaveExitState();
        CDialog::OnCancel();
    }
    FollowNotebook();
}

void CMyNoteDlg::OnPartitionSettings()
{
    if (!m_manager && SaveBeforeLeaving())
    {
        SetPartDlg manager(*this, m_notebook);
        m_manager = &manager;
        manager.DoModal();
        m_manager = nullptr;
    }
    FollowNotebook();
}

void CMyNoteDlg::OnSearch()
{
    if (!SaveBeforeLeaving())
    {
        FollowNotebook();
        return;
    }
    const CString text = GetDlgItemText(IDC_NOTE_SEARCH_TEXT);
    std::vector<SearchHit> hits = m_notebook.Search(text, m_hiddenEditor);
    if (hits.empty())
    {
        Tell("没有此内容!\r\n", MB_ICONEXCLAMATION);
        return;
    }

    FindDlg& results = *m_resultWindows.emplace_back(MakeWindow<FindDlg>(*this, text, std::move(hits)));
    if (results.Create(IDD_NOTE_FIND, this))
        results.ShowWindow(SW_SHOW);
}

LRESULT CMyNoteDlg::OnResultClosed(WPARAM, LPARAM closed)
{
    // Nothing shows a closed result window again. Those of a minimised notepad are hidden too, and stay.
    std::erase_if(m_resultWindows, [closed](const auto& window) {
        return window->GetSafeHwnd() == reinterpret_cast<HWND>(closed) && !window->IsWindowVisible();
    });
    return 0;
}

void CMyNoteDlg::OpenHit(const SearchHit& hit, const CString& searchText)
{
    // A question that is open over the notepad is about the current note.
    if (!IsWindowEnabled())
        return;
    const WindowInUse inUse(*this);
    ShowWindow(SW_SHOWNA);
    if (MayLeaveNote() && m_notebook.ShowHit(hit))
        m_body.ColorOccurrences(searchText, kHitColor);
    FollowNotebook();
}

void CMyNoteDlg::OnTopmost()
{
    m_topmost = !m_topmost;
    SetDlgItemText(IDC_NOTE_TOPMOST, m_topmost ? "取消置顶" : "窗口置顶");
    SetWindowPos(m_topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void DispatchWaitingMessages()
{
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
    {
        // Taken from the queue, the end of the loop would be lost: it goes back for the loop that runs it.
        if (message.message == WM_QUIT)
            return PostQuitMessage(static_cast<int>(message.wParam));
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
