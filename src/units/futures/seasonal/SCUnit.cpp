/*
 * Ties the toolbar, the mouse and the host's data to one scene that the painter draws. Changes to
 * the settings go through Recalculate, which empties the study, lays out again, fetches bars and
 * builds a new study; clicks and hovering only alter the view and repaint. Host calls can let
 * other messages in, so code after them must not assume that members are as they were.
 */
#include "seasonal/SCUnit.h"

#include "Choices.h"
#include "HostBridge.h"
#include "framework/Number.h"
#include "seasonal/SeasonSource.h"

namespace
{
constexpr UINT_PTR kLoadTimer = 1000;
} // namespace

SCUnit::SCUnit() : CToolbarUnit(kLoadTimer) {}

const MessageMap& SCUnit::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Paint<&SCUnit::OnPaint>(),
        on::LButtonDown<&SCUnit::OnLButtonDown>(),
        on::MouseMove<&SCUnit::OnMouseMove>(),
        on::MouseLeave<&SCUnit::OnMouseLeave>(),
        on::Toolbar<&SCUnit::OnUcSelect>(WM_UC_SELECT),
        on::Toolbar<&SCUnit::OnUcComboSel>(WM_UC_COMBOSEL),
        on::Message<&SCUnit::OnUcClick>(WM_UC_CLICK),
        on::Toolbar<&SCUnit::OnUcCheck>(WM_UC_CHECK),
        on::Toolbar<&SCUnit::OnUcEditDone>(WM_UC_EDITDONE),
    };
    // Built on the first call and shared by all units of this class.
    static const MessageMap map(entries, CToolbarUnit::GetMessageMap());
    return map;
}

void SCUnit::SetPalette(bool dark, COLORREF background)
{
    m_scene.palette = SCPalette::OfScheme(dark, background);
}

void SCUnit::SetDefaultColors(bool dark)
{
    m_scene.palette.UseDefaults(dark);
    Repaint();
}

// The layout depends on the settings as well as on the window's size. The hover holds a column and
// row found with the old layout, which may not exist in the new one, so it is dropped.
void SCUnit::RecalcLayout()
{
    m_scene.layout = SCLayout(*this, GetLayoutRect(SCLayout::kMinSize), m_settings);
    m_view.hover = {};
}

void SCUnit::AddControls()
{
    m_toolbar.AddSelector(kModeSel, m_layout.mode, g_scModes, static_cast<int>(m_settings.mode));
    // The list starts at two years, so 5 years is entry 3.
    m_toolbar.AddCombo(kYearsCombo, m_layout.years, g_scYears, m_settings.years - SCSettings::kMinYears);
    // The months are added without a selection and the instrument buttons without a caption;
    // UpdateControls at the end fills them in.
    m_toolbar.AddCombo(kStartMonthCombo, m_layout.startMonth, g_scMonths);
    m_toolbar.AddCombo(kEndMonthCombo, m_layout.endMonth, g_scMonths);
    m_toolbar.AddButton(kHelpBtn, m_layout.help, "帮助");
    for (int curve = 0; curve < kComparisonCurves; ++curve)
    {
        m_toolbar.AddCheckBox(kFirstCurveCheck + curve, m_layout.checkBoxes[curve], m_scene.ComparisonName(curve),
                              m_view.shownCurves[curve]);
    }
    m_toolbar.AddButton(kInstrumentABtn, m_layout.instruments[0], {});
    m_toolbar.AddButton(kInstrumentBBtn, m_layout.instruments[1], {});
    m_toolbar.AddEdit(kEndYearEdit, m_layout.endYear, true, m_settings.endYear)
        .SetRange(SCSettings::kMinEndYear, SCSettings::MaxEndYear());
    UpdateControls();
}

