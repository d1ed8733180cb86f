/*
 * Connects the document commands to a modal wx text prompt through an installed function, which
 * answers 1 for a confirmed name and 0 for a cancelled one, leaving enteredName untouched then.
 */
#include "documents/ui/DocumentDialogs.h"

#include "documents/DocumentCommandSeams.h"

#include <wx/app.h>
#include <wx/textdlg.h>

namespace
{
int RunTextEntryNewNameDialog(const CString& proposedName, CString& enteredName)
{
    wxTextEntryDialog dialog(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, wxT("Name:"),
                             NewNameDialogCaption, proposedName.GetString());
    if (dialog.ShowModal() != wxID_OK)
        return 0;
    enteredName = CString(dialog.GetValue().wc_str());
    return 1;
}
} // namespace

void InstallDocumentDialogs()
{
    SetNewNameDialog(RunTextEntryNewNameDialog);
}
