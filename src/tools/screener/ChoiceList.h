#pragma once

#include "framework/ImageList.h"
#include "screener/NameTables.h"

/// A list of names, any number of which the user ticks.
class ChoiceList : public CListCtrl
{
public:
    /// Call it once. `images` has the picture of an entry that is not chosen, then that of one that is.
    void Fill(const NameTable& table, const CImageList& images);
    /// Flips the selected entry.
    void ToggleChoice();
    CStringArray ChosenCodes() const;

private:
    struct Choice
    {
        CString code;
        bool chosen = false;
    };

    /// The list sorts its items by name; an item's data is its index here.
    std::vector<Choice> m_choices;
};
