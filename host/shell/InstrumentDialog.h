#pragma once

#include "shell/Terminal.h"

namespace qvnhost
{

/// Runs the instrument picker; returns up to `most` instruments, none when cancelled.
std::vector<const Instrument*> RunPicker(const Terminal& terminal, HWND owner, std::size_t most);

/// Runs the code-input box; returns the chosen code, or what was typed when nothing matches it; empty when cancelled.
std::string RunCodeInput(const Terminal& terminal, HWND owner, const CodeInputBlock& place);

} // namespace qvnhost
