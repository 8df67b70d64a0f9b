#include "windows/FindDlg.h"

#include "notepad_ids.h"
#include "windows/MyNoteDlg.h"

namespace
{
struct Column
{
    const char* header;
    int percent;
};

constexpr Column kColumns[] = {{"分区", 15}, {"分区名称", 38}, {"所在便笺", 38}};
} // namespace

FindDlg::FindDlg(CMyNoteDlg& notepad, CString searchText, std::vector<SearchHit> hits)
    : m_notepad(notepad), m_searchText(std::move(searchText)), m_hits(std::move(hits))
{
}

const MessageMap& FindDlg::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Notify<&FindDlg::OnResultClick>(NM_CLICK, IDC_NOTE_RESULTS),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return map;
}

void FindDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NOTE_RESULTS, m_resultList);
}

BOOL FindDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_resultList.Prepare();
    const int width = m_resultList.GetClientRect().Width();
    for (const auto& [header, percent] : kColumns)
        m_resultList.AddColumn(header, width * percent / 100);

    for (const SearchHit& hit : m_hits)
    {
        const int row = m_resultList.InsertItem(m_resultList.GetItemCount(), FormatText("%d", hit.partitionIndex));
        m_resultList.SetItemText(row, 1, hit.partition);
        m_resultList.SetItemText(row, 2, hit.title);
    }
    m_resultList.SelectRow(0);
    return TRUE;
}

void FindDlg::OnOK()
{
    CDialog::OnOK();
    m_notepad.ResultClosed(m_hWnd);
}

void FindDlg::OnCancel()
{
    CDialog::OnCancel();
    m_notepad.ResultClosed(m_hWnd);
}

void FindDlg::OnResultClick(NMHDR*, LRESULT*)
{
    if (const int row = m_resultList.GetFirstSelectedRow(); row >= 0)
        m_notepad.OpenHit(m_hits.at(row), m_searchText);
}
