#pragma once

#include "framework/Wnd.h"

#include <vector>

/// From the list to its combo box. wParam is the combo's id, lParam the row.
inline constexpr UINT WM_MYCOMBO_PICK = WM_USER + 3006;

/// The font of a combo box and of its list: the owner's once that has given one.
class ComboFont
{
public:
    ComboFont();

    void Borrow(const CFont* font) { m_borrowed = font; }
    HFONT Handle() const { return m_borrowed ? *m_borrowed : m_own; }

private:
    CFont m_own;
    const CFont* m_borrowed = nullptr;
};

/// The drop-down of `MyComboBox`: a popup that stays hidden between openings.
class MyComboList : public CWnd
{
public:
    static constexpr int kMaxItems = 30;
    static constexpr UINT kNoItemData = ~0u;

    bool Create(UINT id, const CWnd* combo);

    void SetListColors(COLORREF border, COLORREF back, COLORREF text, COLORREF highlight, int rowHeight);
    void SetFont(const CFont* font) { m_font.Borrow(font); }

    /// Does nothing when the list is full.
    void AddString(const CString& text);
    bool DeleteString(const CString& text);
    void ResetContent() { m_items.clear(); }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    CString GetItemText(int index) const { return HasItem(index) ? m_items[index].text : CString(); }
    UINT GetItemData(int index) const { return HasItem(index) ? m_items[index].data : kNoItemData; }
    void SetItemData(int index, UINT data);

    int GetCurSel() const { return m_nCurSel; }
    /// These answer whether there is such an item. Without one only `orFirst` changes anything.
    bool SetCurSel(int index) { return SetRow(m_nCurSel, index); }
    bool SetHotRow(int index) { return SetRow(m_nHot, index); }
    bool SelectString(const CString& text, bool orFirst);

    /// At a screen point, or as much higher as the work area demands. Only an activated list takes keys.
    void Show(int x, int y, int width, bool activate);
    /// Without `force`, not while the cursor is over the list.
    void Hide(bool force);

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    struct Item
    {
        CString text;
        UINT data = kNoItemData;
    };

    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();
    void OnMouseMove(UINT, CPoint point);
    void OnLButtonUp(UINT, CPoint point);
    void OnKillFocus(HWND) { Hide(false); }
    bool HandleKey(WPARAM key);

    bool HasItem(int index) const { return index >= 0 && index < GetCount(); }
    /// The count when no item has the text.
    int IndexOf(const CString& text) const;
    CRect RowRect(int index) const;
    bool SetRow(int& row, int index);
    void PickHotRow();

    UINT m_nID = 0;
    HWND m_combo = nullptr;
    std::vector<Item> m_items;
    int m_nHot = 0;
    int m_nCurSel = 0;
    bool m_bActive = true;

    ComboFont m_font;
    int m_nRowHeight = 18;
    COLORREF m_clrBorder = 0x747474;
    COLORREF m_clrBack = 0x000000;
    COLORREF m_clrText = 0xE4E4E4;
    COLORREF m_clrHighlight = 0xDD9A60;
};
