/*
 * Asks the host's server a question in three requests, behind a modal dialog that shows the
 * progress. The first reply brings a request id, the second a range, and the third is the answer.
 * Replies may come in on another thread: OnData takes one only if it is awaited, stores its data
 * under g_vopLock and posts a message, upon which the dialog starts the timer that sends the next
 * request. Deactivate shuts replies out again, whether the exchange is finished, given up, timed
 * out or cancelled.
 */
#include "assistant/Vop.h"

#include "DisplayScale.h"
#include "Globals.h"
#include "HostBridge.h"
#include "assistant/VopLog.h"
#include "assistant/VopRequests.h"
#include "drawing/MemDC.h"
#include "tools_ids.h"

#include <atomic>
#include <cstring>
#include <mutex>

namespace
{
/// Posted by the reply handler. wParam: the timer to start.
constexpr UINT WM_VOP_START_TIMER = WM_APP + 0x310;
/// Posted by the reply handler. lParam: a status text that lives as long as the module.
constexpr UINT WM_VOP_STATUS = WM_APP + 0x311;

enum Timer : UINT_PTR
{
    kSendCheckTimer = 1000,
    kSendQueryTimer = 2000,
    kFinishTimer = 3000,
    kGiveUpTimer = 4000,
    kTimeoutTimer = 5000,
    /// Ends the dialog a moment after its last status was shown.
    kCloseTimer = 6000,
};

constexpr UINT kStepMs = 10;
constexpr UINT kGiveUpMs = 100;
constexpr UINT kTimeoutMs = 20000;
constexpr UINT kCloseMs = 100;

UINT PeriodOf(UINT_PTR timer)
{
    switch (timer)
    {
    case kGiveUpTimer:
        return kGiveUpMs;
    case kTimeoutTimer:
        return kTimeoutMs;
    case kCloseTimer:
        return kCloseMs;
    default:
        return kStepMs;
    }
}

/// The reply thread waits this long before it sends the check again, and before it gives up.
constexpr DWORD kResendPauseMs = 500;
constexpr DWORD kGiveUpPauseMs = 100;
// The pauses alone add up to 20 * 500 ms = 10 s, which fits into the 20 s of kTimeoutMs.
// Re-sending doesn't restart that timer.
constexpr int kMostResends = 20;

constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kCrossColour = RGB(100, 100, 100);
constexpr int kCrossPenWidth = 2;
constexpr int kCrossHalfSize = 5;
/// The close box and its cross, as design sizes from the right edge and from the middle of the client area.
constexpr int kCloseBoxLeft = 30;
constexpr int kCloseBoxRight = 10;
constexpr int kCloseBoxAbove = 9;
constexpr int kCloseBoxBelow = 11;
constexpr int kCrossLeft = 20;
constexpr int kCrossBelow = 1;

constexpr char kNotConnected[] = "未连接到服务器!";
constexpr char kSending[] = "正在发送查询请求...";
constexpr char kAsked[] = "正在查询";
constexpr char kChecking[] = "正在查询...";
constexpr char kFetching[] = "即将返回数据...";
constexpr char kParsing[] = "正在解析数据...";
constexpr char kNoAnswer[] = "未收到服务器回应";
constexpr char kDone[] = "完成";

// Stays after the dialog has ended, until the next question or DestroyAssistant; HandOutLastAnswer
// answers only as long as it is there.
WindowPtr<CVop> g_vopDlg;
/// Taken from the host's current instrument once, and kept for the life of the process.
std::atomic<HostRequestChannel*> g_vopChannel = nullptr;
// The host gets its address with each request. Being static, it is still there when a reply comes
// after the dialog has gone.
VopDataNotify g_vopNotify;

/// Guards everything below, which the dialog and the reply handler share. Never held while the host is called or the
/// reply thread waits.
std::mutex g_vopLock;
/// The window of the dialog while it is active; replies are taken only then.
HWND g_vopWindow = nullptr;
/// The one function whose reply the dialog waits for, or null.
const char* g_vopAwaited = nullptr;
CString g_vopRequestId;
CString g_vopServerRange;
CString g_vopReply;
CString g_vopAnswer;
int g_vopResendCount = 0;
/// Counts the exchanges, so that a re-send that waited beyond the end of its own exchange is dropped.
int g_vopExchange = 0;

/// Under g_vopLock.
void PostToDialog(UINT message, WPARAM wParam, LPARAM lParam = 0)
{
    // Posted and not sent: sending would wait for the dialog's thread, which may itself be waiting
    // for g_vopLock.
    if (g_vopWindow)
        PostMessageA(g_vopWindow, message, wParam, lParam);
}

/// Under g_vopLock.
void PostStatus(const char* text)
{
    PostToDialog(WM_VOP_STATUS, 0, reinterpret_cast<LPARAM>(text));
}

/// What the reply thread does once it has let go of the lock.
enum class After
{
    Nothing,
    Resend,
    GiveUp,
};

/// Under g_vopLock. A failed reply: no further reply is taken, and the dialog gives up a moment later.
After Fail(const char* logFormat)
{
    // From here on OnData drops whatever arrives, so the failure is reported once.
    g_vopAwaited = nullptr;
    PostStatus(kNoAnswer);
    g_vopLog.Write(logFormat, g_vopReply.GetString());
    return After::GiveUp;
}

/// Under g_vopLock.
After TakeReply(std::string_view function, const vop::Reply& reply)
{
    if (function == vop::kStockSelect)
    {
        if (reply.status != vop::kSuccess)
            return Fail("收到非正常回应一:\n %s。");
        g_vopRequestId = reply.payload;
        // Nothing is awaited until the dialog sends the next request, so a repeated reply in
        // between is dropped.
        g_vopAwaited = nullptr;
        PostToDialog(WM_VOP_START_TIMER, kSendCheckTimer);
        PostStatus(kAsked);
        g_vopLog.Write("已收到回应一:\n %s。", g_vopReply.GetString());
        return After::Nothing;
    }
    if (function == vop::kCheckDelete)
    {
        if (reply.status == vop::kSuccess)
        {
            g_vopServerRange = vop::RangeOfPayload(reply.payload);
            g_vopAwaited = nullptr;
            PostToDialog(WM_VOP_START_TIMER, kSendQueryTimer);
            PostStatus(kFetching);
            g_vopResendCount = 0;
            g_vopLog.Write("已收到回应二:\n %s。", g_vopReply.GetString());
            return After::Nothing;
        }
        // g_vopAwaited stays as it is, since the same function will answer the re-send. After 20
        // re-sends, one more "not ready" counts as a failure.
        if (reply.status == vop::kNotReady && g_vopResendCount < kMostResends)
        {
            ++g_vopResendCount;
            return After::Resend;
        }
        return Fail("收到非正常回应二:\n %s。");
    }
    PostStatus(kParsing);
    if (reply.status != vop::kSuccess)
        return Fail("收到非正常回应三:\n %s。");
    // The whole reply is kept as the answer, not just its payload.
    g_vopAnswer = g_vopReply;
    g_vopAwaited = nullptr;
    g_vopLog.Write("已收到回应三:%s。", g_vopReply.GetString());
    PostToDialog(WM_VOP_START_TIMER, kFinishTimer);
    g_vopResendCount = 0;
    return After::Nothing;
}

/// The check is sent again from the reply thread, unless its exchange has ended meanwhile.
void Resend(int exchange)
{
    // Sleeps without the lock, so the dialog can still be cancelled or time out meanwhile. What
    // has changed is checked below, once the lock is held again.
    Sleep(kResendPauseMs);
    CString request;
    HostRequestChannel* const channel = g_vopChannel;
    {
        const std::lock_guard guard(g_vopLock);
        if (!g_vopWindow || g_vopExchange != exchange || g_vopAwaited != vop::kCheckDelete || !channel)
            return;
        // The counter was raised before the pause, so the first re-send is logged as number 2,
        // with the original request as number 1.
        g_vopLog.Write("正在重新发送第%d次请求二:\n %s。", g_vopResendCount + 1, g_vopReply.GetString());
        PostStatus(kChecking);
        request = vop::CheckDeleteRequest(g_vopRequestId);
    }
    // Sent after the lock is released, because the host may call OnData from within Send, and that
    // takes the same lock.
    channel->Send(vop::kCheckDelete, request, request.GetLength(), &g_vopNotify);
}

void GiveUp(int exchange)
{
    // Leaves the failure text on view for a moment, as the timer started next closes the dialog.
    Sleep(kGiveUpPauseMs);
    const std::lock_guard guard(g_vopLock);
    if (g_vopExchange == exchange)
        PostToDialog(WM_VOP_START_TIMER, kGiveUpTimer);
}

HostRequestChannel* FindChannel()
{
    if (HostRequestChannel* const known = g_vopChannel)
        return known;
    HostRequestChannel* const channel = host::FetchRequestChannel();
    // A null is stored too but doesn't count as known, so the next question looks for the channel
    // again.
    g_vopChannel = channel;
    return channel;
}

// On entry `*outLen` is the size of the buffer. An answer of 10 bytes needs a size of at least 11:
// given 10, the call returns 0 and sets 11; given 11, it copies the 10 bytes without a terminator,
// sets 10 and returns 1. A 0 with a length of 0 means that there is no answer.
int HandOut(const CString& answer, char* out, int* outLen)
{
    if (!outLen)
        return 0;
    const int length = answer.GetLength();
    if (length == 0)
    {
        *outLen = 0;
        return 0;
    }
    if (!out || length >= *outLen)
    {
        *outLen = length + 1;
        return 0;
    }
    std::memcpy(out, answer.GetString(), static_cast<std::size_t>(length));
    *outLen = length;
    return 1;
}

CString LastAnswer()
{
    const std::lock_guard guard(g_vopLock);
    return g_vopAnswer;
}
} // namespace

