/*
 * Turns mouse, focus and timer messages into dragging, icon clicks, tips and changes of opacity. A
 * mouse that enters makes the popup opaque and stops any fade; one that leaves restores the chosen
 * alpha and, in slow mode, starts a delayed fade. A press only captures the mouse and may start a
 * drag, while icons act on release. `m_mouseOutside` links these handlers with painting, which
 * shows the icons only when it is false.
 */
#include "INFDlg.h"

#include <algorithm>

namespace
{
constexpr UINT_PTR kFadeDelayTimer = 10000;
constexpr UINT_PTR kFadeStepTimer = 10001;
constexpr UINT kFadeDelay = 3000;
constexpr UINT kFadeStep = 50;

CString OnOneLine(CString text)
{
    text.Remove('\r');
    text.Remove('\n');
    return text;
}
} // namespace

std::optional<CINFDlg::Icon> CINFDlg::IconAt(CPoint point) const
{
    for (const Icon icon : {kCloseIcon, kLockIcon, kSettingsIcon})
    {
        if (m_metrics.IconBox(icon).PtInRect(point))
            return icon;
    }
    return std::nullopt;
}

CString CINFDlg::TipTextAt(CPoint point) const
{
    for (const InfoEntry& entry : m_layout.entries)
    {
        if (entry.rcLabel.PtInRect(point))
            return OnOneLine(entry.row.label);
        if (entry.rcValue.PtInRect(point))
            return OnOneLine(entry.row.value);
    }
    // In the order of the `Icon` values, which index it.
    const char* const iconTips[] = {"点击关闭", m_locked ? "点击解锁" : "点击锁住", "打开设置"};
    const std::optional<Icon> icon = IconAt(point);
    return icon ? iconTips[*icon] : "";
}

void CINFDlg::OnMouseMove(UINT, CPoint point)
{
    m_tip.ShowText(TipTextAt(point), ClientToScreen(point));
    StopFade();
    if (m_drag)
        return m_drag.Follow(*this, point);
    // Only the first move after entering changes the alpha and repaints.
    if (std::exchange(m_mouseOutside, false))
    {
        SetAlpha(kOpaque);
        Invalidate(false);
    }
    // Windows reports a leave once for each request, so the request has to be renewed.
    TrackMouseLeave();
}

void CINFDlg::OnMouseLeave()
{
    m_drag.End();
    m_mouseOutside = true;
    // The leave that follows the opening of the settings keeps the present alpha, once.
    if (!std::exchange(m_settingsJustOpened, false))
        SetAlpha(m_trans);
    if (m_slow)
        StartFade();
    Invalidate(false);
}

void CINFDlg::OnLButtonDown(UINT, CPoint point)
{
    SetCapture();
    if (!m_locked)
        m_drag.Start(point);
}

void CINFDlg::OnLButtonUp(UINT, CPoint point)
{
    // Must precede `ReleaseCapture`, whose capture message also ends the drag and would lose the
    // result.
    const bool dragged = m_drag.End();
    ReleaseCapture();
    const std::optional<Icon> icon = IconAt(point);
    if (!icon)
    {
        if (dragged)
            m_keptPosition = ClientToScreen(CPoint());
        return FocusMainFrame();
    }

    m_tip.Hide();
    // Hides the icons after a click; the next mouse move counts as a new entry.
    m_mouseOutside = true;
    Invalidate(false);
    if (*icon == kCloseIcon)
        OnCancel();
    else if (*icon == kLockIcon)
        m_locked = !m_locked;
    else
        OpenSettings();
}

void CINFDlg::OpenSettings()
{
    // Made on first use, and again if its window is gone.
    if (!HandleOf(m_settingsDialog.get()))
    {
        m_settingsDialog = MakeWindow<CINFSetDlg>(*this);
        if (!m_settingsDialog->Create())
            return;
    }
    m_settingsJustOpened = true;
    m_settingsDialog->SetTransPos(m_trans);
    m_settingsDialog->SetSlowCheck(m_slow);
    m_settingsDialog->SetShowCheck(m_show);
    m_settingsDialog->PlaceBesideOwner();
}

void CINFDlg::OnSetFocus(HWND)
{
    // Only the first focus is handed back; later ones stay here.
    if (std::exchange(m_handFocusBack, false))
        FocusMainFrame();
}

void CINFDlg::SetAlpha(int alpha)
{
    m_alpha = alpha;
    SetLayeredWindowAttributes(m_hWnd, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
}

void CINFDlg::StartFade()
{
    SetTimer(kFadeDelayTimer, kFadeDelay);
}

void CINFDlg::StopFade()
{
    KillTimer(kFadeDelayTimer);
    KillTimer(kFadeStepTimer);
}

void CINFDlg::OnTimer(UINT_PTR id)
{
    if (id == kFadeDelayTimer)
    {
        KillTimer(kFadeDelayTimer);
        // Each fade starts slowly again: from 255 the steps lead to 253, 249 and 243, and the
        // floor of 55 is reached at the 14th, after about 0.7 seconds.
        m_fadeTick = 0;
        SetTimer(kFadeStepTimer, kFadeStep);
    }
    else if (id == kFadeStepTimer)
    {
        // Each step is larger than the one before.
        SetAlpha(std::max(m_alpha - 2 * ++m_fadeTick, kMinAlpha));
        // Equality is certain to occur, since the alpha is cut off at exactly this floor.
        if (m_alpha == kMinAlpha)
            KillTimer(kFadeStepTimer);
    }
}
