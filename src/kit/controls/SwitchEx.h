#pragma once

#include "framework/ToolTipCtrl.h"

#include <vector>

struct SwitchItem
{
    CRect rcText;
    /// The shape that is drawn, and the area that takes clicks.
    CRect rcCell;
    CString strText;
    /// Only an item with a tip lights up under the mouse.
    CString strTip;
    /// A click posts even when the item is current already; a bottom tab also gets a "▲".
    bool bMarked = false;
    UINT nMessage = 0;
    /// The owner's own values.
    UINT nValue1 = 0;
    UINT nValue2 = 0;
    /// A click posts even when the item is current already.
    bool bRepost = false;
    /// A caption colour of this item alone, which outlasts `SetColors`.
    std::optional<COLORREF> clrCustom;
};

/// A strip of tabs or cells, one of them current. A click posts the item's message to the notify window, with the index
/// in wParam and the left edge of its cell in lParam.
///
/// Changes to the style, the colours and the items show after the next `SetWindowPos` or change of size.
class CSwitchEx : public CWnd
{
public:
    /// Only the tabs scroll.
    enum class Style : UINT
    {
        BottomTabs,
        EqualCells,
        FittedCells,
        /// Equal cells, with a stronger fill for the current one.
        ContrastCells,
        TopTabs,
    };

    static constexpr char kClassName[] = "SwitchEx";
    static constexpr int kNoSelection = -999;

    /// The owner then creates a child window of the class `kClassName`.
    explicit CSwitchEx(HWND notifyWnd);

    /// Call it before `SetColors`, which derives some colours and the font's weight from it.
    void SetStyle(Style style) { m_nStyle = style; }
    void SetColors(COLORREF back, COLORREF curFill, COLORREF itemFill, COLORREF curHotFill, COLORREF frame,
                   COLORREF text, COLORREF curText, COLORREF hotText, COLORREF arrow, int fontHeight,
                   const char* faceName);

    void InsertItem(int index, const char* text, UINT message, UINT value1 = 0, UINT value2 = 0, bool marked = false,
                    bool repost = false);
    void InsertItem(int index, const char* text, const char* tip, UINT message, UINT value1 = 0, UINT value2 = 0,
                    bool marked = false, bool repost = false);
    /// Leaves the current index as it is.
    void DeleteAllItems() { m_items.clear(); }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    /// Null for an index that names no item; the setters ignore one.
    const SwitchItem* GetItem(int index) const { return HasItem(index) ? &m_items[index] : nullptr; }
    CString GetItemText(int index) const { return HasItem(index) ? m_items[index].strText : CString(); }
    void SetItemText(int index, const char* text, const char* tip);
    void SetItemColor(int index, COLORREF colour);

    int GetCurSel() const { return m_nCurSel; }
    /// Posts nothing. A negative index other than `kNoSelection` only clamps the current one to the items.
    void SetCurSel(int index);

    /// Lays the items out for the size, also when that does not change.
    void SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags);
    int GetWidth() const { return m_rcLayout.Width(); }
    int GetHeight() const { return m_rcLayout.Height(); }
    /// Lays the items out again without starting or ending the scrolling, and answers the width they need.
    int Remeasure();
    void Redraw() { RedrawWindow(RDW_INVALIDATE | RDW_UPDATENOW); }

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    static constexpr int kArrowWidth = 13;

    int OnCreate(CREATESTRUCTA*);
    void OnSize(UINT, int width, int height) { Layout({width, height}); }
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();
    void OnTimer(UINT_PTR id);
    void OnMouseMove(UINT, CPoint point);
    void OnMouseLeave();
    void OnLButtonDown(UINT, CPoint point);

    bool HasItem(int index) const { return index >= 0 && index < GetItemCount(); }
    CRect HoverRect(const SwitchItem& item) const;
    void Scroll(int step);
    void PostItemMessage() const;

    // SwitchExLayout.cpp
    void Layout(CSize size);
    /// Places the items from the left edge, and answers the width they need.
    int MeasureItems();
    /// Moves the items that `MeasureItems` placed past the arrows, and the first visible one up to them.
    void ShiftItems();
    CRect LeftArrowRect() const { return {0, 0, kArrowWidth, GetHeight()}; }
    CRect RightArrowRect() const { return {kArrowWidth, 0, 2 * kArrowWidth, GetHeight()}; }

    // SwitchExPaint.cpp
    COLORREF CaptionColor(int index) const;
    void DrawTabs(CDC& dc) const;
    void DrawTab(CDC& dc, int index) const;
    void DrawArrows(CDC& dc) const;
    void DrawCells(CDC& dc) const;

    Style m_nStyle = Style::BottomTabs;
    HWND m_hNotifyWnd;
    std::vector<SwitchItem> m_items;
    int m_nCurSel = 0;
    int m_nHot = -1;
    bool m_bMouseOut = true;
    CToolTipCtrl m_tooltip;

    CRect m_rcLayout;
    bool m_bScrollMode = false;
    int m_nFirstVisible = 0;

    CFont m_font;
    COLORREF m_clrBack = 0x000000;
    COLORREF m_clrCurFill = 0x000080;
    COLORREF m_clrItemFill = 0x808080;
    COLORREF m_clrText = 0x000000;
    COLORREF m_clrCurText = 0xC0C0C0;
    COLORREF m_clrCurHotFill = 0x808080;
    COLORREF m_clrHotText = 0x000000;
    COLORREF m_clrFrame = 0x000000;
    COLORREF m_clrArrow = 0x000080;
    COLORREF m_clrCurCell = 0x303030;
};
