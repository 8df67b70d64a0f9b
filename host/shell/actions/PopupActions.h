#pragma once

#include "shell/MainFrame.h"

namespace qvnhost
{

/// Fills the popup with the current instrument's quote, in the current scheme.
void ShowPopup(MainFrame& frame);
void HidePopup(MainFrame& frame);
void DeletePopup(MainFrame& frame);

/// Reads a value back from the info file, and shows it with the popup's settings in the status line.
void ReadPopup(MainFrame& frame);

/// A tip for each side that the pointer can be on, in place of any earlier ones.
void ShowTips(MainFrame& frame);
void DeleteTips(MainFrame& frame);

} // namespace qvnhost
