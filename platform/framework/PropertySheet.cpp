/*
 * Shows `CPropertyPage` objects as the tabs of a system dialog. `DoModal` hands `PropertySheetA` a
 * pointer to each page, WM_INITDIALOG brings it back, and `BindOnInit` uses it to attach the
 * object to its window. From then on the page takes its controls' values when it is left, and
 * passes Enter and Esc on as presses of the sheet's buttons.
 */
#include "framework/PropertySheet.h"

#include "framework/Presses.h"

#include <commctrl.h>

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (reinterpret_cast<const NMHDR*>(lParam)->code != static_cast<UINT>(PSN_KILLACTIVE))
        return CDialog::OnNotify(wParam, lParam, result);
    // A nonzero answer to PSN_KILLACTIVE keeps the page active, so a failed `UpdateData` holds up
    // both a change of tab and OK.
    const bool stayOnPage = !UpdateData(true);
    *result = stayOnPage;
    return TRUE;
}

void CPropertyPage::OnOK()
{
    GetParent()->PostMessage(PSM_PRESSBUTTON, PSBTN_OK);
}

void CPropertyPage::OnCancel()
{
    GetParent()->PostMessage(PSM_PRESSBUTTON, PSBTN_CANCEL);
}

INT_PTR CALLBACK CPropertyPage::BindOnInit(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* const page = reinterpret_cast<CPropertyPage*>(reinterpret_cast<const PROPSHEETPAGEA*>(lParam)->lParam);
    return framework::Guarded(false, [&] {
        // This message arrived before the object was attached, so it is sent again for the object
        // to handle. The handle test keeps that second pass from binding again.
        return page->GetSafeHwnd() != window && page->SubclassWindow(window) &&
               page->SendMessage(message, wParam, lParam);
    });
}

const MessageMap& CPropertySheet::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {on::Message<&CPropertySheet::OnInitDialog>(WM_INITDIALOG)};
    static const MessageMap map(entries, CWnd::GetMessageMap());
    return map;
}

bool CPropertySheet::DoModal(UINT firstPage)
{
    std::vector<PROPSHEETPAGEA> pages(m_pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i)
    {
        pages[i].dwSize = sizeof pages[i];
        pages[i].hInstance = AfxGetResourceHandle();
        pages[i].pszTemplate = MAKEINTRESOURCEA(m_pages[i]->GetTemplateId());
        pages[i].pfnDlgProc = CPropertyPage::BindOnInit;
        pages[i].lParam = reinterpret_cast<LPARAM>(m_pages[i]);
    }

    PROPSHEETHEADERA header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_NOCONTEXTHELP;
    header.hwndParent = framework::ModalOwner(m_parent);
    header.hInstance = AfxGetResourceHandle();
    header.pszCaption = m_title;
    header.nPages = static_cast<UINT>(pages.size());
    header.nStartPage = firstPage;
    header.ppsp = pages.data();

    framework::PressOpens();
    const WindowInUse inUse(*this);
    const CreationScope creation(*this);
    // Cancel answers 0 and only a failure is negative, so true does not mean OK.
    return PropertySheetA(&header) >= 0;
}

LRESULT CPropertySheet::OnInitDialog(WPARAM, LPARAM)
{
    const LRESULT focusFirst = Default();
    CenterWindow();
    return focusFirst;
}
