/*
 * Sets up the volatility unit's window and answers its input. Creation reads the settings,
 * computes the layout from the client size, then makes the selectors, the time list and the
 * surface view from both. A one-shot timer afterwards reads the settings again and fills the view
 * with a demonstration surface. Sizing recomputes the layout before it moves the children, and
 * clicks are matched against the rectangles of that same layout. Painting reads the layout,
 * settings and palette too, so handlers that change them end by invalidating what they touched.
 */
#include "VSUnit.h"

#include "Choices.h"
#include "HostBridge.h"
#include "ViewPlacement.h"
#include "drawing/DrawKit.h"
#include "toolbar/DateDlg.h"

namespace
{
constexpr UINT kAxisKindsId = 10080;
constexpr UINT kTermKindsId = 10081;
constexpr UINT kModelsId = 10082;
constexpr UINT kPriceKindsId = 10083;
constexpr UINT kTimeListId = 10084;
constexpr UINT kViewId = 10085;

constexpr UINT_PTR kStartTimer = 1000;
constexpr UINT kStartMilliseconds = 100;
constexpr CSize kMinimumSize(1150, 500);

constexpr const char* g_vsAxisKinds[] = {"行权价", "价值状态", "Delta"};
constexpr const char* g_vsTermKinds[] = {"上市", "期限"};
constexpr const char* g_vsModels[] = {"线性", "三次样条", "Heston"};
constexpr const char* g_vsPriceKinds[] = {"买价", "卖价", "中价", "结算价"};
// The index of the last entry of `g_vsPriceKinds`, so it must follow any reordering of that list.
constexpr int kSettlementPrice = 3;

constexpr COLORREF kFirstBackground = 0xE9E9E9;
// A COLORREF written in hex holds blue, green, red from the left: the accent 0xC7B419 is red 0x19,
// green 0xB4 and blue 0xC7.
constexpr VSUnit::Palette kLight{.text = 0x000000,
                                 .frame = 0xC9C5C3,
                                 .bar = 0xFFFFFF,
                                 .activeTab = 0x615B58,
                                 .accent = 0xC7B419,
                                 .tableHeader = 0xE9E9E9,
                                 .tableBody = 0xFFFFFF,
                                 .tableGrid = 0xC9C5C3};
constexpr VSUnit::Palette kDark{.text = 0xFFFFFF,
                                .frame = 0x515151,
                                .bar = 0x342F30,
                                .activeTab = 0x645858,
                                .accent = 0xB39605,
                                .tableHeader = 0x302B2A,
                                .tableBody = 0x1D1D1D,
                                .tableGrid = 0x110E0D};

SYSTEMTIME LocalNow()
{
    return CTime::Now().GetAsSystemTime();
}

// The stored numbers may form no real day. A date that CTime rejects with an exception becomes an
// empty result, so that `PickDate` can give up quietly.
std::optional<CTime> DayOf(const VSSettings& settings)
{
    try
    {
        return CTime(settings.year, settings.month, settings.day);
    }
    catch (const CException&)
    {
        return std::nullopt;
    }
}
} // namespace

VSUnit::VSUnit() : m_background(kFirstBackground), m_palette(kLight)
{
    CreateAppFont(&m_font, kUiFontFace, kUiFontHeight, FW_NORMAL, false);
    CreateAppFontEx(&m_underlinedFont, kUiFontFace, kUiFontHeight, FW_NORMAL, false, true);
}

const MessageMap& VSUnit::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Create<&VSUnit::OnCreate>(),
        on::Size<&VSUnit::OnSize>(),
        on::Timer<&VSUnit::OnTimer>(),
        on::EraseBkgnd<&VSUnit::OnEraseBkgnd>(),
        on::Paint<&VSUnit::OnPaint>(),
        on::LButtonDown<&VSUnit::OnLButtonDown>(),
        on::Toolbar<&VSUnit::OnTimeSlot>(WM_UC_COMBOSEL),
    };
    static const MessageMap map(entries, CUnitWnd::GetMessageMap());
    return map;
}

int VSUnit::OnCreate(CREATESTRUCT*)
{
    // The base class must finish its own creation first; -1 makes the creation of the window fail.
    if (Default() == -1)
        return -1;
    ModifyStyle(0, WS_CLIPCHILDREN);
    LoadSettings();
    // The order matters: the children are created in rectangles of the layout, and the time list
    // is cut to the day in the settings.
    Layout();
    CreateChildren();
    PlaceChildren();
    SetTimer(kStartTimer, kStartMilliseconds);
    return 0;
}

void VSUnit::LoadSettings()
{
    m_settings = VSSettings::Load(Settings(), LocalNow());
}

int VSUnit::GetTimeSlotCount() const
{
    return m_settings.TimeSlotCount(LocalNow());
}

