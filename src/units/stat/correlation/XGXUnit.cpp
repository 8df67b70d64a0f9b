/*
 * Connects the correlation grid to its toolbar and its life cycle. The current plan holds the two
 * lists, the period and the range; toolbar events change it, after which it is saved and the
 * series are fetched again, while `ShowPlan` carries the state the other way, from plan to
 * toolbar. Creation shows names only, and the bars follow at the first load. Dialogs can outlast
 * the window, so code that goes on after one has to check that the unit still exists.
 */
#include "correlation/XGXUnit.h"

#include "Choices.h"
#include "HostBridge.h"
#include "Utilities.h"
#include "WholeFile.h"
#include "correlation/XgxCsv.h"
#include "framework/FileDialog.h"
#include "stat_ids.h"
#include "toolbar/ToolbarRow.h"

namespace
{
constexpr UINT_PTR kLoadTimer = 1001;

/// The file dialog does not even open when it is proposed a name that no file can have.
CString AsFileName(CString name)
{
    // A plan called "A/B:1" is proposed as "A_B_1".
    for (const char* const forbidden : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
        name.Replace(forbidden, "_");
    return name;
}
} // namespace

CXGXUnit::CXGXUnit() : CStatUnit("Xgx-", kLoadTimer) {}

const MessageMap& CXGXUnit::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Paint<&CXGXUnit::OnPaint>(),
        on::LButtonDown<&CXGXUnit::OnLButtonDown>(),
        on::MouseMove<&CXGXUnit::OnMouseMove>(),
        on::LButtonUp<&CXGXUnit::OnLButtonUp>(),
        on::CaptureChanged<&CXGXUnit::OnCaptureChanged>(),
        on::LButtonDblClk<&CXGXUnit::OnLButtonDblClk>(),
        on::RButtonDown<&CXGXUnit::OnRButtonDown>(),
        on::KeyDown<&CXGXUnit::OnKeyDown>(),
        on::Command<&CXGXUnit::OnDeleteRow>(ID_XGX_DELETE_ROW),
        on::Command<&CXGXUnit::OnDeleteColumn>(ID_XGX_DELETE_COLUMN),
        on::Command<&CXGXUnit::OnDeleteRowColumn>(ID_XGX_DELETE_BOTH),
        on::Command<&CXGXUnit::OnMoveBack>(ID_XGX_MOVE_BACK),
        on::Command<&CXGXUnit::OnMoveToFront>(ID_XGX_MOVE_TO_FRONT),
        on::Command<&CXGXUnit::OnMoveForward>(ID_XGX_MOVE_FORWARD),
        on::Command<&CXGXUnit::OnMoveToEnd>(ID_XGX_MOVE_TO_END),
        on::Command<&CXGXUnit::OnModify>(ID_XGX_MODIFY),
        on::Toolbar<&CXGXUnit::OnUcSelect>(WM_UC_SELECT),
        on::Toolbar<&CXGXUnit::OnUcComboSel>(WM_UC_COMBOSEL),
        on::Toolbar<&CXGXUnit::OnUcClick>(WM_UC_CLICK),
        on::Toolbar<&CXGXUnit::OnUcDate>(WM_UC_DATE),
    };
    // Messages not listed here are looked up in the map of `CStatUnit`, which handles creation,
    // size and the load timer.
    static const MessageMap map(entries, CStatUnit::GetMessageMap());
    return map;
}

void CXGXUnit::SetStock(const char** codes, const std::uint16_t* markets, int count)
{
    XgxList given;
    for (int i = 0; i < count; ++i)
        given.Append({{markets[i], CString(codes[i]).Left(kMaxCodeLength)}});
    // Both axes get the same list, so the grid compares each given instrument with all of them.
    m_plan.lists = {given, given};
    m_codesGiven = true;
}

void CXGXUnit::OnCreated()
{
    LoadNames();
    // No bars have been fetched yet, and a pair without a common day counts as 0, so the matrix
    // has its full size before the first load.
    ComputeMatrix();
}

void CXGXUnit::OnFirstLoad()
{
    // The flag is read and cleared in one step, so the host's lists are written once. The save
    // takes effect because the timer handler has already set `m_bLoaded`.
    if (std::exchange(m_codesGiven, false))
        SaveSettings();
    ShowPlan();
    Reload();
}

