/*
 * Connects the toolbar of a regression unit with its settings. A handler turns the control's id
 * into an axis or period, changes `m_settings`, and then takes one of two paths: `ReloadAndSave`
 * when instruments, dates, bar period or shown periods are concerned, and `RefitAndSave` when just
 * the price kind, multiplier or percentages are. The settings are the authority and the controls
 * mirror them, which is why `ShowSettings` can rebuild the whole toolbar state at any time after
 * `AddControls`.
 */
#include "regression/HGUnit.h"

#include "Choices.h"
#include "HostBridge.h"
#include "Utilities.h"
#include "toolbar/SetNumDlg.h"

namespace
{
constexpr UINT_PTR kLoadTimer = 1001;
constexpr double kMaxTypedMultiplier = 9999.0;
constexpr double kMaxDialogMultiplier = 99999.0;

/// Controls of one kind come in twos, with the ids in the order of `HGAxis` or `HGPeriod`.
constexpr UINT IdOf(UINT first, int index)
{
    // Handlers undo this by subtracting the first id, so the ids of a pair must stay consecutive.
    return first + index;
}
} // namespace

HGUnit::HGUnit() : CStatUnit("HG-", kLoadTimer) {}

const MessageMap& HGUnit::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Paint<&HGUnit::OnPaint>(),
        on::MouseMove<&HGUnit::OnMouseMove>(),
        on::LButtonDown<&HGUnit::OnLButtonDown>(),
        on::Toolbar<&HGUnit::OnUcSelect>(WM_UC_SELECT),
        on::Toolbar<&HGUnit::OnUcComboSel>(WM_UC_COMBOSEL),
        on::Toolbar<&HGUnit::OnUcClick>(WM_UC_CLICK),
        on::Toolbar<&HGUnit::OnUcCheck>(WM_UC_CHECK),
        on::Toolbar<&HGUnit::OnUcEditDone>(WM_UC_EDITDONE),
        on::Toolbar<&HGUnit::OnUcDate>(WM_UC_DATE),
    };
    // Built at the first call. Messages without an entry here are left to the map of the base
    // class.
    static const MessageMap map(entries, CStatUnit::GetMessageMap());
    return map;
}

// The first code becomes X and the second Y; further ones are ignored. With fewer than two nothing
// changes, not even the flag. Long codes are cut to `kMaxCodeLength`.
void HGUnit::SetStock(const char** codes, const std::uint16_t* markets, int count)
{
    if (count < 2)
        return;
    m_settings.variables[kAxisX].instrument = {markets[0], CString(codes[0]).Left(kMaxCodeLength)};
    m_settings.variables[kAxisY].instrument = {markets[1], CString(codes[1]).Left(kMaxCodeLength)};
    m_bCodesGiven = true;
}

void HGUnit::OnFirstLoad()
{
    Reload();
    ShowSettings();
}

void HGUnit::AddControls()
{
    for (const HGAxis axis : kHGAxes)
        m_toolbar.AddCombo(IdOf(kPriceComboY, axis), m_layout.variables[axis].priceKind, kHGPriceFields);
    m_toolbar.AddCombo(kPeriodCombo, m_layout.barPeriod, kPeriodLabels);
    m_toolbar.AddSelector(kDataKindSel, m_layout.dataKind, kHGDataKinds);
    m_toolbar.AddButton(kSwapBtn, m_layout.swap, ">交换<");
    m_toolbar.AddButton(kResetBtn, m_layout.reset, "重置");
    m_toolbar.AddButton(kHelpBtn, m_layout.help, "帮助");
    m_toolbar.Add<UCCheckBox>(kCheckA, m_layout.periods[kPeriodA].check, "时段A");
    m_toolbar.Add<UCCheckBox>(kCheckB, m_layout.periods[kPeriodB].check, "时段B");
    m_toolbar.Add<UCCheckBox>(kOverlapCheck, m_layout.overlap, "重叠显示");
    for (const HGAxis axis : kHGAxes)
        m_toolbar.Add<UCBtn>(IdOf(kCodeBtnY, axis), m_layout.variables[axis].code);
    for (const HGAxis axis : kHGAxes)
        m_toolbar.Add<UCEdit>(IdOf(kMulEditY, axis), m_layout.variables[axis].multiplier).SetMax(kMaxTypedMultiplier);
    for (const HGPeriod period : kHGPeriods)
        m_toolbar.Add<UCTimer>(IdOf(kRangeTimerA, period), m_layout.periods[period].dates);
    // The new controls hold no settings until this call fills them.
    ShowSettings();
}