void VopDataNotify::OnData(int kind, const char* function, int error, const char* data, int length)
{
    framework::Guarded([&] {
        // A reply with an error is passed over as well; if no other follows, the timeout ends the
        // dialog.
        if (kind != kDataKindReply || error != 0 || !function)
            return;
        After after = After::Nothing;
        int exchange = 0;
        {
            const std::lock_guard guard(g_vopLock);
            if (!g_vopWindow || !g_vopAwaited || std::strcmp(function, g_vopAwaited) != 0)
                return;
            g_vopReply = data && length > 0 ? CString(data, length) : CString();
            after = TakeReply(g_vopAwaited, vop::ParseReply(g_vopReply.View()));
            // Read under the same lock as the reply, so that Resend and GiveUp can tell after
            // their pause whether a new exchange has begun.
            exchange = g_vopExchange;
        }
        if (after == After::Resend)
            Resend(exchange);
        else if (after == After::GiveUp)
            GiveUp(exchange);
    });
}

CVop::CVop(const CWnd* parent) : CDialog(IDD_VOP, parent) {}

CVop::~CVop()
{
    // The window has to go while the object is still a CVop. In the base destructor the message
    // map would no longer be this class's, and OnDestroy would not run.
    DestroyWindow();
}

void CVop::SetQuestion(const CString& question)
{
    m_question = vop::CleanQuestion(question);
}

