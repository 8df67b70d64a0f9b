#include "services/Features.h"

#include "services/Commands.h"
#include "services/MarketRequests.h"
#include "services/Prompts.h"
#include "services/Services.h"

namespace qvnhost
{

void AddFeatures(Services& services)
{
    HandleMarketRequests(services);
    HandleCommands(services);
    HandlePrompts(services);
}

} // namespace qvnhost
