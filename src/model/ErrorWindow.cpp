#include "model/ErrorWindow.h"

#include <utility>

namespace
{
// Set at start-up on the user-interface thread, before any failure can be shown.
ErrorWindowShower& InstalledShower()
{
    static ErrorWindowShower shower;
    return shower;
}
} // namespace

int ShowErrorWindow(const CString& message, const CString& title)
{
    const ErrorWindowShower& shower = InstalledShower();
    return shower ? shower(message, title) : 0;
}

void SetErrorWindowShower(ErrorWindowShower shower)
{
    InstalledShower() = std::move(shower);
}