const MessageMap& CVop::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Timer<&CVop::OnTimer>(),
        on::Paint<&CVop::OnPaint>(),
        on::EraseBkgnd<&CVop::OnEraseBkgnd>(),
        on::CtlColor<&CVop::OnCtlColor>(),
        on::LButtonDown<&CVop::OnLButtonDown>(),
        on::Destroy<&CVop::OnDestroy>(),
        on::Message<&CVop::OnStartTimer>(WM_VOP_START_TIMER),
        on::Message<&CVop::OnShowStatus>(WM_VOP_STATUS),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return map;
}

BOOL CVop::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_VOP_STATUS, "");
    SendStockSelect();
    return TRUE;
}

void CVop::SendStockSelect()
{
    HostRequestChannel* const channel = FindChannel();
    if (!channel)
    {
        m_active = false;
        SetDlgItemText(IDC_VOP_STATUS, kNotConnected);
        // Nothing was sent, so no reply or timeout can end the dialog; this timer does, after the
        // text has been seen.
        SetTimer(kCloseTimer, kCloseMs);
        return;
    }
    m_active = true;
    {
        const std::lock_guard guard(g_vopLock);
        g_vopResendCount = 0;
        // Makes a re-send or giving up that still sleeps for an earlier dialog recognise that it
        // is out of date.
        ++g_vopExchange;
    }
    const CString request = vop::StockSelectRequest(m_question, m_range);
    SetDlgItemText(IDC_VOP_STATUS, kSending);
    g_vopLog.Write("已发送请求一: NLPSE.StockSelect,\n %s", request.GetString());
    Send(vop::kStockSelect, request);
}

