#include "controls/SwitchEx.h"

#include "drawing/DrawKit.h"
#include "framework/Screen.h"

#include <algorithm>

namespace
{
constexpr UINT_PTR kHoverTimer = 1;
constexpr UINT kHoverMilliseconds = 100;
constexpr int kTipWidth = 500;
constexpr int kTipDelay = 500;

/// The colours of the cell styles, which follow from the background.
struct CellColors
{
    COLORREF current;
    COLORREF contrastCurrent;
    COLORREF currentText;
};
constexpr CellColors kDarkCells{0x1C1C1C, 0x505050, 0xE0E000};
constexpr CellColors kLightCells{0xE6E6E6, 0xB4B4B4, 0x0000FA};

LOGFONTA CaptionFont(const CString& face, int height, int weight)
{
    LOGFONTA font{
        .lfHeight = height, .lfWeight = weight, .lfCharSet = DEFAULT_CHARSET, .lfQuality = ANTIALIASED_QUALITY};
    face.CopyToField(font.lfFaceName);
    return font;
}
} // namespace

CSwitchEx::CSwitchEx(HWND notifyWnd) : m_hNotifyWnd(notifyWnd)
{
    m_font.CreateFontIndirect(CaptionFont("Arial", 15, FW_BOLD));
    AfxRegisterClass({.style = CS_DBLCLKS | CS_PARENTDC,
                      .lpfnWndProc = ::DefWindowProcA,
                      .hInstance = AfxGetInstanceHandle(),
                      .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                      .lpszClassName = kClassName});
}

const MessageMap& CSwitchEx::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Create<&CSwitchEx::OnCreate>(),
        on::Size<&CSwitchEx::OnSize>(),
        on::EraseBkgnd<&CSwitchEx::OnEraseBkgnd>(),
        on::Paint<&CSwitchEx::OnPaint>(),
        on::Timer<&CSwitchEx::OnTimer>(),
        on::MouseMove<&CSwitchEx::OnMouseMove>(),
        on::MouseLeave<&CSwitchEx::OnMouseLeave>(),
        on::LButtonDown<&CSwitchEx::OnLButtonDown>(),
        on::DoubleClickAsPress(),
    };
    static const MessageMap map(entries, CWnd::GetMessageMap());
    return map;
}

int CSwitchEx::OnCreate(CREATESTRUCTA*)
{
    if (Default() == -1)
        return -1;
    m_tooltip.Create(this);
    m_tooltip.Activate(true);
    m_tooltip.AddTool(this, "");
    m_tooltip.SetMaxTipWidth(kTipWidth);
    m_tooltip.SetDelayTime(TTDT_AUTOMATIC, kTipDelay);
    return 0;
}

BOOL CSwitchEx::PreTranslateMessage(MSG* message)
{
    m_tooltip.RelayEvent(message);
    return FALSE;
}

void CSwitchEx::SetColors(COLORREF back, COLORREF curFill, COLORREF itemFill, COLORREF curHotFill, COLORREF frame,
                          COLORREF text, COLORREF curText, COLORREF hotText, COLORREF arrow, int fontHeight,
                          const char* faceName)
{
    const bool dark = DrawKit::IsDarkColor(back);
    const CellColors& cells = dark ? kDarkCells : kLightCells;
    m_clrBack = back;
    m_clrCurFill = curFill;
    m_clrItemFill = itemFill;
    m_clrCurHotFill = curHotFill;
    m_clrFrame = frame;
    m_clrText = text;
    m_clrCurText = m_nStyle == Style::EqualCells || m_nStyle == Style::FittedCells ? cells.currentText : curText;
    m_clrHotText = hotText;
    m_clrArrow = arrow;
    m_clrCurCell = m_nStyle == Style::ContrastCells ? cells.contrastCurrent : cells.current;
    const bool bold = dark && m_nStyle == Style::BottomTabs;
    m_font.CreateFontIndirect(CaptionFont(faceName, fontHeight, bold ? FW_BOLD : FW_NORMAL));
}

