/*
 * Lets the user change the transparency and two check boxes of a popup and passes each change
 * straight back to it. The Set calls fill the controls, and the handlers read them again and call
 * the popup. A click on a box also saves the settings, while a new transparency is saved with the
 * next such click or when the dialog is hidden.
 */
#include "INFSetDlg.h"

#include "INFDlg.h"
#include "popups_ids.h"

#include <algorithm>

namespace
{
constexpr int kTipWidth = 260;
constexpr int kHighestTop = 5;
} // namespace

const MessageMap& CINFSetDlg::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Notify<&CINFSetDlg::OnSliderDrawn>(NM_CUSTOMDRAW, IDC_INF_TRANS),
        on::Command<&CINFSetDlg::OnSlowClicked>(IDC_INF_SLOW),
        on::Command<&CINFSetDlg::OnShowClicked>(IDC_INF_SHOW),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return map;
}

bool CINFSetDlg::Create()
{
    // Comes before the template is loaded, since a dialog can't be created while the window class
    // of one of its controls is unknown.
    CSliderCtrl::RegisterWindowClass();
    return CDialog::Create(IDD_INF_SETTINGS);
}

void CINFSetDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_INF_TRANS, m_slider);
}

BOOL CINFSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_slider.SetRange(0, CINFDlg::kOpaque - CINFDlg::kMinAlpha);
    CreateHoverTip(m_tip, *this);
    m_tip.SetMaxWidth(kTipWidth);
    m_tip.AddTool(GetDlgItem(IDC_INF_SLOW), "离开窗口三秒后逐渐淡化至隐约可见");
    return FALSE;
}

BOOL CINFSetDlg::PreTranslateMessage(MSG* message)
{
    m_tip.RelayEvent(message);
    return CDialog::PreTranslateMessage(message);
}

void CINFSetDlg::SetTransPos(int trans)
{
    m_slider.SetPos(CINFDlg::kOpaque - trans);
}

void CINFSetDlg::SetSlowCheck(bool checked)
{
    CheckDlgButton(IDC_INF_SLOW, checked);
}

void CINFSetDlg::SetShowCheck(bool checked)
{
    CheckDlgButton(IDC_INF_SHOW, checked);
}

void CINFSetDlg::PlaceBesideOwner()
{
    const CRect own = GetWindowRect();
    const CRect popup = m_popup.GetWindowRect();
    // With a screen width of 1920, a popup from 1500 to 1837 leaves 83 pixels. A dialog 200 wide
    // doesn't fit there, so it goes to the left, at 1500 - 200 = 1300.
    const bool fitsRight = GetSystemMetrics(SM_CXFULLSCREEN) - popup.right > own.Width();
    const CPoint corner(fitsRight ? popup.right : popup.left - own.Width(), std::max<int>(own.top, kHighestTop));
    MoveWindow(CRect(corner, own.Size()));
    ShowWindow(SW_SHOWNOACTIVATE);
}

void CINFSetDlg::OnSliderDrawn(NMHDR*, LRESULT*)
{
    // The slider reports its drawing, so this runs while it is dragged and also after SetTransPos,
    // which then yields the same alpha again.
    m_popup.SetTrans(CINFDlg::kOpaque - m_slider.GetPos());
}

void CINFSetDlg::OnSlowClicked()
{
    m_popup.SetSlow(IsDlgButtonChecked(IDC_INF_SLOW));
    m_popup.SaveCfg();
}

void CINFSetDlg::OnShowClicked()
{
    m_popup.SetShow(IsDlgButtonChecked(IDC_INF_SHOW));
    m_popup.SaveCfg();
}

void CINFSetDlg::OnCancel()
{
    // Hiding activates a window of the host, which may delete the popup.
    m_popup.SaveCfg();
    ShowWindow(SW_HIDE);
}
