#include "options/OptionsDialogShower.h"

#include "options/Options.h"

#include <utility>

namespace
{
// Set at start-up on the user-interface thread, before any dialog is asked for.
OptionsDialogShower& InstalledShower()
{
    static OptionsDialogShower shower;
    return shower;
}
} // namespace

void SetOptionsDialogShower(OptionsDialogShower shower)
{
    InstalledShower() = std::move(shower);
}

BOOL COptions::ShowDialog()
{
    const OptionsDialogShower& shower = InstalledShower();
    return shower ? shower(*this) : FALSE;
}