void SCUnit::UpdateControls()
{
    m_toolbar.Get<UCComboBox>(kStartMonthCombo).SetCurSel(m_settings.startMonth - 1);
    m_toolbar.Get<UCComboBox>(kEndMonthCombo).SetCurSel(m_settings.endMonth - 1);
    // The check box of the last comparison curve is named after the end year, so its text changes
    // with the settings.
    m_toolbar.Get<UCCheckBox>(kEndYearCheck).SetText(m_scene.YearText(0));
    // Relies on the ids of the two instrument buttons being consecutive.
    for (int i = 0; i < std::ssize(m_names); ++i)
        m_toolbar.Get<UCBtn>(kInstrumentABtn + i)
            .SetText(InstrumentCaption(m_names[i], m_settings.instruments[i].code));
    m_toolbar.Get<UCBtn>(kInstrumentBBtn).ShowWindow(m_settings.IsPair() ? SW_SHOW : SW_HIDE);
}

// Each run takes a number, and a nested run started during a host call takes a higher one. If the
// outer run holds 5 and finds 6 on its return, it leaves without storing anything, so older data
// can't replace newer.
void SCUnit::Recalculate()
{
    // The host may have us paint in any call, so the scene is made whole first.
    const unsigned recalculation = ++m_recalculation;
    m_scene.study = {};
    // The selections must fit the new settings before anything is painted, since they are used as
    // indexes.
    m_view.LimitYears(m_settings.years);
    m_view.selectedColumn = std::min(m_view.selectedColumn, m_settings.MonthCount() - 1);
    RecalcLayout();
    Repaint();

    // A nested run may change m_settings during the fetches. The copy keeps names, bars and end
    // year of one run consistent.
    const SCSettings settings = m_settings;
    std::array<CString, 2> names = m_names;
    if (CheckConnection())
        LoadNames(settings, names);
    const SeasonSeries days = BuildDaySeries(settings, FetchBarPair(settings, HostDataRequest::DayBars));
    const SeasonSeries months = BuildMonthSeries(settings, FetchBarPair(settings, HostDataRequest::MonthBars));
    // Checked after the last fetch and before the first member is written.
    if (recalculation != m_recalculation)
        return;

    m_names = names;
    m_scene.study = SeasonStudy(settings.endYear, days, months);
    // The captions need the new names, so this follows their assignment.
    UpdateControls();
    Repaint();
}

void SCUnit::RecalculateAndSave()
{
    Recalculate();
    SaveSettings();
}

void SCUnit::OnUcSelect(UINT id, int cell)
{
    // Choosing the mode already set does not fetch again.
    if (id != kModeSel || !Change(m_settings.mode, static_cast<SeasonMode>(ClampChoice(cell, g_scModes))))
        return;
    m_view.selectedColumn = 0;
    RecalculateAndSave();
}

// The years change the number of rows only, whereas a new stretch of months also sends the
// selected column back to the first.
void SCUnit::OnUcComboSel(UINT id, int index)
{
    if (id == kYearsCombo)
    {
        if (Change(m_settings.years, ClampChoice(index, g_scYears) + SCSettings::kMinYears))
            RecalculateAndSave();
        return;
    }

    const int month = ClampChoice(index, g_scMonths) + 1;
    // The setter may shorten the choice: picking 8 as the start with an end of 6 gives 5. The raw
    // pick is compared, so even a pick that ends at the old month recalculates, which brings the
    // combo back to the month in use.
    if (id == kStartMonthCombo && month != m_settings.startMonth)
        m_settings.SetStartMonth(month);
    else if (id == kEndMonthCombo && month != m_settings.endMonth)
        m_settings.SetEndMonth(month);
    else
        return;
    m_view.selectedColumn = 0;
    RecalculateAndSave();
}

LRESULT SCUnit::OnUcClick(WPARAM id, LPARAM value)
{
    if (value < 0)
        return 0;
    if (id == kInstrumentABtn || id == kInstrumentBBtn)
        return PickInstrument(static_cast<int>(id - kInstrumentABtn));
    if (id == kHelpBtn)
        host::OpenHelpTopic("SCUNIT", "季节曲线");
    return 1;
}

