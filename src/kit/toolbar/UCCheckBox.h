#pragma once

#include "toolbar/UCCtrl.h"

/// A check box with a caption. A press anywhere on it toggles it and sends WM_UC_CHECK.
class UCCheckBox : public UCCtrl
{
public:
    explicit UCCheckBox(CString caption = {});

    void SetCheck(bool checked);
    void SetText(CString text);

    void SetDark(bool dark) override;
    bool BlendsIn() const override { return true; }

private:
    void Draw(CDC& dc) const override;
    void OnPress(CPoint point) override;
    void RecalcLayout() override;

    CString m_strCaption;
    bool m_bChecked = false;
    CRect m_rcBox;
    CRect m_rcText;
};
