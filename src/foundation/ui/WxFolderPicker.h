#pragma once
// The folder dialog of the desktop. It opens in the user's home folder when asked
// to start at the top of the file system, where the program's folder choice starts:
// the home folder is where a user's folders are, as the system drive was on Windows.

#include "foundation/system/desktop/FolderPicker.h"

class CWxFolderPicker : public IFolderPicker
{
public:
    BOOL PickFolder(const CString& title, const CString& initialFolder, CString& chosenFolder) override;
};
