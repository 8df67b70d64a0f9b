/*
 * Owns the chart's data and settings and rebuilds everything from them. `LoadData` fetches the
 * host's current instrument into `m_bars`, then `BuildChart` turns the bars into a price scale and
 * display columns and resets the view. Creation and `Recalculate` both take this path. The
 * settings dialog reaches it by `SetSettings` followed by `Recalculate`, and may be told of a
 * corrected value on the way back.
 */
#include "point_figure/PointMap.h"

#include "HostBridge.h"
#include "Scheme.h"
#include "Utilities.h"
#include "charts_ids.h"
#include "point_figure/PMSettingDlg.h"

#include <algorithm>

namespace
{
constexpr CSize kWindowSize(1026, 670);
constexpr std::size_t kLeastBars = 2;
constexpr std::uint8_t kCurrentInstrumentFlag = 1;
} // namespace

CPointMap::CPointMap(const CWnd* parent) : CDialog(IDD_POINT_MAP, parent)
{
    // There is no window yet, so the font is made at design DPI; `OnInitDialog` makes it again at
    // the window's own.
    CreateChartFont();
}

// Defaulted here because the header only declares `CPMSetting`, and destroying `m_pmSetting` needs
// the complete type.
CPointMap::~CPointMap() = default;

const MessageMap& CPointMap::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Paint<&CPointMap::OnPaint>(),
        on::EraseBkgnd<&CPointMap::OnEraseBkgnd>(),
        on::CtlColor<&CPointMap::OnCtlColor>(),
        on::Size<&CPointMap::OnSize>(),
        on::MouseWheel<&CPointMap::OnMouseWheel>(),
        on::LButtonDown<&CPointMap::OnLButtonDown>(),
        on::DoubleClickAsPress(),
        on::MouseMove<&CPointMap::OnMouseMove>(),
        on::LButtonUp<&CPointMap::OnLButtonUp>(),
        on::CaptureChanged<&CPointMap::OnCaptureChanged>(),
        on::RButtonDown<&CPointMap::OnRButtonDown>(),
        on::Command<&CPointMap::OnSettings>(IDC_PM_SETTINGS),
        on::Command<&CPointMap::OnSettings>(ID_PM_SETTINGS),
        on::Command<&CPointMap::OnDrawLine>(ID_PM_DRAW_LINE),
        on::Command<&CPointMap::OnUndoLine>(ID_PM_UNDO_LINE),
        on::Command<&CPointMap::OnClearLines>(ID_PM_CLEAR_LINES),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return map;
}

void CPointMap::ApplyScheme(const CMyEnv* scheme)
{
    m_palette = {.background = scheme->Background(),
                 .text = scheme->Color(kSchemeText),
                 .grid = scheme->Color(kSchemeLines),
                 .frame = scheme->Color(kSchemeLines),
                 .cross = scheme->Color(kSchemeRise),
                 .circle = scheme->Color(kSchemeFallMarks),
                 .trendLine = scheme->Color(kSchemeTrendLines)};
    m_fontFace = scheme->ChartFont().face;
    m_fontSize = static_cast<std::int16_t>(scheme->ChartFont().size);
    CreateChartFont();
}

void CPointMap::CreateChartFont()
{
    CreateAppFont(&m_font, m_fontFace, Scale(m_fontSize), FW_NORMAL, false);
}

BOOL CPointMap::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The DPI must be known first: the font and the window size below are both scaled through
    // `m_view`.
    m_view = PMView(GetWindowDpi(m_hWnd));
    CreateChartFont();
    // Resizing can bring a `WM_SIZE` while there are no columns yet, which `PMView::Arrange` can
    // handle.
    MoveWindow(CRect(0, 0, Scale(kWindowSize.cx), Scale(kWindowSize.cy)));
    CenterWindow();

    // Read before the data, because `LoadData` cuts the bars to `barCount`.
    m_settings = PMSettings::Load();
    if (!LoadData())
    {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    BuildChart();
    return TRUE;
}

