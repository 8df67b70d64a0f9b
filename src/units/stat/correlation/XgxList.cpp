/*
 * Searches and edits the entries of one axis, keeping their order and the capacity limit.
 */
#include "correlation/XgxList.h"

#include <algorithm>

int XgxList::IndexOf(const CString& code) const
{
    const auto found = std::ranges::find(m_entries, code, [](const XgxEntry& entry) { return entry.instrument.code; });
    return found == end() ? -1 : static_cast<int>(found - begin());
}

// The pointers lead into m_entries and are good only until the list is next changed.
std::vector<const CloseSeries*> XgxList::Series() const
{
    std::vector<const CloseSeries*> series;
    for (const XgxEntry& entry : m_entries)
        series.push_back(&entry.series);
    return series;
}

void XgxList::Append(XgxEntry entry)
{
    if (Room() > 0)
        m_entries.push_back(std::move(entry));
}

void XgxList::Replace(int index, XgxEntry entry)
{
    if (Has(index))
        m_entries[index] = std::move(entry);
}

bool XgxList::Remove(int index)
{
    if (!Has(index))
        return false;
    m_entries.erase(begin() + index);
    return true;
}

bool XgxList::Move(int index, XgxMove move)
{
    if (!Has(index))
        return false;
    // In the order of the XgxMove enumerators, which index this array.
    const int places[] = {index - 1, 0, index + 1, Count() - 1};
    const int place = std::clamp(places[static_cast<int>(move)], 0, Count() - 1);
    if (place == index)
        return false;
    XgxEntry entry = std::move(m_entries[index]);
    Remove(index);
    // `place` is the final position, counted after the removal: moving B forward in A B C D gives
    // A C D, then an insert at 2 gives A C B D.
    m_entries.insert(begin() + place, std::move(entry));
    return true;
}
