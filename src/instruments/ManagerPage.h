#pragma once

#include "Appearance.h"
#include "HostBridge.h"
#include "framework/ImageList.h"
#include "framework/PropertySheet.h"

#include <array>

/// A page that lists the host's records of one kind, with buttons to add, modify, remove and view them.
///
/// Rows can be sorted, so a row's position and the index of its record are two things.
class ManagerPage : public CPropertyPage
{
protected:
    struct Description
    {
        UINT templateId;
        int listId;
        std::span<const ListColumn> columns;
        int (*count)();
        void (*remove)(int index);
        const char* limitMessage;
        UINT limitIcon = 0;
    };

    explicit ManagerPage(const Description& description);

    /// Asks the host for its array again.
    virtual void FetchRecords() = 0;
    virtual int RecordCount() const = 0;
    /// A text for each column; the first is the code.
    virtual CStringArray CellsOf(int index) const = 0;
    /// Both run the set dialog and tell the host. `AddRecord` answers whether the list is to be shown anew.
    virtual bool AddRecord() = 0;
    virtual void ModifyRecord(int index) = 0;
    /// The list has been shown anew and its selection set.
    virtual void OnListShown() {}

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnAdd();
    void OnModify();
    void OnRemove();
    void OnViewQuote();
    void OnColumnClick(NMHDR* header, LRESULT*);
    void OnRowDoubleClick(NMHDR*, LRESULT*) { OnModify(); }

    /// Takes the controls' values, unless there is no record to act on or no host.
    bool BeginRecordCommand();
    /// The record of the selected row. A row that has outlived its record has the list rebuilt instead.
    std::optional<int> SelectedRecord();
    /// The same, but asks the user to select a row when there is none.
    std::optional<int> RequireSelectedRecord();

    static void StyleHelpLabel(CLabel& label);

    CListCtrl m_list;
    /// Lent to the host to fill; no control uses them.
    std::array<CFont, 2> m_fonts;

private:
    void FillList();
    void Relist(int rowToSelect);
    void SortRows();

    Description m_description;
    CImageList m_rowHeight;
    int m_sortColumn = -1;
    bool m_descending = false;
};
