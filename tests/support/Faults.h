/// What goes wrong out of a test's sight. Both watches are on in every test program.
#pragma once

#include <string>

namespace test
{

inline constexpr int kFaultExitCode = 70;

/// Makes a crash, a trap or an abort print its call stack and end the process with kFaultExitCode. Without it, Wine
/// swallows a crash inside some window messages and the test passes.
void InstallFaultHandler();

/// Has each later fault report end with what `report` prints to stderr, such as what the test did last; null for
/// nothing. It runs on the thread at fault, whose heap may be spoilt.
void SetFaultReport(void (*report)());

/// The library catches an exception that leaves a handler or an export, and reports it to the debugger. That fails the
/// test, unless it was announced with this function, once for each; an announced one that does not come fails it too.
void ExpectCaughtException();

/// For the test program's main().
void CheckDebugOutput(const std::string& text);
void VerifyCaughtExceptions();

} // namespace test
