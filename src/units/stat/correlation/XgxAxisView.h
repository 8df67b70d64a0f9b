#pragma once

#include <algorithm>

/// How one axis of the grid is scrolled, and what is selected on it.
///
/// A slot is a column or row of the screen. Slot 0 holds the other axis' names, and the slot after the last entry is
/// the cell that adds one.
struct XgxAxisView
{
    int first = 0;    ///< the entry in slot 1
    int selected = 0; ///< `first` plus the chosen slot; 0 when nothing is chosen

    int EntryAt(int slot) const { return first + slot - 1; }
    int SlotOf(int entry) const { return entry - first + 1; }
    bool IsSelected(int slot) const { return selected == first + slot; }

    /// -1 when the selection names none of `count` entries.
    int SelectedEntry(int count) const { return !IsSelected(0) && selected <= count ? selected - 1 : -1; }

    /// A slot beyond the entries selects `otherwise`.
    void Select(int slot, int count, int otherwise) { selected = first + slot <= count ? first + slot : otherwise; }

    void StepBack()
    {
        selected = std::max(selected - 1, 1);
        if (selected <= first)
            --first;
    }

    void StepForward(int slots)
    {
        if (++selected >= first + slots)
            ++first;
    }

    /// Scrolls no further than to show the add cell. At that end, the selection stops at the last entry.
    void Clamp(int count, int slots)
    {
        const int last = std::max(count - slots + 2, 0);
        if (last > 0 && first == last)
            selected = std::min(selected, count);
        first = std::clamp(first, 0, last);
    }
};
