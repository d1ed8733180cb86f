/*
 * Feeds the visual manager's colours to the arts that draw the main window's panes and ribbon,
 * gives the project tabs their own art, then repaints. ApplyMainWindowLook installs the style
 * first, because SkinMainWindow takes whatever look is in force. SkinMainWindow also hooks the
 * docking manager's render event, where an art with other colours is fed just before it draws.
 */
#include "look/frame/ui/MainWindowSkin.h"

#include "look/ToolbarConfig.h"
#include "look/frame/ui/AppToolBar.h"
#include "look/frame/ui/ClassicToolbars.h"
#include "look/frame/ui/MainWindowLookParts.h"
#include "look/frame/ui/OrvaRibbonArtProvider.h"
#include "look/frame/ui/OrvaRibbonBar.h"
#include "look/frame/ui/Win11TabArt.h"
#include "look/frame/ui/Win11VisualManager.h"

#include <wx/aui/aui.h>
#include <wx/aui/tabmdi.h>

namespace
{
bool HasLook(wxAuiDockArt& art)
{
    // Three colours stand for the whole look: an art that matches in these is taken as fed
    // already, which spares feeding it at each render.
    const ThemeColours& colours = CWin11VisualManager::Get().Colours();
    return art.GetColour(wxAUI_DOCKART_BACKGROUND_COLOUR) == ToWxColour(colours.Background) &&
           art.GetColour(wxAUI_DOCKART_BORDER_COLOUR) == ToWxColour(colours.Border) &&
           art.GetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR) == ToWxColour(colours.Window);
}

// Ours or one put in after the look was applied.
void OnDockingRender(wxAuiManagerEvent& event)
{
    // Lets the manager's own render handler run after this one; without it the panes would not be
    // drawn.
    event.Skip();
    wxAuiManager* pManager = event.GetManager();
    wxAuiDockArt* pArt = pManager != nullptr ? pManager->GetArtProvider() : nullptr;
    if (pArt != nullptr && !HasLook(*pArt))
        CWin11VisualManager::Get().FeedDockArt(*pArt);
}

void RefreshAll(wxWindow* pWindow)
{
    pWindow->Refresh();
    for (wxWindow* pChild : pWindow->GetChildren())
        RefreshAll(pChild);
}
} // namespace

void ApplyMainWindowLook(wxWindow* pFrame, int nStyleId)
{
    CWin11VisualManager::Get().InstallLook(nStyleId);
    SkinMainWindow(pFrame);
}

void SkinMainWindow(wxWindow* pFrame)
{
    if (pFrame == nullptr)
        return;
    if (wxAuiManager* pManager = wxAuiManager::GetManager(pFrame))
    {
        // Once per manager, however often the look changes.
        pManager->Unbind(wxEVT_AUI_RENDER, &OnDockingRender);
        pManager->Bind(wxEVT_AUI_RENDER, &OnDockingRender);
        if (wxAuiDockArt* pArt = pManager->GetArtProvider())
            CWin11VisualManager::Get().FeedDockArt(*pArt);
    }
    if (auto* pMdiFrame = dynamic_cast<wxAuiMDIParentFrame*>(pFrame))
        if (wxAuiMDIClientWindow* pClient = pMdiFrame->GetClientWindow())
        {
            // An art already of this class is kept, so a change of look does not replace it each
            // time.
            if (dynamic_cast<CWin11TabArt*>(pClient->GetArtProvider()) == nullptr)
                pClient->SetArtProvider(new CWin11TabArt); // owned by the notebook
            RefreshAll(pClient);
        }
    if (COrvaRibbonBar* pRibbon = FindRibbonBar(pFrame))
    {
        // The cast is unchecked: the ribbon's art must be a COrvaRibbonArtProvider or derived from
        // it.
        static_cast<COrvaRibbonArtProvider*>(pRibbon->GetArtProvider())->ApplyFlatColours();
        RefreshAll(pRibbon);
    }
    for (int i = 0; i < MaxToolbarCount; ++i)
        if (CAppToolBar* pBar = FindClassicToolbar(pFrame, i))
            pBar->Refresh();
    pFrame->Refresh();
}
