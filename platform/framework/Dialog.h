#pragma once

#include "framework/DataExchange.h"

/// A dialog from one of the library's templates, modal or modeless.
///
/// Without a parent, a modal dialog belongs to the active window and a modeless one to the host's main window; one
/// whose parent is the desktop has no owner. A dialog at position (0, 0) that `OnInitDialog` does not move is centred.
class CDialog : public CWnd
{
public:
    explicit CDialog(UINT templateId = 0, const CWnd* parent = nullptr);

    /// Answers what `EndDialog` was given; IDCANCEL when the window was destroyed instead, -1 when it cannot be made.
    INT_PTR DoModal();
    /// Modeless. Fails, leaving no window, when `OnInitDialog` ends the dialog or throws.
    bool Create(UINT templateId, const CWnd* parent = nullptr);
    /// Ends a modal loop; only hides a modeless dialog.
    void EndDialog(INT_PTR result);

    /// Gives a modeless dialog its keys: Tab, the arrows, Enter and Esc.
    BOOL PreTranslateMessage(MSG* message) override;

    /// Focuses a control as the Tab key would.
    void GotoDlgCtrl(HWND control) { SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE); }

protected:
    const MessageMap& GetMessageMap() const override;

    /// Fills the controls through `DoDataExchange`. TRUE puts the focus on the first control.
    virtual BOOL OnInitDialog();
    /// Takes the controls' values and, unless one is refused, ends the dialog.
    virtual void OnOK();
    virtual void OnCancel();

    UINT GetTemplateId() const { return m_templateId; }

private:
    LRESULT HandleInitDialog(WPARAM, LPARAM);

    UINT m_templateId;
    HWND m_parent;
    bool m_modal = false;
    std::optional<INT_PTR> m_result;
};
