/*
 * Holds one function pointer for the whole program, atomic so that threads may set and read it
 * concurrently.
 */
#include "project/ArchiveBinderCopyIn.h"

#include <atomic>

namespace
{
std::atomic<ArchiveBinderCopyIn> installedCopyIn{nullptr};
} // namespace

void SetArchiveBinderCopyIn(ArchiveBinderCopyIn copyIn)
{
    installedCopyIn = copyIn;
}

ArchiveBinderCopyIn GetArchiveBinderCopyIn()
{
    return installedCopyIn;
}
