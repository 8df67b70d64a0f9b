#include "windows/MyNoteDlg.h"

#include "DisplayScale.h"
#include "notepad_ids.h"

namespace
{
// Sizes are at 96 DPI.
constexpr int kButtonTop = 2;
constexpr int kButtonBottom = 27;
constexpr int kTitlesTop = 29;
constexpr int kScrollBarRoom = 16;
constexpr int kColumnGap = 2;
constexpr int kTabsTop = 3;
constexpr int kTabsHeight = 20;
constexpr int kTabsFontHeight = 12;
constexpr CPoint kToolBarCorner{272, 25};
constexpr int kBodyGap = 5;
/// Any narrower, and the controls at the right edge would cover the toolbar.
constexpr CSize kLeastWindow{760, 200};

/// From the left column. A list's rectangle includes what drops down.
constexpr CRect kFaceList{0, 25, 99, 325};
constexpr CRect kSizeList{101, 25, 155, 325};
/// From the right edge.
constexpr CRect kTopmostButton{-225, 26, -170, 47};
constexpr CRect kSearchEdit{-170, 26, -55, 47};
constexpr CRect kSearchButton{-55, 26, 0, 47};

/// The title list's background, for one partition after the other.
constexpr COLORREF kListColors[] = {0xD0C1E2, 0xAED5C7, 0xB7B5F3, 0xE7BBCA, 0xC5CEB1};
} // namespace

int CMyNoteDlg::Scale(int size) const
{
    return ScaleByDpi(kDesignDpi, m_dpi, size);
}

bool CMyNoteDlg::CreateControls()
{
    m_dpi = GetWindowDpi(m_hWnd);
    if (const int width = GetDlgItem(IDC_NOTE_MANAGE)->GetWindowRect().Width(); width > 0)
        m_leftWidth = ScaleByDpi(m_dpi, kDesignDpi, width);

    const HICON icon = LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDI_NOTEPAD));
    SendPointer(WM_SETICON, ICON_BIG, icon);
    SendPointer(WM_SETICON, ICON_SMALL, icon);

    m_body.SendMessage(EM_AUTOURLDETECT, TRUE);
    m_titleList.Prepare();
    m_titleList.AddColumn("", 0);
    FillFontLists();
    if (!m_toolBar.Create(*this, CPoint(Scale(kToolBarCorner.x), Scale(kToolBarCorner.y)), m_dpi) || !CreateTabs())
        return false;

    const CRect window = GetWindowRect();
    SetWindowPos(nullptr, 0, 0, std::max(window.Width(), Scale(kLeastWindow.cx)), window.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RepositionControls();
    return true;
}

bool CMyNoteDlg::CreateTabs()
{
    auto tabs = MakeWindow<CSwitchEx>(m_hWnd);
    if (!tabs->Create(CSwitchEx::kClassName, "", WS_CHILD | WS_VISIBLE, CRect(), this, IDC_NOTE_TABS))
        return false;
    tabs->SetStyle(CSwitchEx::Style::TopTabs);
    tabs->SetColors(GetSysColor(COLOR_BTNFACE), 0x00FFFF, 0xDCDCDC, 0xE4E4E4, 0, 0, 0x0000FF, 0x444444, 0x444444,
                    Scale(kTabsFontHeight), "宋体");
    m_tabs = std::move(tabs);
    return true;
}

void CMyNoteDlg::ShowTabs()
{
    if (m_tabNames != m_notebook.Partitions())
    {
        m_tabNames = m_notebook.Partitions();
        m_tabs->DeleteAllItems();
        for (int index = 0; index < std::ssize(m_tabNames); ++index)
            m_tabs->InsertItem(index, m_tabNames[index], WM_NOTE_PARTSWITCH, 0, 0, true);
        RepositionControls();
    }
    m_tabs->SetCurSel(m_notebook.PartitionIndex());
}

void CMyNoteDlg::SetNoteListColor()
{
    const COLORREF color = kListColors[m_notebook.PartitionIndex() % std::size(kListColors)];
    m_titleList.SendMessage(LVM_SETTEXTBKCOLOR, 0, color);
    m_titleList.SendMessage(LVM_SETBKCOLOR, 0, color);
    m_titleList.Invalidate();
}

void CMyNoteDlg::RepositionControls()
{
    const CSize client = GetClientRect().Size();
    const int left = Scale(m_leftWidth);
    const int right = left + Scale(kColumnGap);
    const auto place = [this](int id, const CRect& design, int fromX) {
        GetDlgItem(id)->MoveWindow(
            CRect(fromX + Scale(design.left), Scale(design.top), fromX + Scale(design.right), Scale(design.bottom)));
    };

    place(IDC_NOTE_MANAGE, {0, kButtonTop, m_leftWidth, kButtonBottom}, 0);
    place(IDC_NOTE_FACE, kFaceList, right);
    place(IDC_NOTE_SIZE, kSizeList, right);
    place(IDC_NOTE_TOPMOST, kTopmostButton, client.cx);
    place(IDC_NOTE_SEARCH_TEXT, kSearchEdit, client.cx);
    place(IDC_NOTE_SEARCH, kSearchButton, client.cx);
    m_titleList.MoveWindow(CRect(0, Scale(kTitlesTop), left, client.cy));
    m_titleList.SetColumnWidth(0, left - Scale(kScrollBarRoom));
    m_body.MoveWindow(CRect(left, m_toolBar.GetRectInParent().bottom + kBodyGap, client.cx, client.cy));
    m_tabs->SetWindowPos(nullptr, right, Scale(kTabsTop), client.cx - right, Scale(kTabsHeight),
                         SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CMyNoteDlg::OnSize(UINT type, int, int)
{
    Default();
    if (m_tabs && type != SIZE_MINIMIZED)
        RepositionControls();
}

void CMyNoteDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize = {Scale(kLeastWindow.cx), Scale(kLeastWindow.cy)};
}
