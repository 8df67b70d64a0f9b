#pragma once

#include "list/CellPainter.h"
#include "list/ListPropertyTable.h"
#include "list/ListRow.h"
#include "list/PropertyText.h"
#include "list/XHeaderCtrl.h"

#include <atomic>
#include <unordered_map>

/// The report list of the tool dialogs. It draws its cells itself, sorts on a click in its header, and keeps named
/// values that stay with a row wherever the row moves.
///
/// For a row or column that does not exist, getters answer 0, false or an empty text, and setters do nothing.
/// The item data of the list view is the list's own.
class CXListCtrl : public CListCtrl
{
public:
    /// As a colour argument: the system's window text or window background.
    static constexpr COLORREF kSystemColour = CLR_NONE;

    struct SubItemText
    {
        int column;
        char text[32];
    };

    CXListCtrl();

    // Set-up
    /// Names the receiver of the notifications in ListMessages.h, and gives the window the list's font.
    void SetOwner(HWND owner);
    CXHeaderCtrl* GetHeaderCtrl() { return &m_header; }
    const CXHeaderCtrl* GetHeaderCtrl() const { return &m_header; }
    /// The font of the cells, which the owner may rebuild.
    CFont* GetFont() { return &m_font; }
    void SetGridColor(COLORREF colour) { m_gridColor = colour; }
    /// Turn it off once around a whole fill, not for each row.
    void SetRedraw(bool redraw);

    /// Rows inserted from now on get a check box in their first cell.
    void EnableCheckBoxes(bool enable) { m_checkBoxes = enable; }
    void SetSingleCheck(bool single) { m_singleCheck = single; }
    /// The row that loses its tick when, with a single check, another gets one.
    void SetCheckedItem(int item) { m_checkedRow = GetItemData(item); }
    void SetCheckNotify(bool notify) { m_checkNotify = notify; }
    void SetCheckColumnOnly(bool only) { m_checkColumnOnly = only; }
    /// A click in a link column notifies the owner, and neither selects nor toggles.
    void EnableLinkClick(bool enable) { m_links.enabled = enable; }
    void EnableLink2Click(bool enable) { m_links2.enabled = enable; }
    void AddLinkColumn(int column) { m_links.columns.push_back(column); }
    void AddLink2Column(int column) { m_links2.columns.push_back(column); }
    void SetNotifyId(int id) { m_notifyId = id; }
    void SetLinkWParamMode(bool combined) { m_combinedLinkWParam = combined; }

    // Columns. Widths are those of the content: the list adds its padding.
    int InsertColumn(int column, LVCOLUMNA* description);
    int InsertColumn(int column, const char* title, int format, int width);
    bool SetColumnWidth(int column, int width);
    void DeleteAllColumns();
    int GetColumnCount() const { return m_columnCount; }

    // Rows
    /// -1, and no row, while the list has no columns. The colours are those of the first cell.
    int InsertItem(int item, const char* text, COLORREF textColour = kSystemColour, COLORREF background = kSystemColour,
                   bool noCheck = false);
    /// Inserts a row that is one text across all columns, or changes the text and colours of one.
    void PutSpanningRow(bool insert, int item, int rowType, int nbz, const char* text, COLORREF textColour,
                        COLORREF background);
    bool DeleteItem(int item);
    bool DeleteAllItems();

    bool EnableItem(int item, bool enable);
    bool IsItemEnabled(int item) const { return Read(FindRow(item), &ListRow::enabled); }
    bool IsSpanningRow(int item) const { return Read(FindRow(item), &ListRow::spanning); }
    void HighlightItem(int item);
    void ClearHighlight(int item) { Write(FindRow(item), &ListRow::highlighted, false); }
    void GreyItem(int item);
    void SelectItem(int item);
    int GetFirstSelectedItem() const { return GetFirstSelectedRow(); }
    void SetSortPos(int item, int position) { Write(FindRow(item), &ListRow::sortPosition, position); }
    int GetSortPos(int item) const { return Read(FindRow(item), &ListRow::sortPosition); }
    void SetItemUserValue(int item, int value) { Write(FindRow(item), &ListRow::userValue, value); }
    int GetItemUserValue(int item) const { return Read(FindRow(item), &ListRow::userValue); }
    void SetItemUserFlag(int item, BYTE flag) { Write(FindRow(item), &ListRow::userFlag, flag); }
    BYTE GetItemUserFlag(int item) const { return Read(FindRow(item), &ListRow::userFlag); }

