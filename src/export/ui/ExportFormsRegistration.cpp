/*
 * Registers the four export dialogs as tree forms, each under a string that repeats its class
 * name. Renaming a class does not change its string.
 */
#include "export/ui/ExportFormsRegistration.h"

#include "export/ui/Bedingung_Dialog.h"
#include "export/ui/Export_Dialog.h"
#include "export/ui/Export_Feld_Dialog.h"
#include "export/ui/Export_Textaustausch_Dialog.h"
#include "model/ui/TreeFormFactory.h"

void RegisterExportForms()
{
    RegisterTreeForm<CExport_Dialog>(L"CExport_Dialog");
    RegisterTreeForm<CExport_Feld_Dialog>(L"CExport_Feld_Dialog");
    RegisterTreeForm<CBedingung_Dialog>(L"CBedingung_Dialog");
    RegisterTreeForm<CExport_Textaustausch_Dialog>(L"CExport_Textaustausch_Dialog");
}
