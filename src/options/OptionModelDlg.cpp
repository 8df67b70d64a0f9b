#include "OptionModelDlg.h"

#include "HostBridge.h"
#include "options_ids.h"

namespace
{
constexpr UINT_PTR kFollowTimer = 1500;
constexpr UINT kFollowMilliseconds = 1000;

/// A selector's id appears only in its own messages, so it may equal that of a control of the template.
constexpr int kOutputSelectorId = 1002;
constexpr int kXSelectorId = 1003;
constexpr int kYSelectorId = 1004;
constexpr int kSelectorOverhang = 4;
constexpr int kOutputSelectorExtraWidth = 20;
constexpr int kParameterSelectorExtraWidth = 30;
constexpr int kBuiltInFontHeight = -12;

constexpr std::uint16_t kNoOptionYet = 52145;
constexpr int kMaxOptionCodeLength = sizeof OptionDlgRequest::code - 1;
constexpr char kHelpAddress[] = "https://help.qvnrun.example/option-model";

struct Parameter
{
    const char* name;
    OptionModelParam id;
};

constexpr Parameter kParameters[] = {
    {"波动率", OptionModelParam::Volatility},        {"到期时间", OptionModelParam::TimeToExpiry},
    {"无风险利率", OptionModelParam::RiskFreeRate},  {"行权价", OptionModelParam::Strike},
    {"标的价格", OptionModelParam::UnderlyingPrice},
};

/// In the order of `OptionModelOutput`.
constexpr const char* kOutputs[] = {"Delta", "Theta", "Rho", "Gamma", "Vega", "Price"};

/// Both outlive the dialog: the next one has its title before the host links another option.
LinkedOption g_linkedOption{};
int g_linkedOptionStamp = 0;

/// True when the host has linked another option since the last time.
bool PollLinkedOption()
{
    const int stamp = host::FetchLinkedOptionStamp();
    if (stamp < 0 || stamp == g_linkedOptionStamp)
        return false;
    g_linkedOptionStamp = stamp;
    host::FetchLinkedOption(stamp, g_linkedOption);
    return true;
}

/// Two axes never show the same parameter.
void MakeWay(MyComboBox& other, LPARAM takenIndex)
{
    if (other.GetCurSel() == takenIndex)
        other.SetCurSel(takenIndex == 0 ? 1 : 0);
}
} // namespace

CTE_3DShareModeDlg::CTE_3DShareModeDlg(const CWnd* parent)
    : CDialog(IDD_OPTION_MODEL, parent), m_option{kNoOptionYet, ""}, m_x{{kXSelectorId, IDC_OPTION_X_LABEL,
                                                                          IDC_OPTION_X_PANEL, IDC_OPTION_X_CAPTION,
                                                                          IDC_OPTION_X_DEFAULT, IDC_OPTION_X_MIN,
                                                                          IDC_OPTION_X_TO, IDC_OPTION_X_MAX},
                                                                         OptionModelParam::UnderlyingPrice},
      m_y{{kYSelectorId, IDC_OPTION_Y_LABEL, IDC_OPTION_Y_PANEL, IDC_OPTION_Y_CAPTION, IDC_OPTION_Y_DEFAULT,
           IDC_OPTION_Y_MIN, IDC_OPTION_Y_TO, IDC_OPTION_Y_MAX},
          OptionModelParam::Volatility}
{
}

