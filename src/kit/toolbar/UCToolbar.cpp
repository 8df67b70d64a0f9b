#include "toolbar/UCToolbar.h"

#include <algorithm>

void UCToolbar::Clear()
{
    // Destroying a window sends messages, and their handlers must find the toolbar in order.
    const std::vector<Entry> dying = std::exchange(m_entries, {});
}

UCCheckBox& UCToolbar::AddCheckBox(UINT id, const RECT& rc, const CString& caption, bool checked)
{
    UCCheckBox& box = Add<UCCheckBox>(id, rc, caption);
    box.SetCheck(checked);
    return box;
}

UCEdit& UCToolbar::AddEdit(UINT id, const RECT& rc, bool integerOnly, double value)
{
    UCEdit& edit = Add<UCEdit>(id, rc, integerOnly);
    edit.SetValue(value);
    return edit;
}

UCTimer& UCToolbar::AddDateRange(UINT id, const RECT& rc, TimeRange range, bool locked)
{
    UCTimer& dates = Add<UCTimer>(id, rc, UCTimer::kDateRange);
    dates.SetRange(range);
    dates.SetLocked(locked);
    return dates;
}

void UCToolbar::ApplyBackground(COLORREF background)
{
    for (const auto& [id, control] : m_entries)
    {
        control->SetDark(DrawKit::IsDarkColor(background));
        if (control->BlendsIn())
            control->SetBackColor(background);
    }
}

UCCtrl* UCToolbar::Find(UINT id) const
{
    const auto found = std::ranges::find(m_entries.rbegin(), m_entries.rend(), id, &Entry::id);
    return found == m_entries.rend() ? nullptr : found->control.get();
}
