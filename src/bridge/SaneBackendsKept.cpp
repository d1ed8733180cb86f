/*
 * Under AddressSanitizer, walks the loaded shared objects and reopens the SANE backends with
 * RTLD_NODELETE, which pins them in memory; RTLD_NOLOAD keeps this from loading anything new.
 */
#include "bridge/SaneBackendsKept.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>

void KeepSaneBackendsLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* pInfo, size_t, void*) {
            if (pInfo->dlpi_name && std::strstr(pInfo->dlpi_name, "/sane/libsane-"))
                dlopen(pInfo->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero continues the walk, so several backends can be pinned.
            return 0;
        },
        nullptr);
}
#else
void KeepSaneBackendsLoaded()
{
}
#endif
