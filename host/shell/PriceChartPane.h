#pragma once

#include "shell/Pane.h"

namespace qvnhost
{

/// The pane while no unit is open: the latest day bars of the current instrument, as candles.
class PriceChartPane : public Pane
{
public:
    using Pane::Pane;

    void OnCurrentInstrumentChanged() override { Repaint(); }

private:
    void Paint(Canvas& canvas) const override;
};

} // namespace qvnhost
