#include "toolbar/UCTimer.h"

namespace
{
constexpr int kSeparatorWidth = 10;

std::optional<TimeRange> AskForSingleDate(TimeRange range)
{
    CDateDlg dialog(range.first);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return TimeRange{dialog.GetDate(), range.second};
}
} // namespace

const MessageMap& UCTimer::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::MouseMove<&UCTimer::OnMouseMove>(),
        on::MouseLeave<&UCTimer::OnMouseLeave>(),
    };
    static const MessageMap map(entries, UCCtrl::GetMessageMap());
    return map;
}

void UCTimer::SetTime(CTime time, Part part)
{
    (IsSecond(part) ? m_range.second : m_range.first) = time;
    Invalidate();
}

void UCTimer::SetRange(TimeRange range)
{
    m_range = range;
    Invalidate();
}

void UCTimer::SetLocked(bool locked)
{
    m_bLocked = locked;
    Invalidate();
}

void UCTimer::RecalcLayout()
{
    UCCtrl::RecalcLayout();
    m_rcFirst = m_rcClient;
    if (m_nMode == kSingleDate)
        return;
    const int half = (m_rcClient.Width() - Scale(kSeparatorWidth)) / 2;
    m_rcFirst.right = m_rcFirst.left + half;
    m_rcSep.SetRect(m_rcFirst.right, m_rcClient.top, m_rcFirst.right + Scale(kSeparatorWidth), m_rcClient.bottom);
    m_rcSecond.SetRect(m_rcSep.right, m_rcClient.top, m_rcSep.right + half, m_rcClient.bottom);
}

UCTimer::Part UCTimer::PartAt(CPoint point) const
{
    if (m_nMode == kSingleDate || m_rcFirst.PtInRect(point))
        return kFirst;
    return m_rcSecond.PtInRect(point) ? kSecond : kNoPart;
}

void UCTimer::SetHot(Part part)
{
    if (std::exchange(m_nHot, part) != part)
        Invalidate();
}

void UCTimer::Draw(CDC& dc) const
{
    DrawDate(dc, kFirst);
    if (m_nMode == kSingleDate)
        return;
    DrawDate(dc, kSecond);
    DrawKit::DrawLabel(dc, m_rcSep, TextColor(), kTextCenter, "--");
}

void UCTimer::DrawDate(CDC& dc, Part part) const
{
    const CRect& rc = part == kFirst ? m_rcFirst : m_rcSecond;
    const bool hot = part == m_nHot && !m_bLocked;
    if (hot)
        DrawKit::FillBar(dc, rc, Palette().accent);
    const SYSTEMTIME day = GetTime(part).GetAsSystemTime();
    DrawKit::DrawFormattedText(dc, rc, hot ? Palette().textOnAccent : TextColor(), kTextCenter, "%04d-%02d-%02d",
                               day.wYear, day.wMonth, day.wDay);
}

void UCTimer::OnMouseMove(UINT, CPoint point)
{
    SetHot(PartAt(point));
    TrackMouseLeave();
}

void UCTimer::OnPress(CPoint point)
{
    const Part part = PartAt(point);
    if (m_bLocked || part == kNoPart)
        return;
    const WindowWatch alive(this);
    const auto chosen = m_nMode == kSingleDate ? AskForSingleDate(m_range) : AskForRangeEnd(m_range, part == kFirst);
    if (!alive || !chosen)
        return;
    SetRange(*chosen);
    Notify(WM_UC_DATE, 1);
}