    // Cells
    /// A null text changes only the colours.
    bool SetItemTextColor(int item, int column, const char* text, COLORREF textColour, COLORREF background);
    /// Entries for column 0 are skipped.
    bool SetSubItemTexts(int item, std::span<const SubItemText> entries);
    /// DT_LEFT, DT_CENTER or, as every cell starts, DT_RIGHT.
    void SetSubItemFlag(int item, int column, BYTE format) { Write(FindCell(item, column), &Cell::format, format); }
    void SetAllBackground(COLORREF colour);
    COLORREF GetItemTextColor(int item) const { return GetCellTextColor(item, 0); }
    COLORREF GetCellTextColor(int item, int column) const { return Read(FindCell(item, column), &Cell::textColour); }
    COLORREF GetCellBkColor(int item, int column) const { return Read(FindCell(item, column), &Cell::background); }
    void SetCellColorFlag(int item, int column, bool set) { Write(FindCell(item, column), &Cell::colourSet, set); }
    bool GetCellColorFlag(int item, int column) const { return Read(FindCell(item, column), &Cell::colourSet); }
    /// A cell without a check box gets none. Nothing is repainted.
    bool SetCheck(int item, int column, bool checked);
    bool GetCheck(int item, int column) const { return Read(FindCell(item, column), &Cell::checked).value_or(false); }
    int CountChecked() const { return CountCheckBoxes(true); }
    int CountUnchecked() const { return CountCheckBoxes(false); }

    // Geometry
    CRect GetCellRect(int item, int column) const;
    int GetRowHeight() const { return GetCellRect(0, 0).Height() + 1; }
    void InvalidateRow(int item);
    void InvalidateCell(int item, int column);

    // Sorting
    /// Makes the next request sort even if it asks for the order that the list is in.
    void SetDirty(bool dirty) { m_needsSort = dirty; }
    /// Sort requests are dropped while the count is above 0. Any thread may call it.
    void ChangeBusyCount(bool up);

    // Indexes, which find a row again after it has moved. Searches answer -1 for none.
    void EnableKeyIndex(unsigned size);
    void SetItemKey(int item, int key);
    /// Leaves the index as it is.
    void SetItemKeyField(int item, int key) { Write(FindRow(item), &ListRow::key, key); }
    int GetItemKey(int item) const { return Read(FindRow(item), &ListRow::key); }
    int FindItemByKey(int key);
    void EnableOrderIndex(unsigned size);
    void SetOrderKeys(int item, const CString& realzjzh, const CString& wtbh, const CString& gddm);
    int FindItemByOrder(const CString& realzjzh, const CString& wtbh, const CString& gddm);

    // Named properties: GetZqdm(item), SetZqdm(item, value) and so on for each line of ListPropertyTable.h.
    // clang-format off
#define QVN_ACCESSORS(Name, name, Type, absent) \
    Type Get##Name(int item) const { return FromPropertyText<Type>(GetItemProperty(item, name), absent); } \
    void Set##Name(int item, const Type& value) { SetItemProperty(item, name, ToPropertyText(value)); }
    QVN_LIST_PROPERTIES(QVN_ACCESSORS)
#undef QVN_ACCESSORS
    // clang-format on

    int GetNrowttype(int item) const;
    void SetNrowttype(int item, bool spanning, int value);
    INT_PTR GetPclientinfo(int item) const;
    double GetGpMoney(int item, int index) const;
    void SetGpMoney(int item, double value, int index);
    int GetGpNum(int item, int index) const;
    void SetGpNum(int item, int value, int index);
    /// Both getters leave alone the fields that were never stored, and answer whether the row exists.
    bool GetNwtsj(int item, std::span<int, 6> values) const;
    void SetNwtsj(int item, std::span<const int, 6> values);
    bool GetMdtime(int item, SYSTEMTIME& time) const;
    void SetMdtime(int item, const SYSTEMTIME& time);

    /// The key under which the store holds a row's property.
    static CString PropertyKey(RowId row, const char* name);
    void SetProperty(const CString& key, const CString& value);
    bool LookupProperty(const CString& key, CString& value) const;
    /// Empties the store.
    void InitPropertyTable(unsigned size);

