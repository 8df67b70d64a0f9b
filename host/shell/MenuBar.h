#pragma once

#include "shell/Actions.h"

namespace qvnhost
{

/// A menu bar with the actions of every menu.
HMENU CreateMenuBar();

void UpdateMenuChecks(HMENU bar, const Terminal& terminal);

/// Converts between an action and its WM_COMMAND id; null for an id that is no action's.
UINT CommandOf(const Action& action);
const Action* ActionOf(UINT command);

} // namespace qvnhost