void VSUnit::CreateChildren()
{
    m_toolbar.Clear();
    m_toolbar.AddSelector(kAxisKindsId, m_layout.axisKinds, g_vsAxisKinds);
    m_toolbar.AddSelector(kTermKindsId, m_layout.termKinds, g_vsTermKinds);
    m_toolbar.AddSelector(kModelsId, m_layout.models, g_vsModels);
    m_toolbar.AddSelector(kPriceKindsId, m_layout.priceKinds, g_vsPriceKinds).SetItemDisabled(kSettlementPrice, true);
    // The list holds a leading part of `g_vsTimes`, so an index chosen in it is also an index into
    // the whole array.
    m_toolbar.AddCombo(kTimeListId, m_layout.timeList, std::span(g_vsTimes).first(GetTimeSlotCount()));

    m_view = MakeWindow<C3DMode2>();
    m_view->Create(nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP | SS_NOTIFY, m_layout.body, this, kViewId);
    // Passing the unit's own scheme copies it onto itself; the point is to colour the children,
    // which did not exist until now.
    ApplyScheme(&m_env);
}

void VSUnit::ApplyScheme(const CMyEnv* scheme)
{
    m_env = *scheme;
    m_background = m_env.Background();
    m_palette = DrawKit::IsDarkColor(m_background) ? kDark : kLight;
    // A scheme can arrive before the children do. It is kept, and `CreateChildren` applies it to
    // them later.
    if (!m_view)
        return;

    m_toolbar.ApplyBackground(m_background);
    m_toolbar.Get<UCComboBox>(kTimeListId).SetBackColor(m_background);
    m_view->SetColors(SurfaceColors::On(m_background, m_env.Color(kSchemeLines)));
    Invalidate();
}

void VSUnit::Layout()
{
    m_layout = VSLayout(GetClientRect().Size(), m_strikeShown);
}

/// The time list keeps to the right edge, like the cells on either side of it.
void VSUnit::PlaceChildren()
{
    if (!m_view)
        return;
    m_toolbar.Get<UCComboBox>(kTimeListId).MoveWindow(m_layout.timeList);
    // The view gives up part of the body to its controls. A body of 1150 by 400 is wide and flat,
    // so the view starts 550 pixels further right; one of 1000 by 600 is not, so it starts 105
    // pixels lower.
    m_view->MoveWindow(PlaceView(m_layout.body).view);
}

void VSUnit::OnSize(UINT, int width, int height)
{
    Default();
    // A size of 900 by 600 becomes 1150 by 600. `Layout` then reads the client area back instead
    // of using the arguments, which may be below the minimum.
    MoveWindow({0, 0, std::max<int>(width, kMinimumSize.cx), std::max<int>(height, kMinimumSize.cy)});
    Layout();
    PlaceChildren();
    Invalidate();
}

void VSUnit::OnTimer(UINT_PTR id)
{
    if (id == kStartTimer)
    {
        // A window timer repeats until it is killed, and this work is meant to run once. `m_view`
        // is used unchecked below because `OnCreate` starts the timer only after making the
        // children.
        KillTimer(id);
        LoadSettings();
        m_view->SetCaptions({"X轴", "Y轴", "Z轴"});
        m_view->SetRanges({0, 10}, {0, 10});
        m_view->SetRangeZ({0, 100});
        m_view->ComputeDemoSurface();
        Invalidate();
    }
    Default();
}

void VSUnit::OnLButtonDown(UINT, CPoint point)
{
    if (m_layout.synthetic.box.PtInRect(point))
        Toggle(m_syntheticTicked, m_layout.synthetic.box);
    else if (m_layout.strike.box.PtInRect(point))
        Toggle(m_strikeTicked, m_layout.strike.box);
    else if (m_layout.date.PtInRect(point))
        PickDate();
    else if (m_layout.code.PtInRect(point))
        host::OpenInstrument(m_settings.code, m_settings.market);
    Default();
}

void VSUnit::Toggle(bool& ticked, const CRect& box)
{
    ticked = !ticked;
    // A frame includes its right and bottom edge.
    InvalidateRect(CRect(box.left, box.top, box.right + 1, box.bottom + 1));
    InvalidateRect(m_layout.body);
}

void VSUnit::PickDate()
{
    const std::optional<CTime> day = DayOf(m_settings);
    if (!day)
        return;
    // The modal dialog runs its own message loop, in which this window can be destroyed. The watch
    // must exist before that loop starts, and no member may be touched after it until `alive` has
    // been tested.
    const WindowWatch alive(this);
    CDateDlg picker(*day, this);
    if (picker.DoModal() != IDOK || !alive)
        return;
    m_settings.SetDay(picker.GetDate().GetAsSystemTime());
    InvalidateRect(m_layout.date);
    InvalidateRect(m_layout.body);
}

void VSUnit::OnTimeSlot(UINT id, int index)
{
    // The id is tested first, so that an index from another combo never reaches the time slot.
    if (id == kTimeListId && Change(m_settings.timeSlot, index))
        Invalidate();
}
