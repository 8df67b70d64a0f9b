#pragma once

#include "shell/Pane.h"

namespace qvnhost
{

/// Feeds the counter-clockwise unit with the latest day bars of the current instrument. The keys move the bar at which
/// the curve ends, clear the unit (Delete) and fill it again (F5).
class CounterClockwisePane : public Pane
{
public:
    using Pane::Pane;

    void SendBars();
    void OnCurrentInstrumentChanged() override { SendBars(); }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    /// Answers whether the key was one of this pane's.
    bool OnKey(WPARAM key);
    void MoveTo(int position);
    void Clear();

    int m_barCount = 0;
    int m_position = 0;
};

} // namespace qvnhost
