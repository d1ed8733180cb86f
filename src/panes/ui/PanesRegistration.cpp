/*
 * Supplies other modules with dialogs, a menu and the templates pane by handing them functions.
 * The four prompts share one path: fill a local parameter object from the arguments, run its
 * dialog, and copy the values back only when the result is 1. After any other result the caller's
 * strings are unchanged.
 */
#include "panes/ui/PanesRegistration.h"

#include "documents/DocumentCommandSeams.h"
#include "folders/FolderNamePrompt.h"
#include "folders/MappeMail.h"
#include "panes/ParameterClassRegistration.h"
#include "panes/ui/EMailDialog_Dialog.h"
#include "panes/ui/Eingabe_Dateiname_Dialog.h"
#include "panes/ui/Eingabe_Ordnername_Dialog.h"
#include "panes/ui/NeuerName_Dialog.h"
#include "panes/ui/PopupMenuResource.h"
#include "panes/ui/Vorlagen.h"
#include "platform/MenuResources.h"
#include "project/NewDocumentFiles.h"
#include "shell/ShellPaneRegistry.h"

namespace
{
bool AskFileName(CString& name)
{
    CEingabe_Dateiname parameter;
    parameter.SetDateiname(name);
    // The parameter's type picks the overload of RunDialog, and with it the dialog.
    if (RunDialog(&parameter) != 1)
        return false;
    name = parameter.GetDateiname();
    return true;
}

// Both strings are proposals on the way in and results on the way out; they change together or not
// at all.
BOOL AskFolderName(CString& bezeichner, CString& pfad)
{
    CEingabe_Ordnername parameter;
    parameter.SetBezeichner(bezeichner);
    parameter.SetPfad(pfad);
    if (RunDialog(&parameter) != 1)
        return FALSE;
    bezeichner = parameter.GetBezeichner();
    pfad = parameter.GetPfad();
    return TRUE;
}

// Proposal and result are separate here: with "A" proposed and "B" confirmed, enteredName becomes
// "B" and proposedName stays "A". After a cancel enteredName keeps what it held, so the caller
// must check for 1.
int AskNewName(const CString& proposedName, CString& enteredName)
{
    CNeuerName parameter;
    parameter.SetName(proposedName);
    if (RunDialog(&parameter) != 1)
        return 0;
    enteredName = parameter.GetName();
    return 1;
}

BOOL AskMail(CString& an, CString& betreff, CString& text)
{
    CEMailDialog parameter;
    parameter.SetAn(an);
    parameter.SetBetreff(betreff);
    parameter.SetText(text);
    if (RunDialog(&parameter) != 1)
        return FALSE;
    an = parameter.GetAn();
    betreff = parameter.GetBetreff();
    text = parameter.GetText();
    return TRUE;
}

void BuildTemplatesContextMenu(CMenu& menu)
{
    AppendPopupMenu(menu, L"&Vorlagen",
                    {{CVorlagen::MenuTakeOverId, L"Dokument übernehmen"},
                     {CVorlagen::MenuEditId, L"Vorlage bearbeiten"},
                     {CVorlagen::MenuOpenFolderId, L"Vorlagenordner öffnen"},
                     {CVorlagen::MenuRefreshId, L"Aktualisieren"}});
}
} // namespace

void RegisterPanes()
{
    // Comes first, so the parameter classes are registered before a prompt that uses such an
    // object can be called.
    EnsureParameterClassesRegistered();
    SetFileNamePrompt(AskFileName);
    SetFolderNamePrompt(AskFolderName);
    SetNewNameDialog(AskNewName);
    SetEMailComposer(AskMail);
    RegisterMenuResource(CVorlagen::ContextMenuId, BuildTemplatesContextMenu);
    // The lambda captures nothing; it receives the pane and records its address as the shell's
    // Templates entry.
    RegisterShellPaneOf<CVorlagen>(CVorlagen::paneId, [](CVorlagen& pane, ShellPaneEntries& entries)
                                   { entries.Templates = &pane; });
}
