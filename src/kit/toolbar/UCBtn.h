#pragma once

#include "toolbar/UCCtrl.h"

/// A push button. It sends WM_UC_CLICK when it is pressed, not when it is released.
class UCBtn : public UCCtrl
{
public:
    explicit UCBtn(CString caption = {}) : m_strCaption(std::move(caption)) {}

    void SetText(CString text);

private:
    const MessageMap& GetMessageMap() const override;
    void Draw(CDC& dc) const override;
    void OnPress(CPoint) override { Notify(WM_UC_CLICK, 1); }
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();

    CString m_strCaption;
    bool m_bHover = false;
};
