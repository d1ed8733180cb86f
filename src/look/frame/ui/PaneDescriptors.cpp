#include "look/frame/ui/PaneDescriptors.h"

#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>

#include <algorithm>

namespace
{
wxAuiPaneInfo* FindPane(wxWindow* pFrame, int nPaneId)
{
    wxAuiManager* pManager = pFrame != nullptr ? wxAuiManager::GetManager(pFrame) : nullptr;
    if (pManager == nullptr)
        return nullptr;
    wxAuiPaneInfo& pane = pManager->GetPane(wxString::Format(wxT("Pane-%d"), nPaneId));
    return pane.IsOk() && pane.window != nullptr ? &pane : nullptr;
}

std::function<void()>& PaneVisibilitySaver()
{
    static std::function<void()> save;
    return save;
}
} // namespace

std::vector<PaneDescriptor> GetPaneDescriptors(wxWindow* pFrame)
{
    std::vector<PaneDescriptor> descriptors;
    for (const PaneRow& row : PaneRows)
        if (const wxAuiPaneInfo* pPane = FindPane(pFrame, row.PaneId))
            descriptors.push_back({pPane->window, row.ToggleCommand, row.PaneId, row.Group,
                                   GetPaneTitle(CString(pPane->caption.wc_str()), row.PaneId)});
    return descriptors;
}

bool IsPaneShown(wxWindow* pFrame, int nPaneId)
{
    const wxAuiPaneInfo* pPane = FindPane(pFrame, nPaneId);
    return pPane != nullptr && pPane->IsShown();
}

PaneState GetPaneState(wxWindow* pFrame, int nPaneId)
{
    const wxAuiPaneInfo* pPane = FindPane(pFrame, nPaneId);
    if (pPane == nullptr || !pPane->IsShown())
        return PaneState::Hidden;
    if (pPane->IsFloating())
        return PaneState::Floating;
    if (dynamic_cast<wxAuiNotebook*>(pPane->window->GetParent()) != nullptr)
        return PaneState::DockedInTabs;
    return PaneState::Docked;
}

CString GetPaneStateText(wxWindow* pFrame, int nPaneId)
{
    return GetPaneStateText(GetPaneState(pFrame, nPaneId));
}

void ShowPane(wxWindow* pFrame, int nPaneId, bool bShow)
{
    wxAuiPaneInfo* pPane = FindPane(pFrame, nPaneId);
    if (pPane == nullptr)
        return;
    pPane->Show(bShow);
    wxAuiManager::GetManager(pFrame)->Update();
}

void ShowPanesById(wxWindow* pFrame, const std::vector<int>& paneIds)
{
    wxAuiManager* pManager = pFrame != nullptr ? wxAuiManager::GetManager(pFrame) : nullptr;
    if (pManager == nullptr)
        return;
    for (const PaneDescriptor& descriptor : GetPaneDescriptors(pFrame))
        FindPane(pFrame, descriptor.PaneId)
            ->Show(std::find(paneIds.begin(), paneIds.end(), descriptor.PaneId) != paneIds.end());
    pManager->Update();
    SavePaneVisibility();
}

void SetPaneVisibilitySaver(std::function<void()> save)
{
    PaneVisibilitySaver() = std::move(save);
}

void SavePaneVisibility()
{
    if (PaneVisibilitySaver())
        PaneVisibilitySaver()();
}
