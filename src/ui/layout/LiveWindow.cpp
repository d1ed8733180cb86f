/*
 * Tests and finds windows for the layout items.
 */
#include "ui/layout/LiveWindow.h"

#include <wx/window.h>

bool IsLiveWindow(const wxWindow* pWnd)
{
    // A window under destruction can still have a pointer and a handle, hence the third test.
    return pWnd != nullptr && pWnd->GetHandle() != nullptr && !pWnd->IsBeingDeleted();
}

wxWindow* FindChildById(const wxWindow* pParent, int nId)
{
    if (pParent == nullptr)
        return nullptr;
    // If several children share the id, the first in child order wins.
    for (wxWindow* pChild : pParent->GetChildren())
        if (pChild->GetId() == nId)
            return pChild;
    return nullptr;
}
