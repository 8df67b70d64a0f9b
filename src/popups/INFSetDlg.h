#pragma once

#include "controls/DrawTip.h"
#include "framework/Dialog.h"
#include "framework/SliderCtrl.h"

class CINFDlg;

/// The modeless settings of one popup, which owns this dialog. Changes take effect at once.
class CINFSetDlg : public CDialog
{
public:
    explicit CINFSetDlg(CINFDlg& popup) : m_popup(popup) {}

    bool Create();
    /// `trans` is an alpha; the slider runs the other way, from opaque to faint.
    void SetTransPos(int trans);
    void SetSlowCheck(bool checked);
    void SetShowCheck(bool checked);
    /// Shows the dialog, without activating it, on the side of the popup that has room.
    void PlaceBesideOwner();

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override { OnCancel(); }
    void OnCancel() override;

private:
    void OnSliderDrawn(NMHDR*, LRESULT*);
    void OnSlowClicked();
    void OnShowClicked();

    CINFDlg& m_popup;
    CSliderCtrl m_slider;
    CDrawTip m_tip;
};