void CVop::Send(const char* function, const CString& request)
{
    HostRequestChannel* const channel = g_vopChannel;
    if (!channel)
        return;
    // Setting a running timer starts it afresh, so each of the three requests has its own 20 s.
    SetTimer(kTimeoutTimer, kTimeoutMs);
    {
        const std::lock_guard guard(g_vopLock);
        // Has to be in place before the request goes out, for OnData would drop a quick reply if
        // nothing were awaited yet.
        g_vopWindow = m_hWnd;
        g_vopAwaited = function;
    }
    // The host may answer before Send returns, on this thread or another.
    channel->Send(function, request, request.GetLength(), &g_vopNotify);
}

void CVop::SendStep(const char* function, const char* status, const char* logHead,
                    const std::function<CString()>& requestOf)
{
    CString request;
    {
        const std::lock_guard guard(g_vopLock);
        // The callback reads the shared request id and range, so it runs under the lock and must
        // not take the lock itself. Sending waits until the lock is free.
        request = requestOf();
    }
    SetDlgItemText(IDC_VOP_STATUS, status);
    g_vopLog.Write("%s%s", logHead, request.GetString());
    Send(function, request);
}

void CVop::Deactivate()
{
    m_active = false;
    // The close timer is left alone, because the finish step sets it right after this call and
    // OnDestroy ends it itself.
    for (const UINT_PTR timer : {kSendCheckTimer, kSendQueryTimer, kFinishTimer, kGiveUpTimer, kTimeoutTimer})
        KillTimer(timer);
    const std::lock_guard guard(g_vopLock);
    // Clears the shared state only if it belongs to this window. Calling it again changes nothing,
    // which OnDestroy relies on.
    if (g_vopWindow == m_hWnd)
    {
        g_vopWindow = nullptr;
        g_vopAwaited = nullptr;
    }
}

void CVop::Close(const char* reason)
{
    Deactivate();
    g_vopLog.Write("%s", reason);
    EndDialog(IDCANCEL);
}

void CVop::OnOK()
{
    OnCancel();
}

void CVop::OnCancel()
{
    if (m_active)
        Close("手动退出！");
    else
        EndDialog(IDCANCEL);
}

void CVop::OnTimer(UINT_PTR id)
{
    // Comes before the test of m_active, since the dialog is inactive by the time it shows its
    // last status.
    if (id == kCloseTimer)
    {
        KillTimer(kCloseTimer);
        EndDialog(IDCANCEL);
        return;
    }
    // KillTimer doesn't remove a WM_TIMER that is already queued, so one may still arrive after
    // Deactivate.
    if (!m_active)
    {
        KillTimer(id);
        return;
    }
    switch (id)
    {
    case kSendCheckTimer:
        // Timers repeat until they are killed. Each step stops its own first, or the request would
        // go out again every 10 ms.
        KillTimer(kSendCheckTimer);
        SendStep(vop::kCheckDelete, kChecking, "已发送请求二: NLPSE.NLPCheckDelete,\n ",
                 [] { return vop::CheckDeleteRequest(g_vopRequestId); });
        break;
    case kSendQueryTimer:
        KillTimer(kSendQueryTimer);
        SendStep(vop::kQuery, kFetching, "已发送请求三: NLPSE.NLPQuery,\n ",
                 [] { return vop::QueryRequest(g_vopRequestId, g_vopServerRange); });
        break;
    case kFinishTimer:
        // Stops the timeout before the last status is shown. That status is set directly, because
        // OnShowStatus ignores posted texts once the dialog is inactive.
        Deactivate();
        SetDlgItemText(IDC_VOP_STATUS, kDone);
        g_vopLog.Write("已完成正常问答！");
        SetTimer(kCloseTimer, kCloseMs);
        break;
    case kGiveUpTimer:
        Close("未收到服务器正常回应退出!");
        break;
    case kTimeoutTimer:
        Close("超时退出！");
        break;
    default:
        KillTimer(id);
        break;
    }
}

