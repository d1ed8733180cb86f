#include "export/ExportClassRegistration.h"

#include "export/Bedingung.h"
#include "export/Export_Feld.h"
#include "export/Export_Textaustausch.h"
#include "forms/FormLayoutClassRegistration.h"
#include "platform/Menu.h"
#include "platform/MenuResources.h"

namespace
{
constexpr UINT Export_FeldMenuId = 10107;
constexpr UINT BedingungMenuId = 10117;
constexpr UINT Export_TextaustauschMenuId = 10559;

void BuildExport_FeldMenu(CMenu& menu)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_DEFINITION_LOESCHEN, L"&Löschen");
    popup.AppendMenu(MF_STRING, ID_EXPORT_FELD_NEUE_BEDINGUNG, L"neue Bedingung");
    popup.AppendMenu(MF_STRING, ID_EXPORT_FELD_NEU_TEXTAUSTAUSCH, L"Neu: 'Export Textaustausch'");
    menu.AppendMenu(popup, L"&Popupmenü");
}

void BuildBedingungMenu(CMenu& menu)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_DEFINITION_KOPIEREN, L"&Kopieren");
    popup.AppendMenu(MF_STRING, ID_DEFINITION_LOESCHEN, L"&Löschen");
    menu.AppendMenu(popup, L"&Popupmenü");
}

void BuildExport_TextaustauschMenu(CMenu& menu)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_DEFINITION_KOPIEREN, L"&Kopieren");
    popup.AppendMenu(MF_STRING, ID_DEFINITION_LOESCHEN, L"&Löschen");
    popup.AppendMenu(MF_STRING, ID_DEFINITION_EINFUEGEN, L"&Einfügen");
    menu.AppendMenu(popup, L"&Popupmenü");
}
} // namespace

void EnsureExportClassesRegistered()
{
    EnsureFormLayoutClassesRegistered();
    EnsureClassesRegistered(
        {RUNTIME_CLASS(CExport_Feld), RUNTIME_CLASS(CBedingung), RUNTIME_CLASS(CExport_Textaustausch)});
    RegisterMenuResource(Export_FeldMenuId, BuildExport_FeldMenu);
    RegisterMenuResource(BedingungMenuId, BuildBedingungMenu);
    RegisterMenuResource(Export_TextaustauschMenuId, BuildExport_TextaustauschMenu);
}