void CPointMap::OnCancel()
{
    m_pmSetting.reset();
    m_settings.Save();
    CDialog::OnCancel();
}

void CPointMap::SetSettings(const PMSettings& settings)
{
    // Everything is taken over first, then the three values that may not be 0 are put back from
    // the old settings.
    const PMSettings old = std::exchange(m_settings, settings);
    m_settings.boxSize = settings.boxSize != 0 ? settings.boxSize : old.boxSize;
    m_settings.reversal = settings.reversal != 0 ? settings.reversal : old.reversal;
    m_settings.atrLength = settings.atrLength != 0 ? settings.atrLength : old.atrLength;
}

void CPointMap::Recalculate()
{
    const WindowInUse inUse(*this);
    if (!LoadData())
    {
        // The settings dialog may be the caller, so it is only hidden. It goes with the chart.
        if (m_pmSetting)
            m_pmSetting->EndDialog(IDCANCEL);
        EndDialog(IDCANCEL);
    }
    // Reached after a failed load too. `LoadData` replaces `m_bars` as its last step, so the
    // earlier bars are still there to build from.
    BuildChart();
}

bool CPointMap::LoadData()
{
    if (!host::HasData() || !host::HasCommand())
        return false;
    const std::optional<CurrentInstrument> current = host::FetchCurrentInstrument(kCurrentInstrumentFlag);
    if (!current)
        return false;

    const Instrument instrument{current->market, CString::FromField(current->code)};
    SetWindowText(CString::FromField(current->name) + "(" + instrument.code + ") 日线点数图");
    if (!host::PrepareInstrument(instrument))
        return false;

    const std::vector<BarRecord> bars = host::FetchBars(instrument, HostDataRequest::DayBars);
    if (bars.size() < kLeastBars)
    {
        m_dataLoaded = false;
        return false;
    }
    // Keeps the newest bars, which are at the end. Of 5000 bars a setting of 3000 keeps the last
    // 3000; of 1200 it keeps all, as the minimum stops the iterator from passing the beginning.
    m_bars.assign(bars.end() - std::min<std::ptrdiff_t>(std::ssize(bars), m_settings.barCount), bars.end());
    return true;
}

void CPointMap::BuildChart()
{
    const auto [scale, corrected] = CalcBoxSize(m_bars, m_settings);
    // A correction must be in place before the moves are built, since they and the scale have to
    // rest on the same settings.
    m_settings = corrected.value_or(m_settings);
    m_scale = scale;
    m_columns = BuildDisplayColumns(BuildColumns(BuildMoves(m_bars, m_scale, m_settings), m_scale));
    // Trend lines are kept as column and box indexes, which mean nothing once columns and scale
    // are new.
    m_trendLines.clear();
    m_lineStart.reset();
    ResetView();

    // Last, because the chart is painted while the message shows.
    if (corrected && m_hWnd)
        AnnounceCorrection();
}

void CPointMap::AnnounceCorrection()
{
    // The kind tells which value was corrected: the ATR length, or else the percentage.
    if (m_settings.kind == PMBoxKind::Atr)
    {
        // The dialog gets the value before the notice appears, so its field already agrees with
        // the chart.
        if (m_pmSetting)
            m_pmSetting->SetAtr(m_settings.atrLength);
        ShowNotice(m_hWnd, "ATR设置天数高于实际K线数，已自动重新设置！\r\n\r\n");
    }
    else
    {
        if (m_pmSetting)
            m_pmSetting->SetPer(m_settings.percent);
        ShowNotice(m_hWnd, "百分比设置过低，已重新设置！\r\n\r\n");
    }
}

void CPointMap::OnSettings()
{
    if (m_pmSetting && m_pmSetting->IsWindowVisible())
        return;
    // A dialog that was closed is replaced, not shown again, so the new one copies the settings as
    // they are now.
    m_pmSetting.reset();
    m_pmSetting = MakeWindow<CPMSetting>(*this);
    if (m_pmSetting->Create(IDD_PM_SETTING))
        m_pmSetting->ShowWindow(SW_SHOW);
}
