#pragma once

#include "toolbar/EditNum.h"
#include "toolbar/UCCtrl.h"

/// A number that becomes an edit when it is pressed. Enter or the loss of the focus brings the entry into the range,
/// takes it and sends WM_UC_EDITDONE, once.
class UCEdit : public UCCtrl
{
public:
    /// The id of the inner edit, whose window is made at the first press.
    static constexpr UINT kInnerId = 10080;

    explicit UCEdit(bool integerOnly = false) { SetIntegerOnly(integerOnly); }
    ~UCEdit() override { DestroyWindow(); }

    double GetValue() const { return m_dValue; }
    /// Is not held to the range.
    void SetValue(double value);
    const CString& GetText() const { return m_strText; }

    void SetRange(double minimum, double maximum) { m_pEdit->SetRange(minimum, maximum); }
    void SetMin(double minimum) { m_pEdit->SetMin(minimum); }
    void SetMax(double maximum) { m_pEdit->SetMax(maximum); }
    void SetIntegerOnly(bool on);

    void SetDpi(int dpi) override;
    BOOL PreTranslateMessage(MSG* message) override;

private:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    void Draw(CDC& dc) const override;
    void OnPress(CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, HWND control, UINT kind);
    LRESULT OnEntryDone(WPARAM, LPARAM);
    LRESULT OnCommit(WPARAM, LPARAM);

    WindowPtr<CEditNum> m_pEdit = MakeWindow<CEditNum>();
    double m_dValue = 0.0;
    CString m_strText = "0";
    bool m_bIntOnly = false;
    bool m_editing = false;
};
