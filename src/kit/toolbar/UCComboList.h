#pragma once

#include "toolbar/UCCtrl.h"

/// The popup list of a `UCComboBox`. A press picks the hovered row; the loss of the focus closes the list.
class UCComboList : public UCCtrl
{
public:
    /// Left and right of an item, at 96 DPI.
    static constexpr int kTextInset = 5;

    explicit UCComboList(CStringArray items) : m_items(std::move(items)) {}

    /// A hidden popup that reports to `combo`, at its DPI.
    bool CreateCtrl(UINT id, const UCCtrl* combo, const RECT& rc);
    void ShowAt(const CRect& screen, bool activate);
    /// The window takes the size of `rc`.
    void SetItems(CStringArray items, const CRect& rc);
    void ReverseItems(bool reverse);

private:
    static constexpr int kNoRow = -1;

    const MessageMap& GetMessageMap() const override;
    void Draw(CDC& dc) const override;
    void OnPress(CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave() { SetHot(kNoRow); }
    void OnKillFocus(HWND) { ShowWindow(SW_HIDE); }

    int GetCount() const { return static_cast<int>(m_items.size()); }
    CRect RowRect(int row) const;
    void SetHot(int row);

    CStringArray m_items;
    int m_nHot = kNoRow;
    HWND m_combo = nullptr;
};
