/*
 * Builds the application menu anew each time it opens, from the bar's current model and recent
 * files.
 */
#include "look/frame/ui/OrvaRibbonApplicationButton.h"

#include "look/RibbonMenus.h"
#include "look/frame/ui/OrvaRibbonBar.h"
#include "platform/Menu.h"

#include <wx/menu.h>

COrvaRibbonApplicationButton::COrvaRibbonApplicationButton(COrvaRibbonBar* pBar)
    : CRibbonTabRowButton(pBar, wxID_ANY, Face::Accent)
{
    SetAction([this] { ShowApplicationMenu(); });
}

void COrvaRibbonApplicationButton::ShowApplicationMenu()
{
    CMenu menu;
    BuildApplicationMenu(menu, GetBar()->GetModel(), GetBar()->GetRecentFiles());
    const std::unique_ptr<wxMenu> pMenu = GetBar()->MakeMenu(menu);
    SetDroppedDown(true);
    // Returns only once the menu is closed, so the button stays marked as dropped down until then.
    PopupMenu(pMenu.get(), 0, GetSize().y);
    SetDroppedDown(false);
}