const MessageMap& CTE_3DShareModeDlg::GetMessageMap() const
{
    using Self = CTE_3DShareModeDlg;
    static constexpr MessageEntry entries[] = {
        on::Paint<&Self::OnPaint>(),
        on::EraseBkgnd<&Self::OnEraseBkgnd>(),
        on::Size<&Self::OnSize>(),
        on::Timer<&Self::OnTimer>(),
        on::Destroy<&Self::OnDestroy>(),
        on::LButtonUp<&Self::OnLButtonUp>(),
        on::Message<&Self::OnSysCommand>(WM_SYSCOMMAND),
        on::Message<&Self::OnComboButton>(WM_MYCOMBO_BUTTON),
        on::Message<&Self::OnComboSelect>(WM_MYCOMBO_SELCHANGE),
        on::Command<&Self::OnDefaultX>(IDC_OPTION_X_DEFAULT),
        on::Command<&Self::OnDefaultY>(IDC_OPTION_Y_DEFAULT),
        on::Command<&Self::RebuildModel>(IDOK),
        on::Command<&Self::RestoreDefaults>(IDC_OPTION_RESTORE),
        on::Command<&Self::OnHelp>(IDC_OPTION_HELP),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return map;
}

void CTE_3DShareModeDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_OPTION_VIEW, m_view);
    DDX_Control(dx, IDC_OPTION_Z_LABEL, m_outputLabel);
    DDX_Control(dx, IDC_OPTION_HELP, m_helpLabel);
    DDX_Control(dx, IDC_OPTION_RESTORE, m_restoreButton);
    DDX_Control(dx, IDOK, m_rebuildButton);
    for (Axis* const axis : {&m_x, &m_y})
    {
        const AxisIds& ids = axis->ids;
        DDX_Control(dx, ids.label, axis->label);
        DDX_Control(dx, ids.panel, axis->panel);
        DDX_Control(dx, ids.caption, axis->captionLabel);
        DDX_Control(dx, ids.defaultButton, axis->defaultButton);
        DDX_Control(dx, ids.toLabel, axis->toLabel);
        DDX_Text(dx, ids.caption, axis->caption);
        DDX_Text(dx, ids.minEdit, axis->range.min);
        DDX_Text(dx, ids.maxEdit, axis->range.max);
    }
}

BOOL CTE_3DShareModeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ModifyStyleEx(WS_EX_APPWINDOW, WS_EX_DLGMODALFRAME);
    SendMessage(WM_SETICON, ICON_BIG);
    SendMessage(WM_SETICON, ICON_SMALL);
    Layout();
    if (!host::HasData())
        return FALSE;

    PollLinkedOption();
    CreateSelectors();
    // A scheme that is neither black nor white changes only some of the dark colours, so a black one comes first.
    CMyEnv dark;
    dark.fonts[1] = {"宋体", static_cast<std::uint16_t>(kBuiltInFontHeight)};
    ApplyScheme(&dark);
    ApplyScheme(&g_scheme);

    ReadSelectors();
    RefreshCurrentValues();
    SetTimer(kFollowTimer, kFollowMilliseconds);
    return TRUE;
}

void CTE_3DShareModeDlg::CreateSelectors()
{
    m_outputSelector = CreateSelector(kOutputSelectorId, m_outputLabel, kOutputSelectorExtraWidth);
    for (const char* const output : kOutputs)
        m_outputSelector->AddString(output);
    m_outputSelector->SetCurSel(0);

    for (Axis* const axis : {&m_x, &m_y})
        axis->selector = CreateSelector(axis->ids.selector, axis->label, kParameterSelectorExtraWidth);
    FillParameterLists();
}

WindowPtr<MyComboBox> CTE_3DShareModeDlg::CreateSelector(int id, const CWnd& label, int extraWidth)
{
    CRect rect = label.GetRectInParent();
    rect.OffsetRect(rect.Width(), 0);
    rect.InflateRect(0, kSelectorOverhang);
    rect.right += extraWidth;

    auto selector = MakeWindow<MyComboBox>(id, MyComboBox::Kind::DropList);
    selector->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, this, id);
    return selector;
}

void CTE_3DShareModeDlg::FillParameterLists()
{
    for (Axis* const axis : {&m_x, &m_y})
    {
        axis->selector->ResetContent();
        for (const Parameter& parameter : kParameters)
            axis->selector->AddString(parameter.name);
    }
    m_x.selector->SetCurSel(0);
    m_y.selector->SetCurSel(1);
}

void CTE_3DShareModeDlg::ReadSelectors()
{
    for (Axis* const axis : {&m_x, &m_y})
    {
        const std::size_t index = axis->selector->GetCurSel();
        if (index >= std::size(kParameters))
            continue;
        axis->parameter = kParameters[index].id;
        axis->caption = kParameters[index].name;
    }
    UpdateData(false);
}

