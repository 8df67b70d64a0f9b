#pragma once

#include "StatUnit.h"
#include "correlation/XgxAxisView.h"
#include "correlation/XgxLayout.h"
#include "correlation/XgxPalette.h"
#include "correlation/XgxPlan.h"

class CMenu;

/// Correlation analysis: the coefficient of every instrument of one list with every instrument of another, as a grid.
class CXGXUnit : public CStatUnit
{
public:
    enum ControlId : UINT
    {
        kRangeSel = 10080,
        kPeriodCombo,
        kPlanCombo,
        kSaveAsBtn,
        kDeletePlanBtn,
        kClearBtn,
        kExportBtn,
        kHelpBtn,
        kDateRange
    };

    enum ViewCommand
    {
        kDestroyView = 2,
        kRepaintView = 5
    };

    CXGXUnit();
    ~CXGXUnit() override { SaveSettings(); }

    /// They become both lists of the default plan.
    void SetStock(const char** codes, const std::uint16_t* markets, int count) override;
    void SetDefaultColors(bool dark) override;

    /// Adds to the X list, leaving it to the host to find the market. False, after telling the user why, if not.
    bool AddCodeFromDialog(const CString& code);
    /// Asks in a dialog and changes the date only: nothing is loaded or saved.
    void PickDate(bool start);
    void OnViewCommand(int code);

private:
    const MessageMap& GetMessageMap() const override;

    XgxList& List(XgxAxis axis) { return m_plan.lists[axis]; }
    const XgxList& List(XgxAxis axis) const { return m_plan.lists[axis]; }

    // Life cycle and toolbar: XGXUnit.cpp
    void OnCreated() override;
    void OnFirstLoad() override;
    void AddControls() override;
    /// Brings the toolbar into line with the current plan.
    void ShowPlan();
    void OnUcSelect(UINT id, int cell);
    void OnUcComboSel(UINT id, int index);
    void OnUcClick(UINT id, int);
    void OnUcDate(UINT id, int);
    void ExportCsv();
    /// False also when the unit was closed meanwhile.
    bool Confirm(const CString& question) const;

    // Plans: XGXUnitPlans.cpp
    IniSection PlanSection() const { return {m_strIniFile, m_strKey + '-' + m_plans.CurrentName()}; }
    void LoadSettings() override;
    void WriteSettings() const override { m_plan.Save(PlanSection()); }
    void LoadPlanSettings();
    void SavePlanList() const;
    void OpenCurrentPlan();
    /// Empty when the user cancels, or gives a name that will not do.
    CString AskForPlanName();
    void SavePlanAs();
    void DeletePlan();
    void ClearLists();

    // The host and the matrix: XGXUnitData.cpp
    void Reload();
    void DropSeries();
    void LoadNames();
    void LoadAllSeries();
    XgxEntry LoadOneSeries(const Instrument& instrument) const;
    XgxEntry FetchEntry(const Instrument& instrument) const;
    /// Of the plan's range and dates; names are asked for with it as well as bars.
    DateRange GetDateRange() const;
    void ComputeMatrix();
    void SaveAndReload();
    void SaveAndCompute();

    // Layout and paint: XGXUnitPaint.cpp
    void SetPalette(bool dark, COLORREF background) override;
    CSize GetMinimumSize() const override;
    void OnResized() override;
    /// Also holds the scroll position to what the lists allow.
    void RecalcLayout() override;
    void Refresh();
    int SlotCount(XgxAxis axis) const { return axis == kColumnAxis ? m_layout.Columns() : m_layout.Rows(); }
    void OnPaint();
    void DrawDates(CDC& dc) const;
    void DrawLegend(CDC& dc) const;
    void DrawGrid(CDC& dc) const;
    void DrawHeader(CDC& dc, XgxAxis axis, int slot) const;
    void DrawValue(CDC& dc, XgxCell cell) const;
    void DrawCell(CDC& dc, XgxCell cell, COLORREF colour, const CString& text = {}) const;
    void DrawScrollMarks(CDC& dc) const;
    void DrawAddButton(CDC& dc) const;

    // Mouse and keys: XGXUnitInput.cpp
    static XgxCell HeaderCell(XgxAxis axis, int slot)
    {
        return axis == kColumnAxis ? XgxCell{slot, 0} : XgxCell{0, slot};
    }
    bool IsAddCell(XgxAxis axis, XgxCell cell) const;
    int SelectedEntry(XgxAxis axis) const { return m_views[axis].SelectedEntry(List(axis).Count()); }
    void SelectCell(XgxCell cell, bool headerWhenBeyond);
    void ClearSelection();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT, CPoint) { EndDrag(); }
    void OnCaptureChanged() { m_dragAnchor.reset(); }
    void EndDrag();
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void PrepareMenu(CMenu& menu) const;
    void OnKeyDown(UINT key);

    // Editing the lists: XGXUnitEdit.cpp
    void AddByPicker();
    bool CheckRoom(XgxAxis axis) const;
    bool CheckAllCallbacks() const;
    /// Whether no entry but the one at `ownIndex` has the code. If one has, the user has been told.
    bool CheckUnique(XgxAxis axis, const CString& code, int ownIndex = -1) const;
    void AddByCodeInput(XgxAxis axis, CPoint point);
    void ReplaceByCodeInput(XgxAxis axis, CPoint point);
    void OnModify();
    void RemoveSelected(std::initializer_list<XgxAxis> axes);
    void OnDeleteRow() { RemoveSelected({kRowAxis}); }
    void OnDeleteColumn() { RemoveSelected({kColumnAxis}); }
    void OnDeleteRowColumn() { RemoveSelected({kRowAxis, kColumnAxis}); }
    void MoveEntry(XgxMove move);
    void OnMoveBack() { MoveEntry(XgxMove::Back); }
    void OnMoveToFront() { MoveEntry(XgxMove::ToFront); }
    void OnMoveForward() { MoveEntry(XgxMove::Forward); }
    void OnMoveToEnd() { MoveEntry(XgxMove::ToEnd); }

    XgxPlanList m_plans;
    XgxPlan m_plan;
    bool m_codesGiven = false; ///< the host's lists stand in for the stored ones, up to the first load
    CorrelationMatrix m_matrix;

    XgxLayout m_layout;
    XgxPalette m_palette = kLightXgxPalette;
    bool m_showLegend = true;
    std::array<XgxAxisView, 2> m_views; ///< by `XgxAxis`
    std::optional<CPoint> m_dragAnchor; ///< where a drag last moved the view
    CPoint m_menuPoint;
};
