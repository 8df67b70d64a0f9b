#include "list/ToolList.h"

#include "DisplayScale.h"

namespace
{
constexpr COLORREF kHeaderBackground = RGB(212, 208, 200);
constexpr COLORREF kHeaderText = RGB(0, 0, 0);
constexpr int kLinkColumn = 4;

/// The window is given the new font before the old one goes.
void ScaleFont(CWnd& window, CFont& font, int dpi)
{
    LOGFONTA description = CFont::Describe(font);
    description.lfHeight = ScaleByDpi(kDesignDpi, dpi, description.lfHeight);
    if (CFont scaled; scaled.CreateFontIndirect(description))
    {
        window.SetFont(scaled);
        font = std::move(scaled);
    }
}
} // namespace

void PrepareToolList(CXListCtrl& list, HWND owner)
{
    list.SendMessage(LVM_SETBKCOLOR, 0, kToolListBackground);
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    list.SetStyleFlag(1);
    list.SetOwner(owner);
    list.EnableLinkClick(true);
    list.AddLinkColumn(kLinkColumn);
    list.SetCheckNotify(true);
    list.SetCheckColumnOnly(true);

    CXHeaderCtrl& header = *list.GetHeaderCtrl();
    header.SetBkColor(kHeaderBackground);
    header.SetTextColor(kHeaderText);
    header.SetSortMarkStyle(CXHeaderCtrl::SortMarkStyle::Arrow);

    const int dpi = GetWindowDpi(owner);
    ScaleFont(list, *list.GetFont(), dpi);
    ScaleFont(header, *header.GetFont(), dpi);
}
