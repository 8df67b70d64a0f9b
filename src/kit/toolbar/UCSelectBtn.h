#pragma once

#include "toolbar/UCCtrl.h"

/// A row of equal cells, of which one is current or, in multi mode, any are selected. A change sends WM_UC_SELECT.
class UCSelectBtn : public UCCtrl
{
public:
    explicit UCSelectBtn(const CStringArray& items = {});

    void SetMultiSelect(bool on);
    /// A disabled cell is greyed. It cannot become current by a press, but in multi mode it still toggles.
    void SetItemDisabled(int index, bool disabled);
    /// In single mode the cell becomes current, whatever `on` says. Both setters ignore an index that names no cell.
    void SetSelected(int index, bool on = true);
    bool IsSelected(int index) const;
    int GetCurSel() const { return m_nCurSel; }

private:
    struct Cell
    {
        CString caption;
        bool disabled = false;
        bool selected = false; ///< in multi mode
    };

    void Draw(CDC& dc) const override;
    void DrawCell(CDC& dc, int index) const;
    void OnPress(CPoint point) override;

    int GetCount() const { return static_cast<int>(m_cells.size()); }
    bool HasCell(int index) const { return index >= 0 && index < GetCount(); }
    CRect CellRect(int index) const;

    std::vector<Cell> m_cells;
    int m_nCurSel = 0;
    bool m_bMulti = false;
};
