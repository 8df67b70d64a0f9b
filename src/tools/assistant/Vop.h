#pragma once

#include "drawing/DrawKit.h"
#include "framework/Dialog.h"
#include "qvnrun/Callbacks.h"

#include <functional>

/// The reply sink of every request of the assistant. The host may call it on any thread.
class VopDataNotify : public IDataNotify
{
public:
    void OnData(int kind, const char* function, int error, const char* data, int length) override;
};

/// The status window of one exchange with the selection service: a question, its request id, the service's range
/// and then the answer, which is left for the host in the assistant's answer.
///
/// Every close goes through `Deactivate`, after which no reply reaches the dialog: replies are matched to the one
/// request that it awaits, and whatever a reply leaves for the dialog is posted to its window.
class CVop : public CDialog
{
public:
    explicit CVop(const CWnd* parent);
    ~CVop() override;

    /// Keeps the question without ', ", \ and :.
    void SetQuestion(const CString& question);
    void SetRange(const CString& range) { m_range = range; }

protected:
    const MessageMap& GetMessageMap() const override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void SendStockSelect();
    /// Sends with the assistant's sink, and has the timeout start anew.
    void Send(const char* function, const CString& request);
    /// A later step of the exchange: its request is made under the lock, then shown, logged after `logHead` and sent.
    void SendStep(const char* function, const char* status, const char* logHead,
                  const std::function<CString()>& requestOf);
    /// Stops the timers and takes the dialog off the replies.
    void Deactivate();
    /// Deactivates, logs why, and ends the dialog.
    void Close(const char* reason);

    void OnTimer(UINT_PTR id);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    HBRUSH OnCtlColor(CDC* dc, HWND control, UINT kind);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnDestroy();
    LRESULT OnStartTimer(WPARAM id, LPARAM);
    LRESULT OnShowStatus(WPARAM, LPARAM text);

    CString m_range = "AG";
    bool m_active = true;
    CRect m_client;
    CRect m_closeBox;
    DrawKit m_kit;
    CString m_question;
};

/// `QVN_ShowGN` with the assistant: runs an exchange for the question and hands out its answer.
int AskAssistant(const CString& question, int kind, char* out, int* outLen);
/// Hands out the last answer again; 0 before the first exchange.
int HandOutLastAnswer(char* out, int* outLen);
/// Destroys the assistant's window, if any.
void DestroyAssistant();
