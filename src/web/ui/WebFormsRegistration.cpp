/*
 * Registers the five web record forms with the tree form factory under their class names, then
 * installs the password editors; the name "CWebUsers_Dialog" is the one in CWebUsers' FormClass.
 */
#include "web/ui/WebFormsRegistration.h"

#include "model/ui/TreeFormFactory.h"
#include "web/ui/PasswordDialogs.h"
#include "web/ui/WebNameForm.h"
#include "web/ui/WebSession_Dialog.h"
#include "web/ui/WebUser_Dialog.h"

void RegisterWebForms()
{
    RegisterTreeForm<CSessionServer_Dialog>(L"CSessionServer_Dialog");
    RegisterTreeForm<CWebUsers_Dialog>(L"CWebUsers_Dialog");
    RegisterTreeForm<CWebUser_Dialog>(L"CWebUser_Dialog");
    RegisterTreeForm<CWebSessions_Dialog>(L"CWebSessions_Dialog");
    RegisterTreeForm<CWebSession_Dialog>(L"CWebSession_Dialog");
    InstallPasswordDialogs();
}
