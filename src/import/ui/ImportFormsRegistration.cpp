/*
 * Enters the six import forms in the form factory by name; a form can be found by its name only
 * after this function has run.
 */
#include "import/ui/ImportFormsRegistration.h"

#include "import/ui/Import_Feld_Dialog.h"
#include "import/ui/Import_aus_Textdatei_Dialog.h"
#include "import/ui/Nummernkreis_Dialog.h"
#include "import/ui/Suchtext_Dialog.h"
#include "import/ui/Vorzeichen_Dialog.h"
#include "import/ui/Zusatzspalte_Dialog.h"
#include "model/ui/TreeFormFactory.h"

void RegisterImportForms()
{
    // The names are plain strings, so renaming a form class does not change them.
    RegisterTreeForm<CImport_aus_Textdatei_Dialog>(L"CImport_aus_Textdatei_Dialog");
    RegisterTreeForm<CImport_Feld_Dialog>(L"CImport_Feld_Dialog");
    RegisterTreeForm<CZusatzspalte_Dialog>(L"CZusatzspalte_Dialog");
    RegisterTreeForm<CNummernkreis_Dialog>(L"CNummernkreis_Dialog");
    RegisterTreeForm<CSuchtext_Dialog>(L"CSuchtext_Dialog");
    RegisterTreeForm<CVorzeichen_Dialog>(L"CVorzeichen_Dialog");
}
