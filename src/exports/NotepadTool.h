#pragma once

#include "ToolDispatcher.h"

/// Both answer the result of `QVN_ShowGN`.
int ShowNotepad();
int AppendToNotepad(const ToolRequest& request);

/// Saves the note and the exit state, and destroys the window.
void DestroyNotepad();
