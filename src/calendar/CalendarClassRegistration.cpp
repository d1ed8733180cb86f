/*
 * Registers what the calendar adds to the rest of the program: its runtime class, its context
 * menus and two hooks used by other parts. The document classes are registered before the
 * calendar's own.
 */
#include "calendar/CalendarClassRegistration.h"

#include "calendar/CalendarContextMenus.h"
#include "calendar/CalendarWalks.h"
#include "calendar/Wiedervorlage.h"
#include "documents/DocumentClassRegistration.h"
#include "documents/WiedervorlageSeam.h"
#include "platform/Menu.h"
#include "platform/MenuResources.h"

namespace
{
// The commands sit in a popup below a single top entry, the shape in which a context menu is
// fetched as submenu 0.
void BuildWiedervorlageContextMenu(CMenu& menu)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_WIEDERVORLAGE_KOPIEREN, L"Kopieren");
    popup.AppendMenu(MF_STRING, ID_WIEDERVORLAGE_LOESCHEN, L"Löschen");
    popup.AppendMenu(MF_STRING, ID_WIEDERVORLAGE_EINFUEGEN, L"Einfügen");
    menu.AppendMenu(popup, L"&Popupmenü");
}
} // namespace

void EnsureCalendarClassesRegistered()
{
    EnsureDocumentClassesRegistered();
    EnsureClassesRegistered({RUNTIME_CLASS(CWiedervorlage)});
    RegisterMenuResource(WiedervorlageContextMenuId, BuildWiedervorlageContextMenu);
    RegisterCalendarMenus();
    // The hook lets document code create follow-ups without naming their class; the lambda's
    // stated return type converts the result to the base pointer.
    SetWiedervorlageFromDataObject([](COleDataObject* pDataObject, CTreeEntry* pParent) -> CTreeEntry*
                                   { return CWiedervorlage::FromDataObject(pDataObject, pParent); });
    InstallInfoReloadCalendarWalk();
}
