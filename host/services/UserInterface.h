#pragma once

#include "services/Instrument.h"

#include <optional>
#include <string>
#include <vector>

namespace qvnhost
{

/// What the services need of the host's windows. This base class has none: it shows nothing and cancels everything.
class UserInterface
{
public:
    virtual ~UserInterface() = default;

    /// Lets the user choose up to `most` instruments.
    virtual std::vector<const Instrument*> PickInstruments([[maybe_unused]] std::size_t most) { return {}; }

    /// Lets the user type a code; empty when cancelled.
    virtual std::string AskForCode(const CodeInputBlock&) { return {}; }

    /// Empty when cancelled.
    virtual std::optional<bool> AskYesOrNo(const std::string&) { return {}; }

    /// Tells the user what the library has just asked for.
    virtual void ShowStatus(const std::string&) {}

    virtual void OnCurrentInstrumentChanged() {}
};

} // namespace qvnhost
