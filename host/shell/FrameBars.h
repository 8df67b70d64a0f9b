#pragma once

#include "shell/Canvas.h"
#include "shell/Terminal.h"

namespace qvnhost
{

/// The current instrument with its last price and change.
void PaintHeader(Canvas& canvas, const RECT& area, const Terminal& terminal);

/// The latest message, and where the data come from.
void PaintStatusLine(Canvas& canvas, const RECT& area, const Terminal& terminal, const std::string& message);

} // namespace qvnhost
