/*
 * Lets the user edit a copy of the chart's settings and hands it back when applied. Field text
 * reaches `m_values` only through `DoDataExchange`, while the radio buttons change it directly.
 * `Apply` compares the copy with the chart's settings, stores it there and starts the
 * recalculation. During that the chart may call back with `SetAtr` or `SetPer`, which bring the
 * copy into line with a value it has corrected.
 */
#include "point_figure/PMSettingDlg.h"

#include "charts_ids.h"
#include "point_figure/PointMap.h"

#include <algorithm>

namespace
{
/// In the order of `PMBoxKind`.
constexpr int kKindRadios[] = {IDC_PM_TRADITIONAL, IDC_PM_ATR, IDC_PM_PERCENTAGE, IDC_PM_CUSTOM};

// The traditional kind has no value of its own and so no entry; `ShowLine` then does nothing.
struct ValueLine
{
    PMBoxKind kind;
    int controls[3];
};

constexpr ValueLine kValueLines[] = {
    {PMBoxKind::Atr, {IDC_PM_ATR_LABEL, IDC_PM_ATR_LENGTH, IDC_PM_ATR_RANGE}},
    {PMBoxKind::Percentage, {IDC_PM_PERCENT_LABEL, IDC_PM_PERCENT, IDC_PM_PERCENT_RANGE}},
    {PMBoxKind::Custom, {IDC_PM_BOX_LABEL, IDC_PM_BOX_SIZE, IDC_PM_BOX_RANGE}},
};

void Exchange(CDataExchange* dx, int id, int& value, PMLimits<int> limits)
{
    // The range check directly follows the transfer of the same field, so it tests the value just
    // read.
    DDX_Text(dx, id, value);
    DDV_MinMaxInt(dx, value, limits.minimum, limits.maximum);
}

void Exchange(CDataExchange* dx, int id, double& value, PMLimits<double> limits)
{
    DDX_Text(dx, id, value);
    DDV_MinMaxDouble(dx, value, limits.minimum, limits.maximum);
}

CString Shortest(double value)
{
    return FormatWithDecimals(value, CountDecimals(value));
}
} // namespace

CPMSetting::CPMSetting(CPointMap& chart)
    : CDialog(IDD_PM_SETTING, &chart), m_chart(chart), m_values(chart.GetSettings())
{
}

const MessageMap& CPMSetting::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Command<&CPMSetting::OnKind<PMBoxKind::Traditional>>(IDC_PM_TRADITIONAL),
        on::Command<&CPMSetting::OnKind<PMBoxKind::Atr>>(IDC_PM_ATR),
        on::Command<&CPMSetting::OnKind<PMBoxKind::Percentage>>(IDC_PM_PERCENTAGE),
        on::Command<&CPMSetting::OnKind<PMBoxKind::Custom>>(IDC_PM_CUSTOM),
        on::Command<&CPMSetting::OnHighsAndLows>(IDC_PM_HIGHS_AND_LOWS),
        on::Command<&CPMSetting::OnCloses>(IDC_PM_CLOSES),
        on::Command<&CPMSetting::OnReload>(IDC_PM_RELOAD),
        on::Command<&CPMSetting::OnApply>(IDC_PM_APPLY),
        on::Command<&CPMSetting::OnOK>(IDC_PM_OK),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return map;
}

void CPMSetting::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_PM_BOX_SIZE, m_boxSizeEdit);
    DDX_Control(dx, IDC_PM_BAR_COUNT, m_barCountEdit);
    DDX_Control(dx, IDC_PM_REVERSAL, m_reversalEdit);
    DDX_Control(dx, IDC_PM_PERCENT, m_percentEdit);
    DDX_Control(dx, IDC_PM_ATR_LENGTH, m_atrLengthEdit);

    // A hidden field is not read: it holds the chart's own value, and the user could not answer a complaint about it.
    const auto takesPart = [&](PMBoxKind kind) { return !dx->IsSaving() || kind == m_values.kind; };
    // Loading fills all fields, saving reads just the chosen kind's. With the ATR kind, a length
    // of 2 to 100 is accepted, and `percent` and `boxSize` stay as they are.
    if (takesPart(PMBoxKind::Atr))
        Exchange(dx, IDC_PM_ATR_LENGTH, m_values.atrLength, PMSettings::kAtrLengthLimits);
    if (takesPart(PMBoxKind::Percentage))
        Exchange(dx, IDC_PM_PERCENT, m_values.percent, PMSettings::kPercentLimits);
    if (takesPart(PMBoxKind::Custom))
        Exchange(dx, IDC_PM_BOX_SIZE, m_values.boxSize, PMSettings::kBoxSizeLimits);
    // Bar count and reversal apply to every kind, so they are read without a condition.
    Exchange(dx, IDC_PM_BAR_COUNT, m_values.barCount, PMSettings::kBarCountLimits);
    Exchange(dx, IDC_PM_REVERSAL, m_values.reversal, PMSettings::kReversalLimits);
}

