/*
 * Carries an info popup from creation to destruction and keeps its content, place and options.
 * Text is parsed into rows, and the rows are laid out with the current font and scale, which
 * decides the window's height. New content, a new configuration and a change of scale all end in
 * `Relayout`, which relies on `ApplyDpi` having set the font and metrics. The options live in one
 * ini section for each slot, and an opacity not yet stored there takes precedence over the stored
 * one.
 */
#include "INFDlg.h"

#include "Choices.h"
#include "DisplayScale.h"
#include "Globals.h"
#include "HostBridge.h"
#include "framework/Screen.h"
#include "popups_ids.h"

#include <algorithm>

namespace
{
constexpr char kTransKey[] = "Trans";
constexpr char kSlowKey[] = "Slow";
constexpr char kShowKey[] = "Show";
constexpr int kEmptyHeight = 60;
constexpr int kTipWidth = 200;
/// The most that a window can have.
constexpr int kMaxHeight = 32767;

CPoint CentredOnScreen(CSize size)
{
    const CRect work = WorkAreaAt({0, 0});
    const CPoint corner = work.CenterPoint() - CSize(size.cx / 2, size.cy / 2);
    // A window taller than the work area keeps its top in view: with a work area from 0 to 1040
    // and a height of 1400, the centred top of -180 becomes 0.
    return {corner.x, std::max(corner.y, work.top)};
}
} // namespace

CINFDlg::CINFDlg(int slot, CPoint& keptPosition, std::function<void(const CINFDlg&)> onWindowGone)
    : m_keptPosition(keptPosition), m_onWindowGone(std::move(onWindowGone)),
      m_section(UserIniPath(), FormatText("INF_%d", slot))
{
}

const MessageMap& CINFDlg::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Destroy<&CINFDlg::OnDestroy>(),
        on::Message<&CINFDlg::OnScaleChanged>(WM_SCALE_CHANGED),
        on::EraseBkgnd<&CINFDlg::OnEraseBkgnd>(),
        on::Paint<&CINFDlg::OnPaint>(),
        on::MouseMove<&CINFDlg::OnMouseMove>(),
        on::MouseLeave<&CINFDlg::OnMouseLeave>(),
        on::LButtonDown<&CINFDlg::OnLButtonDown>(),
        on::LButtonUp<&CINFDlg::OnLButtonUp>(),
        on::CaptureChanged<&CINFDlg::OnCaptureChanged>(),
        on::SetFocus<&CINFDlg::OnSetFocus>(),
        on::Timer<&CINFDlg::OnTimer>(),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return map;
}

bool CINFDlg::Create()
{
    return CDialog::Create(IDD_INF_POPUP);
}

BOOL CINFDlg::OnInitDialog()
{
    // Must come before `LoadCfg`, which sets the alpha; that works only on a layered window.
    ModifyStyleEx(0, WS_EX_LAYERED);
    LoadCfg();
    CreateHoverTip(m_tip, *this);
    // Needs the tip, whose font it sets, and must precede the size, which is scaled with the
    // metrics it updates.
    ApplyDpi(GetWindowDpi(m_hWnd));
    const CSize size(m_metrics.Width(), m_metrics.Scale(kEmptyHeight));
    MoveWindow(CRect(CentredOnScreen(size), size));
    // FALSE keeps the dialog manager from setting the focus.
    return FALSE;
}

void CINFDlg::OnCancel()
{
    // Closing only hides the window, so its rows and its place are still there when it is shown
    // again.
    m_tip.Hide();
    ShowWindow(SW_HIDE);
    if (m_settingsDialog)
        m_settingsDialog->ShowWindow(SW_HIDE);
    SaveCfg();
    host::NotifyInfClosed();
}

void CINFDlg::OnDestroy()
{
    // Another attempt for an opacity that was never saved or whose write failed.
    if (m_transUnsaved)
        SaveCfg();
    // The settings dialog was made with a reference to this popup, so it goes first.
    m_settingsDialog.reset();
    Default();
}

void CINFDlg::PostNcDestroy()
{
    // The callback may delete this object, so nothing may follow it.
    m_onWindowGone(*this);
}

bool CINFDlg::LoadContent(std::string_view text)
{
    std::optional<std::vector<InfoRow>> rows = ParseInfoRows(text);
    if (rows)
    {
        Refill(std::move(*rows), false);
        return true;
    }
    // No rows at all means a blank popup, while an empty list still gives a header. The entries
    // are cleared as well, because painting and tips read them directly.
    m_rows.reset();
    m_layout.entries.clear();
    Invalidate(false);
    return false;
}

void CINFDlg::ResetContent()
{
    Refill({}, true);
}

