/*
 * Enters the document form in the tree form factory under its class name and installs a refresh
 * callback that does nothing unless that document's form is open.
 */
#include "documents/ui/DocumentFormRegistration.h"

#include "documents/DocumentCommandSeams.h"
#include "documents/ui/Dokumentendatei_Dialog.h"
#include "model/ui/TreeFormFactory.h"

void RegisterDocumentForm()
{
    RegisterTreeForm<CDokumentendatei_Dialog>(L"CDokumentendatei_Dialog");
    SetOpenFormVersionListRefresh(
        [](CDokumentendatei* pDocument)
        {
            if (CDokumentendatei_Dialog* pForm = FindOpenDokumentendateiForm(pDocument))
                pForm->FillVersionList();
        });
}
