/*
 * Opens the instrument manager on the page that the request's `len` names.
 */
#include "InstrumentTool.h"

#include "HostBridge.h"
#include "InstrumentManager.h"

namespace
{
ManagerPageKind PageOfNumber(int number)
{
    switch (number)
    {
    case 1:
        return ManagerPageKind::LocalIndexes;
    case 2:
        return ManagerPageKind::Extern;
    default:
        // Everything but 1 and 2 lands here, 0 and negative numbers included.
        return ManagerPageKind::Delisted;
    }
}
} // namespace

int ShowInstrumentManager(const ToolRequest& request)
{
    RunInstrumentManager(host::WindowOf(static_cast<const HostWindowObject*>(request.data)), PageOfNumber(request.len));
    // The answer is 1 whatever happened in the manager.
    return 1;
}