void CINFDlg::Refill(std::vector<InfoRow> rows, bool keepHeight)
{
    m_rows = std::move(rows);
    m_keepHeight = keepHeight;
    LoadCfg();
    // The font and scale must fit the window's present DPI before `Relayout` measures any text.
    if (const int dpi = GetWindowDpi(m_hWnd); dpi != m_metrics.dpi)
        ApplyDpi(dpi);
    Relayout();
}

void CINFDlg::Relayout()
{
    if (m_rows)
    {
        const CClientDC dc(this);
        const ScopedSelect font(dc, m_font);
        const int linesBefore = m_layout.lines;
        m_layout =
            LayOutInfo(m_title, *m_rows, m_metrics, [&](const CString& text) { return dc.GetTextExtent(text).cx; });
        // The new entries stay but the old line count returns, so a reset popup does not shrink
        // and then grow again with its next content.
        if (m_keepHeight)
            m_layout.lines = linesBefore;
    }
    const CSize size(m_metrics.Width(), std::min(m_metrics.HeightOf(m_layout.lines), kMaxHeight));
    MoveWindow(CRect(PlaceFor(size), size));
    m_placed = true;
    Invalidate(false);
}

CPoint CINFDlg::PlaceFor(CSize size) const
{
    // A kept position wins, except during a drag, when the window stays where the mouse has
    // brought it. After that comes its present corner, and the centre only for a first placement.
    if (HasKeptPosition())
        return m_keptPosition;
    return m_placed ? GetWindowRect().TopLeft() : CentredOnScreen(size);
}

void CINFDlg::ShowAtSavedPos()
{
    if (HasKeptPosition())
        MoveWindow(CRect(m_keptPosition, GetClientRect().Size()));
    ShowWindow(SW_SHOWNOACTIVATE);
}

LRESULT CINFDlg::OnScaleChanged(WPARAM wParam, LPARAM)
{
    ApplyDpi(ScaleChange::FromWParam(wParam).newDpi);
    Relayout();
    return 0;
}

void CINFDlg::ApplyDpi(int dpi)
{
    m_metrics.dpi = std::max(dpi, kDesignDpi);
    m_font = CreateUiFont(m_metrics.dpi);
    m_tip.SetTipFont(m_font);
    m_tip.SetMaxWidth(m_metrics.Scale(kTipWidth));
    m_tip.SetMargin(m_metrics.Margin());
}

void CINFDlg::SetTheme(int theme)
{
    if (!Change(m_theme, theme))
        return;
    // Replaces the whole set, including a background and value colour given through `SetConfig`.
    m_colors = InfColors::OfTheme(theme);
    Invalidate(false);
}

void CINFDlg::SetConfig(const InfConfig& config)
{
    m_metrics.designWidth = config.designWidth;
    m_colors.background = config.background;
    m_colors.value = config.value;
    // Writes through the reference to the caller's variable, so the position outlives this popup.
    // `Relayout` moves the window there.
    m_keptPosition = config.position;
    SetTrans(config.trans);
    Relayout();
}

int CINFDlg::GetCfg(InfCfgItem item) const
{
    switch (item)
    {
    case InfCfgItem::Trans:
        return m_trans;
    case InfCfgItem::Slow:
        return m_slow;
    case InfCfgItem::Show:
        return m_show;
    }
    return 0;
}

void CINFDlg::SetTrans(int alpha)
{
    // 20 becomes 55 and 300 becomes 255, so the popup can never fade out of sight entirely.
    alpha = std::clamp(alpha, kMinAlpha, kOpaque);
    if (Change(m_trans, alpha))
        m_transUnsaved = true;
    SetAlpha(alpha);
}

void CINFDlg::SetSlow(bool slow)
{
    m_slow = slow;
    if (slow)
        return StartFade();
    StopFade();
    SetAlpha(m_trans);
}

void CINFDlg::LoadCfg()
{
    // Content can be refilled before a new opacity is saved; reading the old one back would undo
    // the user's choice.
    if (!m_transUnsaved)
        m_trans = m_section.GetClampedInt(kTransKey, kOpaque, kMinAlpha, kOpaque);
    m_slow = m_section.GetBool(kSlowKey, false);
    m_show = m_section.GetBool(kShowKey, true);
    // Under the mouse the popup stays opaque, whatever was loaded.
    if (m_mouseOutside)
        SetAlpha(m_trans);
}

void CINFDlg::SaveCfg()
{
    // A failed write leaves the mark set, so `LoadCfg` keeps the value and `OnDestroy` tries
    // again.
    m_transUnsaved = !m_section.SetInt(kTransKey, m_trans);
    m_section.SetInt(kSlowKey, m_slow);
    m_section.SetInt(kShowKey, m_show);
}
