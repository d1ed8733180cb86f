/*
 * Makes the project classes known to the runtime class list and ties two menu ids to the functions
 * that build their menus. The functions themselves are registered, not finished menus, and each
 * fills the CMenu it is given.
 */
#include "project/ProjectClassRegistration.h"

#include "platform/Menu.h"
#include "platform/MenuResources.h"
#include "project/ORVA_Dokument.h"
#include "project/Projekt.h"
#include "project/Verzeichnis.h"

namespace
{
void BuildProjektContextMenu(CMenu& menu)
{
    CMenu popup;
    // The popup has to be created before entries are appended, since AppendMenu needs an existing
    // menu.
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_NEUES_ARCHIV, L"Neues Archiv");
    popup.AppendMenu(MF_STRING, ID_TEXTERKENNUNG_VORBEREITEN, L"Texterkennung vorbereiten");
    menu.AppendMenu(popup, L"&Popupmenü");
}

void BuildVerzeichnisContextMenu(CMenu& menu)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_VERZEICHNIS_KOPIEREN, L"Kopieren");
    popup.AppendMenu(MF_STRING, ID_VERZEICHNIS_LOESCHEN, L"Löschen");
    popup.AppendMenu(MF_STRING, ID_VERZEICHNIS_EINFUEGEN, L"Einfügen");
    popup.AppendMenu(MF_STRING, ID_VERZEICHNIS_NEUE_MAPPE, L"Neue Mappe");
    popup.AppendMenu(MF_STRING, ID_VERZEICHNIS_NEUER_ORDNER, L"Neuer Ordner");
    popup.AppendMenu(MF_STRING, ID_VERZEICHNIS_IM_EXPLORER, L"Ordner im Explorer öffnen");
    menu.AppendMenu(popup, L"&Popupmenü");
}
} // namespace

void EnsureProjectClassesRegistered()
{
    // An archive finds a class by its name when it recreates an object, so the list must hold it
    // before a project is read.
    EnsureClassesRegistered(
        {RUNTIME_CLASS(CORVA_Dokument), RUNTIME_CLASS(CProjekt), RUNTIME_CLASS(CVerzeichnis)});
    RegisterMenuResource(ProjektContextMenuId, BuildProjektContextMenu);
    RegisterMenuResource(VerzeichnisContextMenuId, BuildVerzeichnisContextMenu);
}
