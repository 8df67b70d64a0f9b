#include "windows/NoteList.h"

#include "DisplayScale.h"

namespace
{
constexpr int kRowHeight = 18;
}

const MessageMap& NoteList::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::KeyDown<&NoteList::OnKey>(),
        on::Char<&NoteList::OnKey>(),
    };
    static const MessageMap map(entries, CListCtrl::GetMessageMap());
    return map;
}

void NoteList::Prepare()
{
    SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_rowImages.Create(1, ScaleForWindow(::GetParent(m_hWnd), kRowHeight), ILC_COLOR32 | ILC_MASK);
    m_rowImages.UseForRowsOf(*this);
}

void NoteList::AddColumn(const char* header, int width)
{
    // The control keeps its first column to the left, but not one that becomes the first.
    const bool isFirst = m_columnCount == 0;
    if (isFirst)
        InsertColumn(0, "", LVCFMT_LEFT, 0);
    InsertColumn(m_columnCount + isFirst, header, LVCFMT_CENTER, width);
    if (isFirst)
        SendMessage(LVM_DELETECOLUMN, 0);
    ++m_columnCount;
}

void NoteList::Show(const CStringArray& texts, int selectedRow)
{
    if (texts != m_texts)
    {
        m_texts = texts;
        SetRedraw(false);
        DeleteAllItems();
        for (const CString& text : texts)
            InsertItem(GetItemCount(), text);
        SetRedraw(true);
    }
    SelectRow(selectedRow < GetItemCount() ? selectedRow : -1);
}

void NoteList::OnKey(UINT)
{
    const int before = GetFirstSelectedRow();
    Default();
    if (GetFirstSelectedRow() != before)
        ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(m_hWnd));
}
