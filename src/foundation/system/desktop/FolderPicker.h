#pragma once
// The dialog in which the user picks a folder. The window layer installs the real
// one; without it every pick is cancelled, so core code never blocks on a dialog.

#include "platform/CString.h"

class IFolderPicker
{
public:
    virtual ~IFolderPicker() = default;
    // TRUE with the chosen folder when the user confirmed.
    virtual BOOL PickFolder(const CString& title, const CString& initialFolder, CString& chosenFolder) = 0;
};

// Installs a picker that outlives its use; null restores the cancelling default.
void SetFolderPicker(IFolderPicker* picker);
IFolderPicker& GetFolderPicker();
