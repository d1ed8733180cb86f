/*
 * Makes the text import known to the rest of the program: its classes, its context menus and its
 * reaction to an opened project. The single function first sees to the tree model's classes, then
 * enters the import's own, and then registers one menu for each kind that has one. The menu
 * numbers are taken from the kinds' constants, so a number changed there is registered here
 * without further edits.
 */
#include "import/ImportClassRegistration.h"

#include "forms/DefinitionPopupMenu.h"
#include "import/ImportKinds.h"
#include "import/ImportOnOpen.h"
#include "import/Import_Feld.h"
#include "import/Import_aus_Textdatei.h"
#include "import/Importfelderganzung.h"
#include "import/Nummernkreis.h"
#include "import/Suchtext.h"
#include "import/Vorzeichen.h"
#include "import/Zusatzspalte.h"
#include "model/ModelClassRegistration.h"
#include "project/ProjectOpenedNotice.h"

void EnsureImportClassesRegistered()
{
    // The records' notes are archived objects of the tree model.
    EnsureModelClassesRegistered();
    // CImportfelderganzung is entered as a class but gets no menu below, since its constants carry
    // the menu number 0.
    EnsureClassesRegistered({RUNTIME_CLASS(CImport_aus_Textdatei), RUNTIME_CLASS(CImport_Feld),
                             RUNTIME_CLASS(CZusatzspalte), RUNTIME_CLASS(CImportfelderganzung),
                             RUNTIME_CLASS(CNummernkreis), RUNTIME_CLASS(CSuchtext),
                             RUNTIME_CLASS(CVorzeichen)});
    RegisterMenuResource(Import_aus_TextdateiKind().pConstants->contextMenu,
                         DefinitionPopupMenu({{ID_DEFINITION_LOESCHEN, L"&Löschen"},
                                              {ID_DEFINITION_KOPIEREN, L"&Kopieren"},
                                              {ID_DEFINITION_EINFUEGEN, L"&Einfügen"},
                                              {0, nullptr},
                                              {ID_IMPORT_NEUES_IMPORTFELD, L"neues &Importfeld"},
                                              {0, nullptr},
                                              {ID_IMPORT_IMPORTIEREN, L"&Importieren"}}));
    // Unlike the other menus, this one has no copy or paste command. Its four "Neu" items name the
    // same kinds that the loop below covers.
    RegisterMenuResource(Import_FeldKind().pConstants->contextMenu,
                         DefinitionPopupMenu({{ID_DEFINITION_LOESCHEN, L"&Löschen"},
                                              {ID_IMPORT_FELD_NEU_NUMMERNKREIS, L"Neu: 'Nummernkreis'"},
                                              {ID_IMPORT_FELD_NEU_SUCHTEXT, L"Neu: 'Suchtext'"},
                                              {ID_IMPORT_FELD_NEU_VORZEICHEN, L"Neu: 'Vorzeichen'"},
                                              {ID_IMPORT_FELD_NEU_ZUSATZSPALTE, L"Neu: 'Zusatzspalte'"}}));
    // The four kinds share the same commands, but each menu is registered under its own number.
    // The braced list lives as long as the loop, so the reference to each kind stays valid.
    for (const DefinitionKind& kind :
         {ZusatzspalteKind(), NummernkreisKind(), SuchtextKind(), VorzeichenKind()})
        RegisterMenuResource(kind.pConstants->contextMenu,
                             DefinitionPopupMenu({{ID_DEFINITION_KOPIEREN, L"&Kopieren"},
                                                  {ID_DEFINITION_LOESCHEN, L"&Löschen"},
                                                  {ID_DEFINITION_EINFUEGEN, L"&Einfügen"}}));
    SetProjectOpenedHandler(&QueueImportOnOpen);
}