void HGUnit::ShowSettings()
{
    for (const HGAxis axis : kHGAxes)
    {
        const ValueRule& rule = m_settings.variables[axis].rule;
        m_toolbar.Get<UCComboBox>(IdOf(kPriceComboY, axis)).SetCurSel(static_cast<int>(rule.priceKind));
        // The caption depends on `m_names`, so callers that reload do so before they show the
        // settings.
        m_toolbar.Get<UCBtn>(IdOf(kCodeBtnY, axis)).SetText(GetButtonCaption(axis));
        m_toolbar.Get<UCEdit>(IdOf(kMulEditY, axis)).SetValue(rule.multiplier);
    }
    for (const HGPeriod index : kHGPeriods)
    {
        const HGSettings::Period& period = m_settings.periods[index];
        m_toolbar.Get<UCCheckBox>(IdOf(kCheckA, index)).SetCheck(period.shown);
        UCTimer& dates = m_toolbar.Get<UCTimer>(IdOf(kRangeTimerA, index));
        dates.SetRange(period.dates);
        // The dates of a hidden period cannot be edited until it is shown again.
        dates.SetLocked(!period.shown);
    }
    m_toolbar.Get<UCComboBox>(kPeriodCombo).SetCurSel(m_settings.barPeriod);
    // The flag serves as the index of the selected cell: 0 for values, 1 for percentages.
    m_toolbar.Get<UCSelectBtn>(kDataKindSel).SetSelected(m_settings.percent);
    m_toolbar.Get<UCCheckBox>(kOverlapCheck).SetCheck(m_settings.overlap);
}

// Blank as long as the instrument has no name.
CString HGUnit::GetButtonCaption(HGAxis axis) const
{
    return m_names[axis].IsEmpty() ? CString() : GetCaption(axis);
}

void HGUnit::ReloadAndSave()
{
    Reload();
    ShowSettings();
    SaveSettings();
}

void HGUnit::RefitAndSave()
{
    Recompute();
    SaveSettings();
}

void HGUnit::OnUcSelect(UINT id, int cell)
{
    if (id == kDataKindSel && Change(m_settings.percent, cell != 0))
        RefitAndSave();
}

// An id that is not one of the two price combos is taken for the bar period, so another combo
// would need a branch of its own before the last one.
void HGUnit::OnUcComboSel(UINT id, int index)
{
    if (id == kPriceComboY || id == kPriceComboX)
    {
        ValueRule& rule = m_settings.variables[id - kPriceComboY].rule;
        if (Change(rule.priceKind, static_cast<PriceKind>(ClampChoice(index, kHGPriceFields))))
            RefitAndSave();
    }
    else if (Change(m_settings.barPeriod, ClampChoice(index, kPeriodLabels)))
        ReloadAndSave();
}

void HGUnit::OnUcClick(UINT id, int)
{
    switch (id)
    {
    case kSwapBtn:
        Swap();
        return ReloadAndSave();
    case kResetBtn:
        return Reset();
    case kHelpBtn:
        return host::OpenHelpTopic("HGFX", "回归分析");
    case kCodeBtnY:
    case kCodeBtnX:
        PickInstrument(id == kCodeBtnY ? kAxisY : kAxisX);
        // Runs whatever the outcome of the choice, as it also does after a swap that changed
        // nothing.
        return ReloadAndSave();
    }
}

