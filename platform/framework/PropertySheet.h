#pragma once

#include "framework/Dialog.h"

/// One tab of a `CPropertySheet`, titled by its template's caption. It gets its window when it is first shown, and
/// takes its controls' values whenever it is left: for another tab, or by OK.
class CPropertyPage : public CDialog
{
public:
    explicit CPropertyPage(UINT templateId) : CDialog(templateId) {}

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    /// A multi-line edit sends Enter and Esc to the page; they are meant for the sheet.
    void OnOK() override;
    void OnCancel() override;

private:
    friend class CPropertySheet;

    static INT_PTR CALLBACK BindOnInit(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

/// The system's tabbed dialog, with OK and Cancel but no Apply button.
class CPropertySheet : public CWnd
{
public:
    CPropertySheet(CString title, const CWnd* parent) : m_title(std::move(title)), m_parent(HandleOf(parent)) {}

    /// The page is not owned, and must outlive `DoModal`.
    void AddPage(CPropertyPage& page) { m_pages.push_back(&page); }
    /// Returns when the sheet has closed. False when it cannot be made.
    bool DoModal(UINT firstPage);

protected:
    const MessageMap& GetMessageMap() const override;

private:
    LRESULT OnInitDialog(WPARAM, LPARAM);

    CString m_title;
    HWND m_parent;
    std::vector<CPropertyPage*> m_pages;
};
