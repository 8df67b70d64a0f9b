/*
 * Turns the unit's toolbar and dialog input into settings, and settings into a study that the
 * drawing code reads. A change that affects the data goes through Recalc, which fetches bars,
 * computes the study and resets the cursor; a change that affects only the look just repaints. The
 * toolbar handlers also save, while PickDate and EditNumber leave that to a later save. Each
 * handler first checks the control's id, because one handler serves all controls that send its
 * message.
 */
#include "volatility/HVUnit.h"

#include "Choices.h"
#include "HostBridge.h"
#include "framework/Number.h"
#include "toolbar/SetNumDlg.h"
#include "toolbar/ToolbarRow.h"

namespace
{
constexpr UINT_PTR kLoadTimer = 1000;
constexpr int kMinAnnualFactor = 2;
constexpr int kMaxAnnualFactor = 365;
constexpr std::array kPriceKinds{"收盘价", "成交量"};
constexpr std::array kBinCounts{"10", "20", "50", "100"};

// Relies on the order in ControlId: the window edits follow one another and the annual factor's
// edit comes directly after them. A control put between them would be taken for a number edit.
bool IsNumberEdit(UINT id)
{
    return id >= HVUnit::kFirstWindowEdit && id <= HVUnit::kNhxsEdit;
}

// The id must have passed IsNumberEdit, because it becomes an array index: kFirstWindowEdit + 2
// gives windows[2].
int& NumberOf(VolatilityRule& rule, UINT editId)
{
    return editId == HVUnit::kNhxsEdit ? rule.annualFactor : rule.windows[editId - HVUnit::kFirstWindowEdit];
}
} // namespace

HVUnit::HVUnit() : CStatUnit("HV-", kLoadTimer) {}

const MessageMap& HVUnit::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Paint<&HVUnit::OnPaint>(),
        on::MouseMove<&HVUnit::OnMouseMove>(),
        on::LButtonDown<&HVUnit::OnLButtonDown>(),
        on::LButtonDblClk<&HVUnit::OnLButtonDblClk>(),
        on::KeyDown<&HVUnit::OnKeyDown>(),
        on::Toolbar<&HVUnit::OnUcSelect>(WM_UC_SELECT),
        on::Toolbar<&HVUnit::OnUcComboSel>(WM_UC_COMBOSEL),
        on::Toolbar<&HVUnit::OnUcClick>(WM_UC_CLICK),
        on::Toolbar<&HVUnit::OnUcCheck>(WM_UC_CHECK),
        on::Toolbar<&HVUnit::OnUcEditDone>(WM_UC_EDITDONE),
        on::Toolbar<&HVUnit::OnUcDate>(WM_UC_DATE),
    };
    // Built at the first call and shared by all units; it holds handlers and no state of a unit.
    static const MessageMap map(entries, CStatUnit::GetMessageMap());
    return map;
}

void HVUnit::SetPalette(bool dark, COLORREF background)
{
    m_palette = HVPalette::OfScheme(dark, background);
    m_panel.SetDark(dark);
}

void HVUnit::SetDefaultColors(bool dark)
{
    m_palette = HVPalette::Fixed(dark);
    Repaint();
}

void HVUnit::RecalcLayout()
{
    m_panel.SetDpi(GetDpi());
    m_layout = HVLayout(*this, GetLayoutRect(HVLayout::kMinSize));
    // The crosshair is a point in pixels of the old layout, so it would mark another bar and value
    // in the new one.
    m_ptCross.reset();
}

void HVUnit::AddControls()
{
    const VolatilityRule& rule = m_settings.rule;
    m_toolbar.AddSelector(kRangeSel, m_layout.range, kRangeLabels, m_settings.range);
    m_toolbar.AddCombo(kPeriodCombo, m_layout.barPeriod, kPeriodLabels, m_settings.barPeriod);
    m_toolbar.AddCombo(kPriceCombo, m_layout.priceKind, kPriceKinds, rule.ofVolume);
    m_toolbar.AddCombo(kBinsCombo, m_layout.bins, kBinCounts, m_nBinsIndex);
    m_toolbar.AddCheckBox(kOverCheck, m_layout.overlay, "叠加价格", m_settings.priceOverlay);
    m_toolbar.AddButton(kHelpBtn, m_layout.help, "帮助");
    m_toolbar.AddButton(kCodeBtn, m_layout.code, InstrumentCaption(m_strName, m_settings.instrument.code));
    for (int k = 0; k < kWindowCount; ++k)
    {
        m_toolbar.AddEdit(kFirstWindowEdit + k, m_layout.windowEdits[k], true, rule.windows[k])
            .SetRange(HVSettings::kMinWindow, HVSettings::kMaxWindow);
    }
    m_toolbar.AddEdit(kNhxsEdit, m_layout.nhxs, true, rule.annualFactor).SetRange(kMinAnnualFactor, kMaxAnnualFactor);
    // The last argument locks the date field unless the custom range is chosen; OnUcSelect keeps
    // the lock in step afterwards.
    m_toolbar.AddDateRange(kRangeTimer, SpanOf(m_layout.dateStart, m_layout.dateEnd), m_settings.customDates,
                           m_settings.range != kCustomRange);
}

void HVUnit::OnUcSelect(UINT id, int cell)
{
    if (id != kRangeSel || !Change(m_settings.range, ClampChoice(cell, kRangeLabels)))
        return;
    m_toolbar.Get<UCTimer>(kRangeTimer).SetLocked(m_settings.range != kCustomRange);
    RecalcAndSave();
}

