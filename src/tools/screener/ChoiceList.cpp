/*
 * Keeps the ticks in m_choices and shows each as the picture of its list item; ToggleChoice
 * changes both together, and ChosenCodes reads only m_choices.
 */
#include "screener/ChoiceList.h"

void ChoiceList::Fill(const NameTable& table, const CImageList& images)
{
    images.UseForRowsOf(*this);
    SetExtendedStyle(LVS_EX_FULLROWSELECT);
    SetRedraw(false);
    for (const auto& [code, name] : table)
    {
        // The picture index is left at 0, the entry that is not chosen. The data is the size
        // before the push below, hence the new entry's index.
        InsertItem({.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM,
                    .iItem = GetItemCount(),
                    .pszText = const_cast<char*>(name.GetString()),
                    .lParam = std::ssize(m_choices)});
        m_choices.push_back({code});
    }
    SetColumnWidth(0, LVSCW_AUTOSIZE);
    SetRedraw(true);
}

void ChoiceList::ToggleChoice()
{
    const int row = GetFirstSelectedRow();
    if (row < 0)
        return;
    // The row number would pick the wrong entry, since sorting moves the rows but not m_choices.
    Choice& choice = m_choices.at(GetItemData(row));
    choice.chosen = !choice.chosen;
    const LVITEMA item{.mask = LVIF_IMAGE, .iItem = row, .iImage = choice.chosen ? 1 : 0};
    SendPointer(LVM_SETITEMA, 0, &item);
}

CStringArray ChoiceList::ChosenCodes() const
{
    CStringArray codes;
    for (const Choice& choice : m_choices)
    {
        if (choice.chosen)
            codes.push_back(choice.code);
    }
    return codes;
}