void HGUnit::OnUcCheck(UINT id, int)
{
    if (id != kCheckA && id != kCheckB && id != kOverlapCheck)
        return;
    // Tests for an empty code alone, whereas `IsSet` also rejects "000000".
    if (std::ranges::any_of(m_settings.variables, [](const auto& each) { return each.instrument.code.IsEmpty(); }))
    {
        ShowSettings(); // the box has already toggled itself
        ShowNotice(*this, "请先设置股票代码！\r\n\r\n");
        return;
    }

    if (id == kOverlapCheck)
    {
        m_settings.overlap = !m_settings.overlap;
        // Overlapping needs both periods, so switching it on shows them both. Switching it off
        // leaves them as they are.
        for (HGSettings::Period& period : m_settings.periods)
            period.shown |= m_settings.overlap;
    }
    else
    {
        bool& shown = m_settings.periods[id - kCheckA].shown;
        shown = !shown;
        // Hiding a period ends the overlap, but showing one does not start it. From an overlapped
        // state, a click on A leaves B alone with `overlap` off; a second click brings A back
        // beside B.
        m_settings.overlap &= shown;
    }
    ReloadAndSave();
}

void HGUnit::OnUcEditDone(UINT id, int)
{
    if (id != kMulEditY && id != kMulEditX)
        return;
    m_settings.variables[id - kMulEditY].rule.multiplier = m_toolbar.Get<UCEdit>(id).GetValue();
    RefitAndSave();
}

void HGUnit::OnUcDate(UINT id, int)
{
    if (id != kRangeTimerA && id != kRangeTimerB)
        return;
    m_settings.periods[id - kRangeTimerA].dates = m_toolbar.Get<UCTimer>(id).GetRange();
    ReloadAndSave();
}

// Multiplier and price kind move along with their instrument. The names are kept in a separate
// array and must be swapped too, or the captions would no longer match. Without two set codes
// nothing happens.
void HGUnit::Swap()
{
    if (!m_settings.BothCodesSet())
        return;
    std::swap(m_settings.variables[kAxisY], m_settings.variables[kAxisX]);
    std::swap(m_names[kAxisY], m_names[kAxisX]);
}

void HGUnit::Reset()
{
    m_settings.Reset();
    ReloadAndSave();
    // Has to come last: `ShowSettings`, called within `ReloadAndSave`, locks the dates of hidden
    // periods again.
    for (const HGPeriod period : kHGPeriods)
        m_toolbar.Get<UCTimer>(IdOf(kRangeTimerA, period)).SetLocked(false);
}

const char* HGUnit::GetPriceKindName(int index)
{
    return CaptionOrLast(kHGPriceFields, index);
}

const char* HGUnit::GetPeriodName(int index)
{
    return CaptionOrLast(kPeriodLabels, index);
}

// Changes the setting without refitting or saving. Cancelling keeps the old value, and a larger
// entry is cut down: 120000 becomes 99999.
void HGUnit::EditMultiplier(HGAxis axis)
{
    // Held until the method returns, because a modal dialog goes on dispatching messages to the
    // program's windows while it is open.
    const WindowInUse inUse(*this);
    double& multiplier = m_settings.variables[axis].rule.multiplier;
    CSetNumDlg dialog(false);
    dialog.SetValue(multiplier);
    if (dialog.DoModal() == IDOK)
        multiplier = std::min(dialog.GetValue(), kMaxDialogMultiplier);
}

void HGUnit::PickDate(HGPeriod period, bool start)
{
    const WindowInUse inUse(*this);
    TimeRange& dates = m_settings.periods[period].dates;
    // Without an answer the range stays as it was. The new range is repainted here, but neither
    // reloaded nor saved.
    dates = AskForRangeEnd(dates, start).value_or(dates);
    Repaint();
}
