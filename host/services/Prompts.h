#pragma once

namespace qvnhost
{

class Services;

/// Answers the requests for the instrument picker, the code-input box and the quote window.
void HandlePrompts(Services& services);

} // namespace qvnhost
