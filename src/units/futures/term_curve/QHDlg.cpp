/*
 * Shows the futures varieties as leaves under exchange headings and remembers the one chosen. The
 * tree is filled when the dialog starts, and OK looks the selected item up in the map built then.
 */
#include "term_curve/QHDlg.h"

#include "HostBridge.h"
#include "Utilities.h"
#include "futures_ids.h"

QHDlg::QHDlg(const CWnd* parent) : CDialog(IDD_VARIETY_TREE, parent) {}

void QHDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_VARIETY_TREE, m_tree);
}

BOOL QHDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    VarietyGroup groups[] = {
        {47, "中金所期货"}, {28, "郑州商品"}, {29, "大连商品"}, {66, "广州期货"}, {30, "上海商品"}};
    LoadVarietyList(groups);

    // Item handles belong to one tree window, so those of an earlier showing are dropped.
    m_varieties.clear();
    for (const VarietyGroup& group : groups)
    {
        const HTREEITEM root = m_tree.InsertItem(group.label);
        for (const FuturesVarietyEntry& variety : group.varieties)
            m_varieties[m_tree.InsertItem(variety.name, root)] = variety;
    }
    if (!host::HasData())
        ShowNotice(*this, "无法连接服务器！\r\n\r\n", MB_OKCANCEL | MB_ICONINFORMATION);
    return TRUE;
}

void QHDlg::OnOK()
{
    // Headings are not in the map; OK on one closes the dialog and keeps the earlier pick.
    if (const auto selected = m_varieties.find(m_tree.GetSelectedItem()); selected != m_varieties.end())
        m_picked = selected->second;
    CDialog::OnOK();
}
