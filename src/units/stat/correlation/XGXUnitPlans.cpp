/*
 * Loads, switches, saves and deletes the unit's named plans. m_plans holds the names and the
 * current index, and m_plan the contents of the current plan. Changing the index alone does not
 * load anything: OpenCurrentPlan stores the index, reads the plan and reloads.
 */
#include "correlation/XGXUnit.h"

#include "Utilities.h"
#include "correlation/MySetNameDlg.h"

void CXGXUnit::LoadSettings()
{
    m_plans.Load(Settings());
    if (m_codesGiven)
        m_plans.Select(0);
    LoadPlanSettings();
}

void CXGXUnit::LoadPlanSettings()
{
    XgxPlan stored = XgxPlan::Load(PlanSection());
    // Codes handed to the unit are already in m_plan.lists and must be rescued before the
    // assignment below; the other settings still come from storage. A named plan that is empty
    // stays empty.
    if (m_codesGiven && m_plans.IsDefault())
        stored.lists = std::move(m_plan.lists);
    else if (m_plans.IsDefault() && stored.IsEmpty())
        stored.lists = XgxPlan::BuiltInLists();
    m_plan = std::move(stored);
    m_matrix.clear();
}

void CXGXUnit::SavePlanList() const
{
    // Saving before the names are loaded would replace the stored ones.
    if (IsLoaded())
        m_plans.Save(Settings());
}

void CXGXUnit::OpenCurrentPlan()
{
    ClearSelection();
    SavePlanList();
    LoadPlanSettings();
    ShowPlan();
    Reload();
}

CString CXGXUnit::AskForPlanName()
{
    // The unit can be destroyed while the modal dialog runs, so `alive` is tested before members
    // are used again. An empty result tells the caller to stop.
    const WindowWatch alive(this);
    CMySetNameDlg dialog;
    if (!m_plans.IsDefault())
        dialog.SetName(m_plans.CurrentName());
    if (dialog.DoModal() != IDOK || !alive)
        return {};

    CString name = dialog.GetName();
    if (name.Trim().IsEmpty())
        ShowNotice(*this, "方案名不能为空！\r\n\r\n");
    else if (!XgxPlanList::CanStore(name))
        ShowNotice(*this, "方案名不能过长、含有方括号或用引号括起！\r\n\r\n");
    else
        return name;
    return {};
}

void CXGXUnit::SavePlanAs()
{
    const CString name = AskForPlanName();
    if (name.IsEmpty())
        return;
    // Names match regardless of case, so saving "abc" over "ABC" keeps the old spelling. Add and
    // Select both make the plan current before the settings are saved.
    if (const int existing = m_plans.IndexOf(name); existing < 0)
        m_plans.Add(name);
    else if (Confirm("是否要覆盖方案[" + m_plans.Names()[existing] + "]\r\n\r\n"))
        m_plans.Select(existing);
    else
        return;
    SavePlanList();
    SaveSettings();
    ShowPlan();
}

void CXGXUnit::DeletePlan()
{
    if (!Confirm("确定删除该方案吗？\r\n\r\n"))
        return;
    if (m_plans.IsDefault())
    {
        ShowNotice(*this, "默认方案无法删除！\r\n\r\n");
        return;
    }
    m_plans.RemoveCurrent();
    OpenCurrentPlan();
}

void CXGXUnit::ClearLists()
{
    if (!Confirm("清空方案前请注意保存，是否清空？\r\n\r\n"))
        return;
    m_plan.lists = {};
    ClearSelection();
    SaveAndReload();
}
