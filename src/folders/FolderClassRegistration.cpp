/*
 * Brings the folder side into service in one call: it registers the classes and context menus and
 * then hands the project side the functions it calls back for binders and folders. The menus are
 * registered as builder functions, which fill the menu given to them. The project's own classes
 * are registered before those of the folders.
 */
#include "folders/FolderClassRegistration.h"

#include "folders/ArchiveFolders.h"
#include "folders/FolderHelpers.h"
#include "folders/Mappe.h"
#include "folders/Mappeneintrag.h"
#include "folders/Ordner.h"
#include "folders/OrdnerCommands.h"
#include "folders/OrdnerXml.h"
#include "model/TreeDocument.h"
#include "platform/Menu.h"
#include "platform/MenuResources.h"
#include "project/ArchiveBinderCopyIn.h"
#include "project/ProjectClassRegistration.h"

namespace
{
// CMappe::OnCommand has a case for each of these ids and CMappe::GetContextMenu enables the same
// five, so a new command has to be added in all three places.
void BuildMappeContextMenu(CMenu& menu)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_MAPPE_KOPIEREN, L"Kopieren");
    popup.AppendMenu(MF_STRING, ID_MAPPE_LOESCHEN, L"Löschen");
    popup.AppendMenu(MF_STRING, ID_MAPPE_EINFUEGEN, L"Einfügen");
    popup.AppendMenu(MF_STRING, ID_MAPPE_MARKIERTE_UEBERNEHMEN, L"Markierte Dokumente übernehmen");
    popup.AppendMenu(MF_STRING, ID_MAPPE_ALS_EMAIL, L"Als E-Mail versenden");
    menu.AppendMenu(popup, L"&Popupmenü");
}

void BuildMappeneintragContextMenu(CMenu& menu)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_MAPPENEINTRAG_KOPIEREN, L"Kopieren");
    popup.AppendMenu(MF_STRING, ID_MAPPENEINTRAG_LOESCHEN, L"Löschen");
    popup.AppendMenu(MF_STRING, ID_MAPPENEINTRAG_EINFUEGEN, L"Einfügen");
    menu.AppendMenu(popup, L"&Popupmenü");
}
} // namespace

void EnsureFolderClassesRegistered()
{
    EnsureProjectClassesRegistered();
    EnsureClassesRegistered({RUNTIME_CLASS(COrdner), RUNTIME_CLASS(CMappe), RUNTIME_CLASS(CMappeneintrag)});
    RegisterMenuResource(OrdnerContextMenuId, BuildOrdnerContextMenu);
    RegisterMenuResource(MappeContextMenuId, BuildMappeContextMenu);
    RegisterMenuResource(MappeneintragContextMenuId, BuildMappeneintragContextMenu);
    // A binder on the clipboard is pasted into a folder before a folder is.
    SetBinderPasteProbe(
        [](COleDataObject* pDataObject, COrdner* pFolder, int& answer) {
            // The folder is the paste target and its parent goes along with it; the result says
            // whether the probe decided, and the decision itself is left in answer.
            return CanPasteMappe(pDataObject, FindTreeDocument(pFolder), pFolder, pFolder->GetParent(),
                                 answer);
        });
    SetArchiveBinderCopyIn(&CopyBinderInto);
    InstallArchiveFolderSync();
    InstallArchiveChildCommands();
}
