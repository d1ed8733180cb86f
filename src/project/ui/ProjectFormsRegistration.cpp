/*
 * Registers both form classes under their class names, the keys by which CProjectTree::ShowFormFor
 * asks for a form.
 */
#include "project/ui/ProjectFormsRegistration.h"

#include "model/ui/TreeFormFactory.h"
#include "project/ui/Projekt_Dialog.h"
#include "project/ui/Verzeichnis_Dialog.h"

void RegisterProjectForms()
{
    RegisterTreeForm<CProjekt_Dialog>(L"CProjekt_Dialog");
    RegisterTreeForm<CVerzeichnis_Dialog>(L"CVerzeichnis_Dialog");
}