LRESULT CTE_3DShareModeDlg::OnComboSelect(WPARAM id, LPARAM index)
{
    if (index < 0 || !m_outputSelector)
        return 0;
    switch (id)
    {
    case kOutputSelectorId:
        m_output = static_cast<OptionModelOutput>(index);
        FillParameterLists();
        break;
    case kXSelectorId:
        MakeWay(*m_y.selector, index);
        break;
    case kYSelectorId:
        MakeWay(*m_x.selector, index);
        break;
    }
    ReadSelectors();
    RefreshCurrentValues();
    return 1;
}

OptionModelValue CTE_3DShareModeDlg::NewRecord() const
{
    return {.xParam = m_x.parameter, .yParam = m_y.parameter, .output = m_output};
}

void CTE_3DShareModeDlg::RefreshCurrentValues()
{
    OptionModelValue record = NewRecord();
    host::FetchOptionParameters(m_option, record);
    m_x.current = ModelValueOrZero(record.x);
    m_y.current = ModelValueOrZero(record.y);
    for (Axis* const axis : {&m_x, &m_y})
    {
        axis->defaultButton.SetWindowText(DefaultRangeCaption(axis->parameter, axis->current));
        // That painted the button at once, and its panel may have yet to paint over it.
        axis->defaultButton.Invalidate(false);
        ApplyDefaultRange(*axis);
    }
}

void CTE_3DShareModeDlg::ApplyDefaultRange(Axis& axis)
{
    axis.range = DefaultRange(axis.parameter, axis.current);
    const int decimals = axis.range.Decimals();
    SetDlgItemText(axis.ids.minEdit, FormatText("%.*f", decimals, axis.range.min));
    SetDlgItemText(axis.ids.maxEdit, FormatText("%.*f", decimals, axis.range.max));
}

void CTE_3DShareModeDlg::RestoreDefaults()
{
    ApplyDefaultRange(m_x);
    ApplyDefaultRange(m_y);
    m_view.ResetView();
}

void CTE_3DShareModeDlg::RebuildModel()
{
    if (!UpdateData() || m_x.range.IsEmpty() || m_y.range.IsEmpty())
        return;

    // A control that is disabled loses the focus, and the dialog its keys with it.
    const bool hadFocus = m_rebuildButton.HasFocus();
    m_rebuildButton.EnableWindow(false);
    m_view.SetCaptions({m_x.caption, m_y.caption, m_outputSelector ? m_outputSelector->GetText() : CString()});
    m_view.SetRanges(m_x.range, m_y.range);
    framework::Guarded([this] { m_view.SampleSurfaceFromHost(m_option, NewRecord()); });
    m_rebuildButton.EnableWindow();
    if (hadFocus)
        m_rebuildButton.SetFocus();
}

void CTE_3DShareModeDlg::SetInstrument(std::int16_t market, const char* code)
{
    SetWindowText("期权模型分析 - " + CString::FromField(g_linkedOption.name));
    m_option = {static_cast<std::uint16_t>(market), CString(code).Left(kMaxOptionCodeLength)};
    // Even if this option gives no surface, that of the last one must not stay under its name.
    m_view.ClearSurface();
    RefreshCurrentValues();
    RebuildModel();
}

void CTE_3DShareModeDlg::OnTimer(UINT_PTR id)
{
    if (id != kFollowTimer)
        Default();
    else if (host::HasData() && IsWindowVisible() && PollLinkedOption())
        SetInstrument(static_cast<std::int16_t>(g_linkedOption.market), g_linkedOption.code);
}

void CTE_3DShareModeDlg::OnHelp()
{
    host::OpenHelpPage(kHelpAddress);
}

void CTE_3DShareModeDlg::OnDestroy()
{
    KillTimer(kFollowTimer);
    Default();
}

void CTE_3DShareModeDlg::OnLButtonUp(UINT, CPoint)
{
    SetFocus();
    Default();
}

LRESULT CTE_3DShareModeDlg::OnSysCommand(WPARAM command, LPARAM)
{
    if (CWnd* const parent = GetParent(); parent && (command == SC_MINIMIZE || command == SC_MAXIMIZE))
        parent->Invalidate();
    return Default();
}
