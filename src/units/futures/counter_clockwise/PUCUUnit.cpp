/*
 * Connects the host and the window's messages to the curve. Bars, position, settings, colours and
 * size each arrive by their own route, and each route updates its member and then invalidates the
 * back buffer, without which the old picture could stay. ShowBars is the common end of the ways in
 * which data arrives, and Layout that of changes in size and resolution. Calls that can run a
 * message loop are followed by a check that the pane still exists.
 */
#include "counter_clockwise/PUCUUnit.h"

#include "HostBridge.h"
#include "counter_clockwise/PucuSetDlg.h"

#include <algorithm>
#include <utility>

namespace
{
// A COLORREF has red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
constexpr std::array<COLORREF, kPucuDirectionCount> kLightDirections{0x282828, 0x008080, 0x0000FF, 0x0060FF,
                                                                     0xFF0000, 0x8000FF, 0x00FF00, 0xFF8000};
constexpr COLORREF kLightText = 0x505050;

constexpr COLORREF kTipBackground = 0xBEBECA;
constexpr COLORREF kTipText = 0x000000;
constexpr COLORREF kTipBorder = 0x787878;
constexpr int kTipWidth = 200;
constexpr int kTipMargin = 5;

constexpr const char* kExplanation =
    "逆时钟曲线说明：\n"
    "1. 八个状态箭头表示均量(X)和均价(Y)的变动方向。\n"
    "2. N是均量和均价的平均参数，默认值24。\n"
    "3. 变动比例不超过忽略比例时，均量或均价视为不变，默认值0。\n"
    "4. 忽略比例大于0时，均量和均价可能都不变，即状态“0”，以黑白背景下都可见的中性灰色画出。";
} // namespace

const MessageMap& PUCUUnit::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Create<&PUCUUnit::OnCreate>(),
        on::Size<&PUCUUnit::OnSize>(),
        on::Paint<&PUCUUnit::OnPaint>(),
        on::EraseBkgnd<&PUCUUnit::OnEraseBkgnd>(),
        on::LButtonDown<&PUCUUnit::OnLButtonDown>(),
    };
    static const MessageMap map(entries, CUnitWnd::GetMessageMap());
    return map;
}

int PUCUUnit::OnCreate(CREATESTRUCTA*)
{
    // The default handling comes first, and -1 makes the creation of the window fail.
    if (Default() == -1)
        return -1;
    SetDpi(GetWindowDpi(m_hWnd));
    // The tip must exist, and the resolution be set, before ApplyDpi gives the tip its font and
    // measures.
    m_tip.Create(this);
    m_tip.SetColors(kTipBackground, kTipText, kTipBorder);
    ApplyDpi();
    return 0;
}

void PUCUUnit::OnSize(UINT, int width, int height)
{
    // The host forwards its pane's size. Taking it sends one more WM_SIZE, which finds nothing to change.
    Default();
    if (const CRect wanted(0, 0, width, height); GetRectInParent() != wanted)
        MoveWindow(wanted);
    Layout();
}

void PUCUUnit::OnDpiChanged(int oldDpi, int newDpi)
{
    CUnitWnd::OnDpiChanged(oldDpi, newDpi);
    ApplyDpi();
}

void PUCUUnit::ApplyDpi()
{
    m_font = CreateUiFont(m_nDpi);
    // The font has just been replaced, so the tip must be given the new one.
    m_tip.SetTipFont(m_font);
    m_tip.SetMaxWidth(Scale(kTipWidth));
    m_tip.SetMargin(Scale(kTipMargin));
    Layout();
}

void PUCUUnit::Layout()
{
    // The layout depends on both the client size and the resolution, so a change in either has to
    // come through here.
    m_layout = PucuLayout(GetClientRect().Size(), m_nDpi);
    m_buffer.Invalidate(*this);
}

void PUCUUnit::ApplyScheme(const CMyEnv* scheme)
{
    // The members not named here return to their defaults, which are the dark colours. This is
    // what undoes the light colours below when the scheme turns dark again.
    m_palette = {.background = scheme->Background(),
                 .downArrow = scheme->Color(kSchemeFall),
                 .leftLine = scheme->Color(kSchemeLines)};
    if (!DrawKit::IsDarkColor(scheme->Background()))
    {
        // Only the directions are replaced. The last state, for no change, keeps its neutral grey,
        // which can be seen on either background.
        std::ranges::copy(kLightDirections, m_palette.states.begin());
        m_palette.text = m_palette.highlight = kLightText;
    }
    m_buffer.Invalidate(*this);
}

void PUCUUnit::SetData(const UnitDataBlock* block)
{
    // No block means no change: the present curve stays.
    if (!block)
        return;
    host::UnitData data = host::ReadUnitData(*block);
    // Bars that could not be held still name the instrument, with no curve.
    if (data.bars.empty() && !data.tooManyBars)
        return ShowBars({}, {}, {});
    ShowBars(data.instrument.code, data.name, std::move(data.bars));
}

void PUCUUnit::LoadMarketIndex()
{
    const Instrument index{kMarketShanghai, "999999"};
    const WindowInUse inUse(*this);
    // Made before the call and tested after it. The && asks for the preparation first, so the
    // members are touched only if the pane has survived it.
    const WindowWatch alive(this);
    // The host may close the pane while it prepares the index.
    if (host::PrepareInstrument(index) && alive)
        ShowBars(index.code, host::DisplayName(index), host::FetchBars(index, HostDataRequest::DayBars));
}

void PUCUUnit::ShowBars(const CString& code, const CString& name, std::vector<BarRecord> bars)
{
    // Code, name and bars change together, so that a title never stands over another instrument's
    // curve.
    m_code = code;
    m_name = name;
    m_curve.SetBars(std::move(bars));
    m_buffer.Invalidate(*this);
}

void PUCUUnit::SetPos(int position)
{
    m_curve.SetLastBar(position);
    m_buffer.Invalidate(*this);
}

void PUCUUnit::ClearData()
{
    // The empty name marks the pane as having no data. The bars are not replaced here; the curve
    // is given -1 as its last bar, and SetPos invalidates the buffer.
    m_name.Empty();
    SetPos(-1);
}

BOOL PUCUUnit::PreTranslateMessage(MSG* message)
{
    // The message carries client coordinates, whereas the tip is given a position on the screen.
    // The message is still passed on afterwards.
    if (message->message == WM_MOUSEMOVE)
        m_tip.ShowText(kExplanation, ClientToScreen(CPoint::FromLParam(message->lParam)));
    return CUnitWnd::PreTranslateMessage(message);
}

void PUCUUnit::OnLButtonDown(UINT, CPoint point)
{
    if (m_layout.settingsIcon.PtInRect(point))
        AskForSettings();
    else if (m_layout.helpIcon.PtInRect(point))
        host::OpenHelpTopic("PUCU", "逆时钟曲线");
    Default();
}

void PUCUUnit::AskForSettings()
{
    // Otherwise the tip could stay visible beside the modal dialog.
    m_tip.Hide();
    const WindowWatch alive(this);
    CPucuSetDlg dialog(m_curve.GetSettings());
    // The pane can be destroyed while the dialog runs, so this is tested before any member is
    // used. Cancelling leaves the settings as they were.
    if (dialog.DoModal() != IDOK || !alive)
        return;
    m_curve.SetSettings(dialog.GetSettings());
    m_buffer.Invalidate(*this);
}
