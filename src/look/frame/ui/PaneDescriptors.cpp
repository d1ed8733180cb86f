/*
 * Reports on the frame's docking panes and changes them from two sources. The wxAuiManager found
 * through the frame tells whether a pane exists, its caption and whether it floats; the callbacks
 * given to SetFramePanes tell whether it is open or in tabs, and do the showing and saving. A
 * callback that is not set counts as "no" or does nothing, so before SetFramePanes every pane is
 * hidden. The callbacks are shared by the whole process, whichever frame is passed.
 */
#include "look/frame/ui/PaneDescriptors.h"

#include <wx/aui/framemanager.h>

#include <algorithm>

namespace
{
wxAuiPaneInfo* FindPane(wxWindow* pFrame, int nPaneId)
{
    wxAuiManager* pManager = pFrame != nullptr ? wxAuiManager::GetManager(pFrame) : nullptr;
    if (pManager == nullptr)
        return nullptr;
    // For an unknown name GetPane returns an empty pane info rather than failing, hence the IsOk
    // test. The result points into the manager's own list and is not to be kept while panes are
    // added or removed.
    wxAuiPaneInfo& pane = pManager->GetPane(wxString::Format(wxT("Pane-%d"), nPaneId));
    return pane.IsOk() && pane.window != nullptr ? &pane : nullptr;
}

FramePanes& Panes()
{
    static FramePanes panes;
    return panes;
}
} // namespace

std::vector<PaneDescriptor> GetPaneDescriptors(wxWindow* pFrame)
{
    std::vector<PaneDescriptor> descriptors;
    for (const PaneRow& row : PaneRows)
        if (const wxAuiPaneInfo* pPane = FindPane(pFrame, row.PaneId))
            descriptors.push_back({row.ToggleCommand, row.PaneId, row.Group,
                                   GetPaneTitle(CString(pPane->caption.wc_str()), row.PaneId)});
    return descriptors;
}

bool IsPaneShown(wxWindow* pFrame, int nPaneId)
{
    return FindPane(pFrame, nPaneId) != nullptr && Panes().IsOpen && Panes().IsOpen(nPaneId);
}

PaneState GetPaneState(wxWindow* pFrame, int nPaneId)
{
    if (!IsPaneShown(pFrame, nPaneId))
        return PaneState::Hidden;
    // FindPane cannot give null here, as IsPaneShown has just found the pane.
    if (FindPane(pFrame, nPaneId)->IsFloating())
        return PaneState::Floating;
    if (Panes().IsInTabs && Panes().IsInTabs(nPaneId))
        return PaneState::DockedInTabs;
    return PaneState::Docked;
}

CString GetPaneStateText(wxWindow* pFrame, int nPaneId)
{
    return GetPaneStateText(GetPaneState(pFrame, nPaneId));
}

void ShowPane(wxWindow* pFrame, int nPaneId, bool bShow)
{
    if (FindPane(pFrame, nPaneId) != nullptr && Panes().Show)
        Panes().Show(nPaneId, bShow);
}

void FocusPane(wxWindow* pFrame, int nPaneId)
{
    if (const wxAuiPaneInfo* pPane = FindPane(pFrame, nPaneId))
        pPane->window->SetFocus();
}

void ShowPanesById(wxWindow* pFrame, const std::vector<int>& paneIds)
{
    for (const PaneDescriptor& descriptor : GetPaneDescriptors(pFrame))
    {
        const bool bListed = std::find(paneIds.begin(), paneIds.end(), descriptor.PaneId) != paneIds.end();
        if (IsPaneShown(pFrame, descriptor.PaneId) != bListed)
            ShowPane(pFrame, descriptor.PaneId, bListed);
    }
    // Saved once after all changes, and also when every pane was already as listed.
    SavePaneVisibility();
}

void SetFramePanes(FramePanes panes)
{
    Panes() = std::move(panes);
}

void SavePaneVisibility()
{
    if (Panes().SaveVisibility)
        Panes().SaveVisibility();
}
