#include "foundation/system/objects/Interface.h"

#include "foundation/system/jobs/Signal.h"

#include <atomic>

namespace
{
// The signal-handler interface draws first, whichever file is initialised first.
struct InterfaceCounter
{
    std::atomic<int> next{1};
    const int signalHandler = next++;
};

InterfaceCounter& Counter()
{
    static InterfaceCounter counter;
    return counter;
}
} // namespace

CObject* CInterface::GetInterface(int)
{
    return nullptr;
}

int DrawInterfaceNumber()
{
    return Counter().next++;
}

int ISignalHandler::GetInterfaceNumber()
{
    return Counter().signalHandler;
}
