/*
 * Times clearing and refilling a toolbar of 16 mixed controls against destroying and creating 16
 * bare child windows at the same places. The bare windows show what Windows itself charges for
 * that many, so the ratio is the toolbar's own share. Each side works in a parent of its own
 * within one test window, and each run rebuilds ten times.
 */
#include "support/Bench.h"
#include "toolbar/UCToolbar.h"

namespace
{
constexpr UINT kControls = 16;
constexpr int kRebuilds = 10;

CRect PlaceOf(UINT id)
{
    // Controls are 40 wide at a pitch of 45, so they never overlap; the last, id 15, spans 675 to
    // 715 and fits the 800 wide parent.
    return {CPoint(static_cast<int>(id) * 45, 5), CSize(40, 20)};
}

/// The mix of the regression unit.
void Rebuild(UCToolbar& toolbar)
{
    toolbar.Clear();
    // One id runs through all the loops, so their bounds are running totals: 3 combos, 1 selector,
    // 5 buttons, 3 check boxes, 2 edits and 2 date ranges make 16. A change to one bound also
    // alters the group after it.
    UINT id = 0;
    for (; id < 3; ++id)
        toolbar.AddCombo(id, PlaceOf(id), kPeriodLabels);
    for (; id < 4; ++id)
        toolbar.AddSelector(id, PlaceOf(id), kRangeLabels);
    for (; id < 9; ++id)
        toolbar.AddButton(id, PlaceOf(id), "帮助");
    for (; id < 12; ++id)
        toolbar.AddCheckBox(id, PlaceOf(id), "时段A", true);
    for (; id < 14; ++id)
        toolbar.AddEdit(id, PlaceOf(id), false, 1.0).SetMax(9999.0);
    for (; id < kControls; ++id)
        toolbar.AddDateRange(id, PlaceOf(id), {CTime::Now(), CTime::Now()}, false);
    toolbar.ApplyBackground(RGB(0, 0, 0));
}

void RebuildBare(std::vector<HWND>& windows, HWND parent)
{
    // The exchange empties the vector and hands its old contents to the loop, so the new handles
    // go into an empty one. On the first call there is nothing to destroy.
    for (const HWND window : std::exchange(windows, {}))
        DestroyWindow(window);
    for (UINT id = 0; id < kControls; ++id)
    {
        const CRect rc = PlaceOf(id);
        windows.push_back(CreateWindowExA(0, AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, rc.left, rc.top,
                                          rc.Width(), rc.Height(), parent, nullptr, AfxGetInstanceHandle(), nullptr));
    }
}

TEST(ToolbarBench, Rebuild)
{
    const test::TestWindow pane;
    CWnd bareParent;
    bareParent.Create(nullptr, nullptr, WS_VISIBLE, {0, 100, 800, 200}, CWnd::FromHandle(pane), 2);
    CWnd unit;
    unit.Create(nullptr, nullptr, WS_VISIBLE, {0, 0, 800, 100}, CWnd::FromHandle(pane), 1);
    // Declared after its parent window, and therefore destroyed before it.
    UCToolbar toolbar(unit);
    std::vector<HWND> bare;
    bench::Compare(
        "rebuild 16 controls / 16 bare windows", 2.0,
        [&] {
            for (int i = 0; i < kRebuilds; ++i)
                Rebuild(toolbar);
        },
        [&] {
            for (int i = 0; i < kRebuilds; ++i)
                RebuildBare(bare, bareParent);
        });
}
} // namespace
