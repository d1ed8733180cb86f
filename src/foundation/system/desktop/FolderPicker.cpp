/*
 * Hands out the installed folder picker, held as a pointer that is not owned, or a built-in one
 * that answers FALSE and leaves the chosen folder untouched.
 */
#include "foundation/system/desktop/FolderPicker.h"

#include <atomic>

namespace
{
class CCancellingFolderPicker : public IFolderPicker
{
public:
    BOOL PickFolder(const CString&, const CString&, CString&) override { return FALSE; }
};

constinit std::atomic<IFolderPicker*> g_installedPicker{nullptr};
} // namespace

void SetFolderPicker(IFolderPicker* picker)
{
    g_installedPicker.store(picker);
}

IFolderPicker& GetFolderPicker()
{
    static CCancellingFolderPicker cancelling;
    IFolderPicker* picker = g_installedPicker.load();
    return picker ? *picker : cancelling;
}
