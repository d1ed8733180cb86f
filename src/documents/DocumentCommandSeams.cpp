/*
 * Keeps two replaceable functions in function-local statics, so that document commands can reach
 * windows without knowing them. The setters replace a function, and the calling side tests for an
 * empty one first.
 */
#include "documents/DocumentCommandSeams.h"

namespace
{
NewNameDialog& InstalledNewNameDialog()
{
    static NewNameDialog dialog;
    return dialog;
}

OpenFormVersionListRefresh& InstalledVersionListRefresh()
{
    static OpenFormVersionListRefresh refresh;
    return refresh;
}
} // namespace

void SetNewNameDialog(NewNameDialog dialog)
{
    InstalledNewNameDialog() = std::move(dialog);
}

int RunNewNameDialog(const CString& proposedName, CString& enteredName)
{
    // Held by reference, so the dialog must not be replaced while it runs.
    const NewNameDialog& dialog = InstalledNewNameDialog();
    return dialog ? dialog(proposedName, enteredName) : 0;
}

void SetOpenFormVersionListRefresh(OpenFormVersionListRefresh refresh)
{
    InstalledVersionListRefresh() = std::move(refresh);
}

void RefreshOpenFormVersionList(CDokumentendatei* pDocument)
{
    if (const OpenFormVersionListRefresh& refresh = InstalledVersionListRefresh())
        refresh(pDocument);
}