void CXGXUnit::AddControls()
{
    m_toolbar.AddSelector(kRangeSel, m_layout.range, kRangeLabels);
    m_toolbar.AddCombo(kPeriodCombo, m_layout.period, kXgxPeriods);
    m_toolbar.Add<UCComboBox>(kPlanCombo, m_layout.plan);
    m_toolbar.AddButton(kSaveAsBtn, m_layout.saveAs, "另存方案");
    m_toolbar.AddButton(kDeletePlanBtn, m_layout.deletePlan, "删除方案");
    m_toolbar.AddButton(kClearBtn, m_layout.clear, "清空数据");
    m_toolbar.AddButton(kExportBtn, m_layout.exportCsv, "导出数据");
    m_toolbar.AddButton(kHelpBtn, m_layout.help, "帮助");
    m_toolbar.Add<UCTimer>(kDateRange, SpanOf(m_layout.startDate, m_layout.endDate));
    // The controls are new after each resize or DPI change and hold no state, so the plan is shown
    // in them again.
    ShowPlan();
}

void CXGXUnit::ShowPlan()
{
    RecalcLayout(); // the list of plans has a row for each
    UCComboBox& plans = m_toolbar.Get<UCComboBox>(kPlanCombo);
    plans.SetItems(m_plans.Names(), &m_layout.planList);
    plans.SetCurSel(m_plans.Current());
    m_toolbar.Get<UCComboBox>(kPeriodCombo).SetCurSel(m_plan.kind);
    m_toolbar.Get<UCSelectBtn>(kRangeSel).SetSelected(m_plan.timeKind);
    UCTimer& dates = m_toolbar.Get<UCTimer>(kDateRange);
    dates.SetRange(m_plan.dates);
    // The two dates are open to the user only under the custom range; the other choices do not
    // take them from here.
    dates.SetLocked(m_plan.timeKind != kCustomRange);
}

void CXGXUnit::OnUcSelect(UINT id, int cell)
{
    if (id != kRangeSel || !Change(m_plan.timeKind, ClampChoice(cell, kRangeLabels)))
        return;
    // The range choice also decides whether the dates are locked, so the toolbar is refreshed. A
    // new period needs no such step.
    ShowPlan();
    SaveAndReload();
}

void CXGXUnit::OnUcComboSel(UINT id, int index)
{
    if (id == kPeriodCombo && Change(m_plan.kind, ClampChoice(index, kXgxPeriods)))
    {
        SaveAndReload();
    }
    else if (id == kPlanCombo && index != m_plans.Current())
    {
        // `PlanSection` builds its name from the current plan, so the selection has to change
        // before the plan is opened.
        m_plans.Select(index);
        OpenCurrentPlan();
    }
}

void CXGXUnit::OnUcClick(UINT id, int)
{
    switch (id)
    {
    case kSaveAsBtn:
        return SavePlanAs();
    case kDeletePlanBtn:
        return DeletePlan();
    case kClearBtn:
        return ClearLists();
    case kExportBtn:
        return ExportCsv();
    case kHelpBtn:
        return host::OpenHelpTopic("XGXFX", "相关性分析");
    }
}

void CXGXUnit::OnUcDate(UINT id, int)
{
    if (id != kDateRange)
        return;
    m_plan.dates = m_toolbar.Get<UCTimer>(kDateRange).GetRange();
    SaveAndReload();
}

void CXGXUnit::ExportCsv()
{
    // `DropSeries` empties the matrix during a reload, so filled lists alone do not mean that
    // there is something to export.
    if (List(kColumnAxis).Count() == 0 || List(kRowAxis).Count() == 0 || m_matrix.empty())
    {
        ShowNotice(*this, "没有数据可以保存！\r\n\r\n");
        return;
    }
    // The text is made before the dialog opens, so the file gets the matrix as it was when the
    // user asked for it.
    const CString text = FormatMatrixCsv(m_plan.lists, m_matrix);
    CFileDialog dialog(CFileDialog::Kind::Save, "csv", AsFileName(m_plans.CurrentName()),
                       "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||", this);
    // Cancelling ends quietly; the notice appears only when a chosen file could not be written.
    if (dialog.DoModal() == IDOK && !ReplaceWholeFile(dialog.GetPathName(), text.View()))
        ShowNotice(*this, "无法写入文件[" + dialog.GetPathName() + "]！\r\n\r\n");
}

bool CXGXUnit::Confirm(const CString& question) const
{
    const WindowWatch alive(this);
    // `alive` stands last so that it is tested after the notice has closed, not before.
    return ShowNotice(*this, question, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK && alive;
}

void CXGXUnit::PickDate(bool start)
{
    const WindowInUse inUse(*this);
    // Without an answer from the dialog the plan keeps its old dates.
    m_plan.dates = AskForRangeEnd(m_plan.dates, start).value_or(m_plan.dates);
    ShowPlan();
    Repaint();
}

void CXGXUnit::OnViewCommand(int code)
{
    if (code == kDestroyView)
        DestroyWindow();
    else if (code == kRepaintView)
        Repaint();
}
