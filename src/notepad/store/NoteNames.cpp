#include "store/NoteNames.h"

#include "nexil/Nexil.h"

#include <windows.h>

#include <algorithm>

bool IsUsableTitle(const CString& title)
{
    return IsValidFileName(title) && title != kPlaceholderTitle;
}

bool IsUsablePartitionName(const CString& name)
{
    return IsValidFileName(name) && !IsSameName(name, kPartitionListFile) && !IsSameName(name, kExitStateFile);
}

bool IsSameName(const CString& first, const CString& second)
{
    return CompareStringOrdinal(gbk::ToWide(first.View()).c_str(), -1, gbk::ToWide(second.View()).c_str(), -1, TRUE) ==
           CSTR_EQUAL;
}

int FindName(const CStringArray& names, const CString& name)
{
    const auto found = std::ranges::find_if(names, [&](const CString& other) { return IsSameName(other, name); });
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

bool IsListedTwice(const CStringArray& names, int index)
{
    return std::ranges::count_if(names, [&](const CString& other) { return IsSameName(other, names.at(index)); }) > 1;
}
