#pragma once

#include "ToolDispatcher.h"

/// `data` is the parent's window object, and `len` chooses the first page.
int ShowInstrumentManager(const ToolRequest& request);
