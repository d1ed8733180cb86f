/*
 * Holds the one registered back-end; a later registration replaces every function of the earlier
 * one.
 */
#include "shell/ScanBackend.h"

namespace
{
ScanBackend& Registered()
{
    static ScanBackend backend;
    return backend;
}
} // namespace

void RegisterScanBackend(ScanBackend backend)
{
    Registered() = std::move(backend);
}

const ScanBackend& GetScanBackend()
{
    return Registered();
}
