#pragma once

#include "shell/MainFrame.h"

namespace qvnhost
{

/// Closes the unit.
void ShowPriceChart(MainFrame& frame);

void PickCurrentInstrument(MainFrame& frame);
void TypeCurrentInstrument(MainFrame& frame);
void Quit(MainFrame& frame);

} // namespace qvnhost
