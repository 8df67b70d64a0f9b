#pragma once

namespace qvnhost
{

class Services;

/// Answers the requests for bars, quotes, details, the code table and the current instrument.
void HandleMarketRequests(Services& services);

} // namespace qvnhost
