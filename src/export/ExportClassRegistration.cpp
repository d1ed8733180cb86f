/*
 * Makes the export classes known and gives each of the four its context menu. The form layout
 * classes are registered first, then the export classes, then the menus, each under its own
 * resource id. The menu items carry the same command ids that the definitions' class tables and
 * command handlers use, so an item and its handling must change together.
 */
#include "export/ExportClassRegistration.h"

#include "export/Bedingung.h"
#include "export/Export.h"
#include "export/Export_Feld.h"
#include "export/Export_Textaustausch.h"
#include "forms/DefinitionPopupMenu.h"
#include "forms/FormLayoutClassRegistration.h"

namespace
{
constexpr UINT ExportMenuId = 10106;
constexpr UINT Export_FeldMenuId = 10107;
constexpr UINT BedingungMenuId = 10117;
constexpr UINT Export_TextaustauschMenuId = 10559;
} // namespace

void EnsureExportClassesRegistered()
{
    EnsureFormLayoutClassesRegistered();
    EnsureClassesRegistered({RUNTIME_CLASS(CExport), RUNTIME_CLASS(CExport_Feld), RUNTIME_CLASS(CBedingung),
                             RUNTIME_CLASS(CExport_Textaustausch)});
    // The export item ends in CExport::OnCommand and runs the export without the question asked on
    // a save. ID_EXPORT_FELDER_ANFORDERN is handled there as well but has no item in this menu.
    RegisterMenuResource(ExportMenuId,
                         DefinitionPopupMenu({{ID_DEFINITION_LOESCHEN, L"&Löschen"},
                                              {ID_DEFINITION_KOPIEREN, L"&Kopieren"},
                                              {ID_DEFINITION_EINFUEGEN, L"&Einfügen"},
                                              {0, nullptr},
                                              {ID_EXPORT_NEUES_EXPORTFELD, L"neues &Exportfeld"},
                                              {0, nullptr},
                                              {ID_EXPORT_EXPORTIEREN, L"&Exportieren"}}));
    RegisterMenuResource(
        Export_FeldMenuId,
        DefinitionPopupMenu({{ID_DEFINITION_LOESCHEN, L"&Löschen"},
                             {ID_EXPORT_FELD_NEUE_BEDINGUNG, L"neue Bedingung"},
                             {ID_EXPORT_FELD_NEU_TEXTAUSTAUSCH, L"Neu: 'Export Textaustausch'"}}));
    // Both items are in the command list of CBedingung's class table; the third id listed there,
    // 13002, has no item.
    RegisterMenuResource(BedingungMenuId, DefinitionPopupMenu({{ID_DEFINITION_KOPIEREN, L"&Kopieren"},
                                                               {ID_DEFINITION_LOESCHEN, L"&Löschen"}}));
    RegisterMenuResource(Export_TextaustauschMenuId,
                         DefinitionPopupMenu({{ID_DEFINITION_KOPIEREN, L"&Kopieren"},
                                              {ID_DEFINITION_LOESCHEN, L"&Löschen"},
                                              {ID_DEFINITION_EINFUEGEN, L"&Einfügen"}}));
}
