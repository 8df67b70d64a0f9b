#pragma once

#include "toolbar/UCComboList.h"

/// A field that shows its current item and opens a list on a press. Picking another item sends WM_UC_COMBOSEL.
class UCComboBox : public UCCtrl
{
public:
    explicit UCComboBox(CStringArray items = {}) : m_items(std::move(items)) {}

    /// An index that names no item leaves the field empty.
    void SetCurSel(int index);

    /// Makes the first item current. The list gets the height of `rc` or, without one, that of the field for each row.
    void SetItems(CStringArray items, const RECT* rc = nullptr);
    void ReverseItems(bool reverse);

    /// Null until the list has been opened: a popup is too dear to make at every rebuild of a toolbar.
    UCComboList* GetList() const { return m_pList.get(); }

    void SetDpi(int dpi) override;
    void SetDark(bool dark) override;

private:
    const MessageMap& GetMessageMap() const override;
    void Draw(CDC& dc) const override;
    void OnPress(CPoint point) override;
    void RecalcLayout() override;
    void OnDestroy() { m_pList.reset(); }
    LRESULT OnListPick(WPARAM id, LPARAM row);

    CStringArray m_items;
    int m_nCurSel = 0;
    CRect m_rcList; ///< only its size matters
    WindowPtr<UCComboList> m_pList;
};
