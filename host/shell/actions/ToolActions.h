#pragma once

#include "shell/MainFrame.h"

namespace qvnhost
{

/// The page on which the custom-instrument manager opens.
enum class InstrumentPage
{
    Indexes = 1,
    External = 2,
    Delisted = 3,
};

/// Calls QVN_ShowGN, and tells the user when that answers 0.
void OpenTool(MainFrame& frame, ShowGNType type, void* data = nullptr, int length = 0);

void OpenCustomInstruments(MainFrame& frame, InstrumentPage page);

/// For the current instrument if that is an option, else for a sample option.
void OpenOptionModel(MainFrame& frame);

/// An open option-model dialog follows within a second.
void LinkNextOption(MainFrame& frame);

/// Appends a line about the current instrument to the current note.
void AppendToNotepad(MainFrame& frame);

/// Asks a sample question and shows the answer in the status line.
void AskAssistant(MainFrame& frame);

} // namespace qvnhost