void CSwitchEx::InsertItem(int index, const char* text, UINT message, UINT value1, UINT value2, bool marked,
                           bool repost)
{
    InsertItem(index, text, "", message, value1, value2, marked, repost);
}

void CSwitchEx::InsertItem(int index, const char* text, const char* tip, UINT message, UINT value1, UINT value2,
                           bool marked, bool repost)
{
    m_items.insert(m_items.begin() + std::clamp(index, 0, GetItemCount()),
                   SwitchItem{{}, {}, text, tip, marked, message, value1, value2, repost});
}

void CSwitchEx::SetItemText(int index, const char* text, const char* tip)
{
    if (!HasItem(index))
        return;
    m_items[index].strText = text;
    m_items[index].strTip = tip;
}

void CSwitchEx::SetItemColor(int index, COLORREF colour)
{
    if (HasItem(index))
        m_items[index].clrCustom = colour;
}

void CSwitchEx::SetCurSel(int index)
{
    if (index == kNoSelection)
        m_nCurSel = kNoSelection;
    else
        m_nCurSel = std::clamp(index >= 0 ? index : m_nCurSel, 0, std::max(GetItemCount() - 1, 0));
    Redraw();
}

CRect CSwitchEx::HoverRect(const SwitchItem& item) const
{
    CRect rect = item.rcCell;
    if (m_nStyle == Style::BottomTabs)
        rect.DeflateRect(GetHeight() / 4, 0);
    else if (m_nStyle == Style::TopTabs)
        rect.right -= GetHeight() / 2;
    return rect;
}

void CSwitchEx::OnMouseMove(UINT, CPoint point)
{
    if (std::exchange(m_bMouseOut, false))
        SetTimer(kHoverTimer, kHoverMilliseconds);

    const auto hit = std::ranges::find_if(m_items, [&](const auto& item) { return HoverRect(item).PtInRect(point); });
    const int index = static_cast<int>(hit - m_items.begin());
    if (hit == m_items.end())
        m_tooltip.UpdateTipText("", this);
    else if (index != m_nHot && !hit->strTip.IsEmpty())
    {
        m_tooltip.UpdateTipText(hit->strTip, this);
        m_nHot = index;
        Redraw();
    }
}

void CSwitchEx::OnTimer(UINT_PTR id)
{
    if (id == kHoverTimer && !GetWindowRect().PtInRect(CursorPosition()))
    {
        KillTimer(kHoverTimer);
        PostMessage(WM_MOUSELEAVE);
    }
    Default();
}

void CSwitchEx::OnMouseLeave()
{
    m_nHot = -1;
    m_bMouseOut = true;
    Redraw();
}

void CSwitchEx::OnLButtonDown(UINT, CPoint point)
{
    if (m_items.empty() || !m_rcLayout.PtInRect(point))
        return;
    if (m_bScrollMode && point.x < RightArrowRect().right)
        return Scroll(LeftArrowRect().PtInRect(point) ? -1 : 1);
    if (m_items.size() == 1)
        return PostItemMessage();

    const auto hit = std::ranges::find_if(m_items, [&](const auto& item) { return item.rcCell.PtInRect(point); });
    const int index = static_cast<int>(hit - m_items.begin());
    if (hit == m_items.end() || (index == m_nCurSel && !hit->bMarked && !hit->bRepost))
        return;
    SetCurSel(index);
    PostItemMessage();
}

void CSwitchEx::Scroll(int step)
{
    if (step > 0 && m_items.back().rcCell.right < m_rcLayout.right)
        return;
    m_nFirstVisible += step;
    Remeasure();
    Redraw();
}

void CSwitchEx::PostItemMessage() const
{
    if (const SwitchItem* const item = GetItem(m_nCurSel); item && m_hNotifyWnd)
        ::PostMessageA(m_hNotifyWnd, item->nMessage, static_cast<WPARAM>(m_nCurSel), item->rcCell.left);
}
