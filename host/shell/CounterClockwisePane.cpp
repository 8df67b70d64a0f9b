/*
 * Sends the current instrument's latest day bars to the unit and moves a position among them by
 * key. SendBars fills the unit and puts the position on the last bar; MoveTo and Clear keep the
 * unit, the position or count, and the status text in step. A bar count of 0 means that the unit
 * is empty.
 */
#include "shell/CounterClockwisePane.h"

#include "services/Text.h"

#include <algorithm>

namespace qvnhost
{
namespace
{

constexpr std::size_t kBarsSent = 160;
constexpr int kBarsPerPage = 20;
constexpr char kKeyHelp[] = "←/→、PgUp/PgDn、Home/End 移动位置，Delete 清除，F5 载入";

} // namespace

void CounterClockwisePane::SendBars()
{
    const Instrument* instrument = m_terminal.services.Current();
    if (!instrument)
        return Clear();
    const std::vector<BarRecord> all = m_terminal.services.GetMarket().DayBars(*instrument);
    // Of 500 bars the last 160 go out, of 100 all of them; a span must not be asked for more than
    // it has.
    const auto bars = std::span(all).last(std::min(all.size(), kBarsSent));
    m_barCount = static_cast<int>(bars.size());

    // The block points into the local vector, so its bars are valid only until this method
    // returns.
    UnitDataBlock block{.market = instrument->market, .barCount = m_barCount, .bars = bars.data()};
    SetField(block.code, instrument->code);
    SetField(block.name, instrument->name);
    Forward(WM_UNIT_SETDATA, reinterpret_cast<WPARAM>(&block));
    MoveTo(m_barCount - 1);
}

LRESULT CounterClockwisePane::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A key that the pane used stops here; everything else takes the usual way through Pane.
    return message == WM_KEYDOWN && OnKey(wParam) ? 0 : Pane::OnMessage(message, wParam, lParam);
}

bool CounterClockwisePane::OnKey(WPARAM key)
{
    if (key == VK_LEFT || key == VK_RIGHT)
        MoveTo(m_position + (key == VK_LEFT ? -1 : 1));
    else if (key == VK_PRIOR || key == VK_NEXT)
        MoveTo(m_position + (key == VK_PRIOR ? -kBarsPerPage : kBarsPerPage));
    else if (key == VK_HOME || key == VK_END)
        MoveTo(key == VK_HOME ? 0 : m_barCount - 1);
    else if (key == VK_DELETE)
        Clear();
    else if (key == VK_F5)
        SendBars();
    else
        return false;
    return true;
}

void CounterClockwisePane::MoveTo(int position)
{
    // Without bars the upper bound below would be -1, under the lower one, which std::clamp does
    // not allow.
    if (m_barCount == 0)
        return;
    // A page back from position 5 gives -15 and so stops at 0.
    m_position = std::clamp(position, 0, m_barCount - 1);
    Forward(WM_UNIT_SETPOS, m_position);
    m_terminal.services.Ui().ShowStatus(Format("第 %d/%d 根日线    %s", m_position + 1, m_barCount, kKeyHelp));
}

void CounterClockwisePane::Clear()
{
    // From here on the movement keys do nothing until SendBars finds bars again.
    m_barCount = 0;
    Forward(WM_UNIT_CLEARDATA);
    m_terminal.services.Ui().ShowStatus(kKeyHelp);
}

} // namespace qvnhost
