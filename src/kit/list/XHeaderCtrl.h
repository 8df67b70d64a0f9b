#pragma once

#include "framework/ListCtrl.h"
#include "list/ListMessages.h"
#include "list/SortSpec.h"

#include <cstdint>

/// The flat column header of `CXListCtrl`. It keeps what the list sorts by, and turns clicks into sort requests.
class CXHeaderCtrl : public CHeaderCtrl
{
public:
    enum class SortMarkStyle
    {
        Triangle,
        Arrow,
    };

    enum class Metric
    {
        ItemInset = 1,
        SpareSize,
        WidenLayout,
        SpareValue,
    };

    CXHeaderCtrl();

    void SetBkColor(COLORREF colour);
    void SetTextColor(COLORREF colour);
    void SetSortMarkStyle(SortMarkStyle style) { m_sortMarkStyle = style; }
    /// False for an unknown metric.
    bool SetMetric(Metric metric, int value);
    /// The font of the captions, which the owner may rebuild.
    CFont* GetFont() { return &m_font; }
    /// Empty for an item that cannot be read.
    CString GetItemText(int index) const;
    void DeleteAllItems();

    // The settings of a column. Only the header's first `SortSpec::kMaxColumns` items have any.
    void SetColumnFormat(int column, SortKind kind, int userValue1 = 0, int userValue2 = 0, int userValue3 = 1);
    SortKind GetColumnSortKind(int column) const { return SettingsOf(column).kind; }
    int GetUserValue2(int column) const { return SettingsOf(column).userValue2; }
    int GetUserValue3(int column) const { return SettingsOf(column).userValue3; }
    bool FindUserValue2(int value) const;

    /// The receiver of WM_XLIST_SORT.
    void SetNotifyWindow(HWND window) { m_notifyWindow = window; }
    /// While the header is busy it ignores clicks.
    void SetBusy(bool busy) { m_busy = busy; }
    void ResetSortState() { m_sort = {}; }
    SortSpec& GetSortSpec() { return m_sort; }
    /// Sorts now, and keeps the list watching that column for changes.
    void SortByColumn(int column, SortDirection direction);
    /// Sorts now as a click does; `wParam` comes back with WM_XLIST_SORTED.
    void SortByColumnEx(int column, SortDirection direction, WPARAM wParam);
    /// Posts the request. With `keep`, the column and direction stay as they are.
    void SetSortColumn(bool keep, int column, SortDirection direction);
    void ClearSortColumn() { m_sort.sortColumn = -1; }
    bool IsAutoResort() const { return m_autoResort; }
    /// Whether a change in `column` outdates the order that the program last asked for.
    bool WatchesColumn(int column) const { return m_autoResort && m_snapshot.DependsOn(column); }

    // Each answers the width that it drew.
    int DrawItemText(CDC* dc, CRect rect, const HDITEMA* item) const;
    int DrawItemImage(CDC* dc, CRect rect, const HDITEMA* item, bool alignRight) const;
    static int DrawItemBitmap(CDC* dc, CRect rect, const CBitmap* bitmap, bool alignRight);

protected:
    const MessageMap& GetMessageMap() const override;
    /// An item with HDF_OWNERDRAW.
    virtual void DrawItem(DRAWITEMSTRUCT*) {}
    /// The caption of any other item.
    virtual void DrawItem(CDC* dc, CRect rect, const HDITEMA* item) { DrawItemText(dc, rect, item); }

private:
    /// Room for what belongs to one item.
    struct ItemRecord
    {
        std::int64_t data = 0;
        std::int64_t tag = -1;
    };

    static constexpr int kMaxCaptionBytes = 260;

    bool HasSettings(int column) const;
    SortSpec::Column SettingsOf(int column) const;
    void ChooseSingleKey(int column, SortDirection direction);
    void PostSortRequest(SortOrigin origin) const;
    int SortableItemAt(CPoint point) const;
    void ReadSystemColors();

    void DoPaint(CDC* dc);
    /// Answers the item's width.
    int PaintItem(CDC* dc, int index, bool last);
    void DrawDivider(CDC* dc, const CRect& item) const;
    void DrawSortKey(CDC* dc, CRect* rect, int index) const;
    void DrawSortMark(CDC* dc, CRect* rect, SortDirection direction) const;

    LRESULT OnInsertItem(WPARAM index, LPARAM);
    LRESULT OnDeleteItem(WPARAM index, LPARAM);
    LRESULT OnSetImageList(WPARAM, LPARAM imageList);
    LRESULT OnLayout(WPARAM, LPARAM layout);
    LRESULT OnSysColorChange(WPARAM, LPARAM);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnLButtonDown(UINT, CPoint point);
    void OnLButtonDblClk(UINT, CPoint);

    int m_itemInset = 0;
    CSize m_imageSize;
    bool m_widenLayout = false;
    std::vector<ItemRecord> m_items;
    COLORREF m_highlightColor = 0;
    COLORREF m_shadowColor = 0;
    COLORREF m_background = 0;
    COLORREF m_textColor = 0;
    CFont m_font;
    SortMarkStyle m_sortMarkStyle = SortMarkStyle::Triangle;

    HWND m_notifyWindow = nullptr;
    bool m_busy = false;
    bool m_autoResort = false;
    SortSpec m_sort;
    /// `m_sort` as the program, not the user, last set it.
    SortSpec m_snapshot;
};
