#include "services/Features.h"

#include "services/Commands.h"
#include "services/CustomInstrumentStore.h"
#include "services/FileCheckList.h"
#include "services/FuturesMarkets.h"
#include "services/MarketRequests.h"
#include "services/NeeqCompanies.h"
#include "services/OptionModel.h"
#include "services/Prompts.h"
#include "services/SampleAssistant.h"
#include "services/SampleNotes.h"
#include "services/Services.h"

namespace qvnhost
{

void AddFeatures(Services& services)
{
    HandleMarketRequests(services);
    HandleCommands(services);
    HandlePrompts(services);
    services.Add<FuturesMarkets>();
    services.Add<NeeqCompanies>();
    services.Add<CustomInstrumentStore>();
    services.Add<OptionModel>();
    services.Add<SampleNotes>();
    services.Add<SampleAssistant>();
    services.Add<FileCheckList>();
}

} // namespace qvnhost
