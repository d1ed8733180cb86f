/*
 * Connects the folder forms and the options dialog to code that does not know them: forms are
 * registered under their class names, and the index-tab command receives a callback.
 */
#include "folders/ui/FolderFormsRegistration.h"

#include "folders/IndexTabs.h"
#include "folders/Register_Optionen.h"
#include "folders/ui/Mappe_Dialog.h"
#include "folders/ui/Mappeneintrag_Dialog.h"
#include "folders/ui/Ordner_Dialog.h"
#include "model/ui/TreeFormFactory.h"

void RegisterFolderForms()
{
    RegisterTreeForm<CMappe_Dialog>(L"CMappe_Dialog");
    RegisterTreeForm<CMappeneintrag_Dialog>(L"CMappeneintrag_Dialog");
    RegisterTreeForm<COrdner_Dialog>(L"COrdner_Dialog");
    SetIndexTabOptionsDialog(
        [](CIndexTabOptions& options)
        {
            CRegister_Optionen parameters;
            parameters.SetFrom(options);
            if (!parameters.ShowDialog())
                return false;
            // The options are overwritten only after the dialog is confirmed, so cancelling leaves
            // the caller's values alone.
            options = parameters.ToIndexTabOptions();
            return true;
        });
}