BOOL CPMSetting::OnInitDialog()
{
    // The base call comes first, because the edits used below are bound to their controls in
    // `DoDataExchange`.
    CDialog::OnInitDialog();
    for (CEditNum* const edit : {&m_atrLengthEdit, &m_barCountEdit, &m_reversalEdit})
        edit->SetIntegerOnly(true);
    for (const ValueLine& line : kValueLines)
        ShowLine(line.kind, line.kind == m_values.kind);

    // The kind serves as an index, so a new kind needs its radio button at the same position in
    // `kKindRadios`.
    const int kindRadio = kKindRadios[static_cast<int>(m_values.kind)];
    CheckDlgButton(kindRadio, true);
    CheckDlgButton(m_values.byClose ? IDC_PM_CLOSES : IDC_PM_HIGHS_AND_LOWS, true);
    CenterWindow(m_chart);

    // Any other radio button of the group would choose itself on getting the focus.
    GetDlgItem(kindRadio)->SetFocus();
    // FALSE tells Windows that the focus is already set; TRUE would move it to the default
    // control.
    return FALSE;
}

void CPMSetting::SetAtr(int length)
{
    m_values.atrLength = length;
    UpdateData(false);
}

void CPMSetting::SetPer(double percent)
{
    m_values.percent = percent;
    UpdateData(false);
}

void CPMSetting::HideAtrLine()
{
    // Shown even while the dialog is hidden; before the dialog has its window there is no line.
    const HWND edit = m_hWnd ? ::GetDlgItem(m_hWnd, IDC_PM_ATR_LENGTH) : nullptr;
    // The edit's own style bit is tested because `IsWindowVisible` is also false when a parent is
    // hidden.
    if (edit && (GetWindowLongPtrA(edit, GWL_STYLE) & WS_VISIBLE))
        ShowLine(PMBoxKind::Atr, false);
}

void CPMSetting::SetKind(PMBoxKind kind)
{
    // Choosing the current kind again must not reach `DropUnappliedValue`, which would erase what
    // was typed in its field.
    if (kind == m_values.kind)
        return;
    // The old line is hidden before `m_values.kind` is overwritten, as that is the only record of
    // which line is showing.
    ShowLine(m_values.kind, false);
    DropUnappliedValue();
    m_values.kind = kind;
    ShowLine(kind, true);
}

void CPMSetting::ShowLine(PMBoxKind kind, bool show)
{
    const auto line = std::ranges::find(kValueLines, kind, &ValueLine::kind);
    if (line == std::end(kValueLines))
        return;
    for (const int id : line->controls)
        GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CPMSetting::DropUnappliedValue()
{
    // Sets both the copy and the edit texts. `UpdateData(false)` would also overwrite a bar count
    // or reversal that was typed but not applied. With 20 applied and 30 typed as the ATR length,
    // changing the kind brings back 20.
    const PMSettings& applied = m_chart.GetSettings();
    m_values.atrLength = applied.atrLength;
    m_values.percent = applied.percent;
    m_values.boxSize = applied.boxSize;
    m_atrLengthEdit.SetWindowText(FormatText("%d", applied.atrLength));
    m_percentEdit.SetWindowText(Shortest(applied.percent));
    m_boxSizeEdit.SetWindowText(Shortest(applied.boxSize));
}

bool CPMSetting::IsValueChanged() const
{
    return m_values != m_chart.GetSettings();
}

bool CPMSetting::Apply()
{
    // A refused field ends the attempt before the chart is touched, and `OnOK` then keeps the
    // dialog open.
    if (!UpdateData(true))
        return false;
    if (IsValueChanged())
    {
        // The settings must be stored first, since `Recalculate` loads and builds from the chart's
        // own copy.
        m_chart.SetSettings(m_values);
        m_chart.Recalculate();
    }
    return true;
}

void CPMSetting::OnOK()
{
    if (Apply())
        EndDialog(IDOK);
}

void CPMSetting::OnReload()
{
    // Uses the settings the chart already has; whatever is typed here stays unapplied.
    m_chart.Recalculate();
}