bool SCUnit::PickInstrument(int index)
{
    if (!host::HasService())
    {
        ShowNoConnection(MB_OKCANCEL);
        return false;
    }
    // The window may be destroyed while the picker is open. The watch is tested once the picker
    // has returned and before any member is used.
    const WindowWatch watch(this);
    if (const std::vector<Instrument> picked = host::PickInstruments(1); watch && !picked.empty())
    {
        m_settings.instruments[index] = picked.front();
        // The old name must not stand beside the new code if names can't be loaded. An empty
        // choice changes nothing but still returns true, as a picker was shown.
        m_names[index].Empty();
        RecalculateAndSave();
    }
    return true;
}

void SCUnit::OnUcCheck(UINT id, int)
{
    if (id < kFirstCurveCheck || id > kEndYearCheck)
        return;
    // The ids of the check boxes run in the order of the curves, so the difference is the index,
    // from 0 to `kComparisonCurves - 1`.
    bool& shown = m_view.shownCurves[id - kFirstCurveCheck];
    shown = !shown;
    // The curves belong to the still picture, which has to be drawn anew; invalidating alone could
    // bring back the old one.
    m_buffer.Discard();
    InvalidateRect(m_layout.comparisonArea, false);
}

void SCUnit::OnUcEditDone(UINT id, int)
{
    if (id != kEndYearEdit)
        return;
    // The number is first brought into the range of int and then into that of the years, so 1850
    // becomes 1990.
    m_settings.SetEndYear(SaturateToInt(m_toolbar.Get<UCEdit>(id).GetValue()));
    RecalculateAndSave();
}

void SCUnit::OnPaint()
{
    // Two layers: the still picture can be kept, while the overlay follows the pointer. That is
    // why SetHover invalidates without discarding the buffer.
    m_buffer.Paint(
        *this, {m_scene.palette.background, m_font},
        [this](CDC& dc) { SCPainter(dc, *this, m_kit, m_scene).DrawStill(); },
        [this](CDC& dc) { SCPainter(dc, *this, m_kit, m_scene).DrawOverlay(); });
}

void SCUnit::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    if (SelectAt(point))
        Repaint();
    Default();
}

// Returns true for any point in the four parts, even if the selection stays the same. Where a plot
// has no column at the point, the old column is kept.
bool SCUnit::SelectAt(CPoint point)
{
    if (m_layout.main.PtInRect(point))
        m_view.selectedColumn = m_layout.mainPlot.ColumnAt(point).value_or(m_view.selectedColumn);
    else if (m_layout.comparison.PtInRect(point))
        m_view.selectedColumn = m_layout.comparisonPlot.ColumnAt(point).value_or(m_view.selectedColumn);
    else if (m_layout.table.PtInRect(point))
        SelectTableCell(point);
    else if (m_layout.statistics.PtInRect(point))
        SelectBar(point);
    else
        return false;
    return true;
}

void SCUnit::SelectTableCell(CPoint point)
{
    // The mean row lies at `years` and can't be selected, which keeps selectedYear a valid offset.
    if (const int row = m_layout.TableRowAt(point.y); row < m_settings.years)
    {
        m_view.selectedTableRow = m_view.selectedYear = row;
        m_view.selectedColumn = m_layout.TableColumnAt(point.x);
    }
}

void SCUnit::SelectBar(CPoint point)
{
    // Both charts are tried for every click. The one that was missed returns nothing and leaves
    // the year as it is, so the order does not matter.
    for (const auto barsOf : {MonthBars::OfReturns, MonthBars::OfAmplitudes})
    {
        const MonthBars month = barsOf(*this, m_layout, m_scene.study, m_scene.SelectedMonthIndex());
        m_view.selectedYear = month.YearAt(point).value_or(m_view.selectedYear);
    }
}

void SCUnit::OnMouseMove(UINT, CPoint point)
{
    TrackMouseLeave();
    SetHover(SCHover::At(point, m_layout, m_settings.startMonth));
    Default();
}

void SCUnit::SetHover(const SCHover& hover)
{
    // Looks at the old hover before it is replaced: leaving a part needs a paint to remove the
    // crosshair or tip, while moving about outside them needs none.
    if (hover.area != SCHover::Area::None || m_view.hover.area != SCHover::Area::None)
        InvalidateRect(m_layout.charts, false);
    m_view.hover = hover;
}