    // Kept for the owner. The caption is also the title of a printout, and text 1 its subtitle.
    void SetCaption(const CString& caption, int value = 0);
    const CString& GetCaption() const
    {
        return m_kept.caption;
    }
    void SetText1(const CString& text)
    {
        m_kept.texts[0] = text.Left(kMaxKeptTextBytes);
    }
    void SetText2(const CString& text)
    {
        m_kept.texts[1] = text.Left(kMaxKeptTextBytes);
    }
    void SetText3(const CString& text)
    {
        m_kept.texts[2] = text.Left(kMaxKeptTextBytes);
    }
    const CString& GetText1() const
    {
        return m_kept.texts[0];
    }
    const CString& GetText2() const
    {
        return m_kept.texts[1];
    }
    const CString& GetText3() const
    {
        return m_kept.texts[2];
    }
    void SetStringPair(const CString& first, const CString& second)
    {
        m_kept.pair = {first, second};
    }
    const CString& GetString1() const
    {
        return m_kept.pair.first;
    }
    const CString& GetString2() const
    {
        return m_kept.pair.second;
    }
    void SetStoredValue(int value)
    {
        m_kept.storedValue = value;
    }
    int GetStoredValue() const
    {
        return m_kept.storedValue;
    }
    void SetStyleFlag(int flag)
    {
        m_kept.styleFlag = flag;
    }
    // These four may be called from any thread.
    /// Counts one up, or starts again from 0.
    void Tally(bool up);
    int GetTally() const
    {
        return m_kept.tally;
    }
    void SetSharedValue(int value)
    {
        m_kept.sharedValue = value;
    }
    int GetSharedValue() const
    {
        return m_kept.sharedValue;
    }

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    void PreSubclassWindow() override
    {
        SubclassHeader();
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    using Cell = XLISTCTRLDATA;

    struct LinkColumns
    {
        bool enabled = false;
        std::vector<int> columns;

        bool Contains(int column) const { return enabled && std::ranges::count(columns, column) > 0; }
    };

    struct KeptValues
    {
        CString caption = "查询";
        int captionValue = 0;
        std::array<CString, 3> texts;
        std::pair<CString, CString> pair;
        int storedValue = 0;
        int styleFlag = 0;
        std::atomic<int> tally = 0;
        std::atomic<int> sharedValue = 0;
    };

    static constexpr int kMaxKeptTextBytes = 255;

    template <class Record, class Field>
    static Field Read(const Record* record, Field Record::*field)
    {
        return record ? record->*field : Field{};
    }
    template <class Record, class Field>
    static void Write(Record* record, Field Record::*field, Field value)
    {
        if (record)
            record->*field = value;
    }

    // XListCtrl.cpp
    void SubclassHeader();
    int ColumnPadding(int column) const;
    ListRow* RowWithId(RowId id) const;
    ListRow* FindRow(int item) const
    {
        return RowWithId(GetItemData(item));
    }
    Cell* FindCell(int item, int column) const;
    int CountCheckBoxes(bool checked) const;
    void ForgetAllRows();
    int OnCreate(CREATESTRUCTA*);
    void OnDestroy();

    // XListCtrlProperties.cpp
    CString GetItemProperty(int item, const char* name) const;
    void SetItemProperty(int item, const char* name, const CString& value);
    std::vector<int> GetItemNumbers(int item, const char* name) const;
    void RemoveFromIndexes(int item, const ListRow& row);
    int PositionOf(const ListRow& row);
    void RefreshPositions();

    // XListCtrlPaint.cpp
    BOOL OnEraseBkgnd(CDC*)
    {
        return TRUE;
    }
    void OnCustomDraw(NMHDR* header, LRESULT* result);
    void OnItemChanged(NMHDR* header, LRESULT*);
    LRESULT PaintSurroundings(CDC& dc) const;
    LRESULT PaintRow(CDC& dc, int item);
    LRESULT PaintCell(CDC& dc, NMLVCUSTOMDRAW& draw);
    CellLook LookOf(int item, int column) const;

    // XListCtrlInput.cpp
    void OnMouseMove(UINT, CPoint);
    void OnLButtonDown(UINT, CPoint point);
    int ItemAt(CPoint point) const;
    int ColumnAt(int item, CPoint point) const;
    bool NotifyLinkClick(int item, int column);
    void ToggleCheck(int item, bool byMouse);
    void KeepSingleCheck(RowId toggled, bool checked);
    bool NotifyOwner(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSortRequest(WPARAM wParam, LPARAM origin);
    bool SortIfNeeded(SortOrigin origin);
    void ReportUserSort(SortOrigin origin, WPARAM column);
    void SortRows();

    CXHeaderCtrl m_header;
    CFont m_font;
    CellPainter m_painter;
    COLORREF m_gridColor = RGB(156, 156, 156);
    bool m_redrawOff = false;
    int m_columnCount = 0;

    std::unordered_map<RowId, std::unique_ptr<ListRow>> m_rows;
    RowId m_lastRowId = 0;
    std::unordered_map<std::string, CString> m_properties;
    std::unordered_map<int, RowId> m_keyIndex;
    std::unordered_map<std::string, RowId> m_orderIndex;

    HWND m_owner = nullptr;
    int m_notifyId = -1;
    LinkColumns m_links;
    LinkColumns m_links2;
    bool m_combinedLinkWParam = false;
    bool m_checkBoxes = false;
    bool m_checkNotify = false;
    bool m_checkColumnOnly = false;
    bool m_singleCheck = false;
    RowId m_checkedRow = 0;

    SortSpec m_sortedBy;
    bool m_needsSort = false;
    bool m_sorting = false;
    std::atomic<int> m_busyCount = 0;

    KeptValues m_kept;
};
