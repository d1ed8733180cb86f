// The scanner module's table: libsane's calls, from the only part of the program that links
// libsane.

#include "platform/sane/SaneModule.h"
#include "platform/sane/libsane/LibSaneDevice.h"

namespace
{
SANE_Status Init(SANE_Int* pVersion)
{
    return sane_init(pVersion, nullptr);
}

SANE_Status GetDevices(const SANE_Device*** pppList)
{
    return sane_get_devices(pppList, SANE_TRUE);
}

std::unique_ptr<ISaneDevice> Open(const std::string& name, SANE_Status& status)
{
    return CLibSaneDevice::Open(name, status);
}
} // namespace

extern "C" __attribute__((visibility("default"))) const SaneModuleFunctions OrvaSaneModule = {&Init, &sane_exit,
                                                                                              &GetDevices, &Open};
