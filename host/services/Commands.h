#pragma once

namespace qvnhost
{

class Services;

/// Answers every HostCommand, and reports all but the scale queries to the user.
void HandleCommands(Services& services);

} // namespace qvnhost