void HVUnit::OnUcComboSel(UINT id, int index)
{
    if (id == kPeriodCombo && Change(m_settings.barPeriod, ClampChoice(index, kPeriodLabels)))
        RecalcAndSave();
    else if (id == kPriceCombo && Change(m_settings.rule.ofVolume, index != 0))
        RecalcAndSave();
    else if (id == kBinsCombo && Change(m_nBinsIndex, ClampChoice(index, kBinCounts)))
    {
        // The study does not depend on the number of classes. DrawFrequencyChart counts them anew
        // whenever it draws, so nothing has to be fetched or computed.
        Repaint();
        SaveSettings();
    }
}

void HVUnit::OnUcClick(UINT id, int)
{
    if (id == kHelpBtn)
        host::OpenHelpTopic("HV", "历史波动率");
    else if (id == kCodeBtn)
        PickInstrument();
}

void HVUnit::OnUcCheck(UINT id, int)
{
    if (id != kOverCheck)
        return;
    // The closes are part of the study whether they are shown or not, so switching the overlay
    // needs no new data.
    m_settings.priceOverlay = !m_settings.priceOverlay;
    Repaint();
    SaveSettings();
}

void HVUnit::OnUcEditDone(UINT id, int)
{
    if (!IsNumberEdit(id))
        return;
    SetNumber(id, m_toolbar.Get<UCEdit>(id).GetValue());
    RecalcAndSave();
}

void HVUnit::OnUcDate(UINT id, int)
{
    if (id != kRangeTimer)
        return;
    m_settings.customDates = m_toolbar.Get<UCTimer>(id).GetRange();
    RecalcAndSave();
}

void HVUnit::SetNumber(UINT editId, double value)
{
    // The edit and the dialog give a double. It becomes an int first, and a window length is then
    // limited: 1 becomes 2 and 250 becomes 100.
    const int number = SaturateToInt(value);
    NumberOf(m_settings.rule, editId) =
        editId == kNhxsEdit ? number : std::clamp(number, HVSettings::kMinWindow, HVSettings::kMaxWindow);
}

void HVUnit::PickInstrument()
{
    if (!host::HasService())
        return ShowNoConnection(MB_OKCANCEL);

    if (const std::vector<Instrument> picked = host::PickInstruments(1); !picked.empty())
    {
        m_settings.instrument = picked.front();
        // Everything of the former instrument goes before Recalc. FetchData returns early without
        // a connection, and the old name and bars would then appear under the new code.
        m_strName.Empty();
        m_bars.clear();
        m_study = {};
        Recalc();
    }
    SaveSettings();
}

void HVUnit::FetchData()
{
    // Without a connection the name and the bars stay as they are, and Recalc computes its study
    // from the bars already held. A changed window length thus still takes effect.
    if (!CheckConnection())
        return;
    host::PrepareInstrument(m_settings.instrument);
    const DateRange range = RequestRange(m_settings.range, m_settings.customDates.first, m_settings.customDates.second);
    m_strName = host::DisplayName(m_settings.instrument, range);
    m_bars = host::FetchBars(m_settings.instrument, host::BarRequestOfPeriod(m_settings.barPeriod), range);
}

// The steps depend on each other: the study needs the bars, and the cursor needs the study's bar
// count. The toolbar must already hold the code button, whose caption shows the name just fetched.
void HVUnit::Recalc()
{
    FetchData();
    m_study = VolatilityStudy(m_bars, m_settings.rule);
    // The read-out starts at the latest bar. Without bars this is -1, so code that indexes by the
    // cursor must check BarCount() first.
    m_nCursor = m_study.BarCount() - 1;
    m_ptCross.reset();
    m_toolbar.Get<UCBtn>(kCodeBtn).SetText(InstrumentCaption(m_strName, m_settings.instrument.code));
    Repaint();
}

void HVUnit::RecalcAndSave()
{
    Recalc();
    SaveSettings();
}

int HVUnit::GetBinCount() const
{
    // The captions double as the values: index 1 is "20" and gives 20 classes.
    return LeadingInt(kBinCounts[m_nBinsIndex]);
}

const char* HVUnit::GetPeriodName(int index)
{
    return CaptionOrLast(kPeriodLabels, index);
}

const char* HVUnit::GetPriceKindName(int index)
{
    return CaptionOrLast(kPriceKinds, index);
}

const char* HVUnit::GetBinCountName(int index)
{
    return CaptionOrLast(kBinCounts, index);
}

void HVUnit::PickDate(bool start)
{
    // Held until the function ends, and so for as long as the dialog is open.
    const WindowInUse inUse(*this);
    // Without a result the dates stay as they were and nothing is fetched.
    if (const std::optional<TimeRange> dates = AskForRangeEnd(m_settings.customDates, start))
    {
        m_settings.customDates = *dates;
        Recalc();
    }
}

void HVUnit::EditNumber(UINT editId)
{
    if (!IsNumberEdit(editId))
        return;
    const WindowInUse inUse(*this);
    CSetNumDlg dialog;
    dialog.SetValue(NumberOf(m_settings.rule, editId));
    if (dialog.DoModal() == IDOK)
    {
        SetNumber(editId, dialog.GetValue());
        Recalc();
    }
}
