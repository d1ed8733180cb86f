#include "shell/AppStartup.h"

#include "platform/AppProfile.h"
#include "shell/SettingsStore.h"

namespace
{
StartupApplication& Registered()
{
    static StartupApplication registered;
    return registered;
}
} // namespace

StartupApplication GetStartupApplication()
{
    return Registered();
}

void SetStartupApplication(const void* application, const HKEY& key)
{
    Registered() = application != nullptr ? StartupApplication{application, key} : StartupApplication{};
}

bool RunBeforeMainWindow(const void* application)
{
    SetStartupApplication(application, HKEY{GetAppProfileKeyPath()});
    return EnsureStdConfigInRegistry();
}
