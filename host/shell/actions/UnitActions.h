#pragma once

#include "shell/MainFrame.h"

namespace qvnhost
{

/// Replaces the pane's unit.
void OpenUnit(MainFrame& frame, UnitType type);

/// Likewise, giving the unit the market's index and the current instrument.
void OpenPairUnit(MainFrame& frame, UnitType type);

/// Likewise, in a pane that pushes the current instrument's bars.
void OpenCounterClockwise(MainFrame& frame);

} // namespace qvnhost