LRESULT CVop::OnStartTimer(WPARAM id, LPARAM)
{
    // A message posted just before Deactivate may arrive after it and must not start another step.
    if (m_active)
        SetTimer(id, PeriodOf(id));
    return 0;
}

LRESULT CVop::OnShowStatus(WPARAM, LPARAM text)
{
    if (m_active && text)
        SetDlgItemText(IDC_VOP_STATUS, reinterpret_cast<const char*>(text));
    return 0;
}

HBRUSH CVop::OnCtlColor(CDC* dc, HWND, UINT)
{
    dc->SetBkColor(kBackground);
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

void CVop::OnPaint()
{
    CPaintDC target(this);
    CMemDC dc(target);
    m_client = GetClientRect();
    dc.FillSolidRect(m_client, kBackground);

    const int dpi = GetWindowDpi(m_hWnd);
    const auto px = [dpi](int value) { return ScaleByDpi(kDesignDpi, dpi, value); };
    const int mid = (m_client.top + m_client.bottom) / 2;
    // OnLButtonDown uses the box as it was last painted. Unscaled, a client area of 300 by 40 puts
    // it at 270 to 290 across and 11 to 31 down, with the cross in its middle at (280, 21).
    m_closeBox = CRect(m_client.right - px(kCloseBoxLeft), mid - px(kCloseBoxAbove),
                       m_client.right - px(kCloseBoxRight), mid + px(kCloseBoxBelow));
    CPen pen(PS_SOLID, px(kCrossPenWidth), kCrossColour);
    const ScopedSelect selected(dc, pen);
    DrawKit::DrawCross(dc, m_client.right - px(kCrossLeft), mid + px(kCrossBelow), px(kCrossHalfSize));
}

void CVop::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    if (m_closeBox.PtInRect(point))
        OnCancel();
}

void CVop::OnDestroy()
{
    Deactivate();
    KillTimer(kCloseTimer);
}

int AskAssistant(const CString& question, int kind, char* out, int* outLen)
{
    DestroyAssistant();
    g_vopDlg = MakeWindow<CVop>(CWnd::FromHandle(g_mainFrame));
    {
        const std::lock_guard guard(g_vopLock);
        // Without this, a question that is cancelled or fails would hand out the answer to the one
        // before.
        g_vopAnswer.Empty();
    }
    CVop& dialog = *g_vopDlg;
    {
        const WindowInUse inUse(dialog);
        dialog.SetQuestion(question);
        dialog.SetRange(vop::RangeOfKind(kind));
        // Returns only once the dialog has ended, so the answer is either complete by then or
        // empty.
        dialog.DoModal();
    }
    // The answer is kept even if the buffer is too small, so the caller can fetch it through
    // HandOutLastAnswer with the size reported here.
    return HandOut(LastAnswer(), out, outLen);
}

int HandOutLastAnswer(char* out, int* outLen)
{
    const CString answer = LastAnswer();
    if (!g_vopDlg || answer.IsEmpty())
    {
        if (outLen)
            *outLen = 0;
        return 0;
    }
    return HandOut(answer, out, outLen);
}

void DestroyAssistant()
{
    g_vopDlg.reset();
}
