#include "model/ErrorWindow.h"

#include "platform/MessageBox.h"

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
    if (shower)
        return shower(message, title);
    // Without a window the failure is still told, in a message box.
    AfxMessageBox(message.IsEmpty() ? title : message, title, MB_OK);
    return 0;
}

void SetErrorWindowShower(ErrorWindowShower shower)
{
    InstalledShower() = std::move(shower);
}
