/*
 * Keeps the record of the running application and carries out the steps around the main window's
 * creation. RunBeforeMainWindow stores the record first, because the settings store takes the
 * profile key from it during the import.
 */
#include "shell/AppStartup.h"

#include "foundation/text/program/CommandLine.h"
#include "platform/AppProfile.h"
#include "shell/RecordClipboardFormats.h"
#include "shell/RegisteredMessages.h"
#include "shell/RunSelfTests.h"
#include "shell/ScanGroup.h"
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
    // With a null application the passed key is dropped too, so no key is kept without its
    // application.
    Registered() = application != nullptr ? StartupApplication{application, key} : StartupApplication{};
}

bool RunBeforeMainWindow(const void* application)
{
    SetStartupApplication(application, HKEY{GetAppProfileKeyPath()});
    // The options ask the scan group before they change its mode.
    SetContiguousScanSwitch(&GetScanGroup());
    return EnsureStdConfigInRegistry();
}

void RegisterStartupResources(const std::function<void()>& loadApplicationImageList)
{
    RegisterStartupClipboardFormats();
    if (loadApplicationImageList)
        loadApplicationImageList();
    RegisterUpperCaseMessageNames();
}

BOOL RunAfterMainWindow(int& failures)
{
    // Set before the test for the parameter, so the count is defined when nothing runs.
    failures = 0;
    if (!HasParam(L"Test"))
        return FALSE;
    failures = RunSelfTests();
    return TRUE;
}
