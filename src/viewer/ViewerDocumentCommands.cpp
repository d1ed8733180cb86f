#include "viewer/ViewerDocumentCommands.h"

namespace
{
NewVersionCommand& VersionCommand()
{
    static NewVersionCommand command;
    return command;
}

NewNameDialog& NameDialog()
{
    static NewNameDialog dialog;
    return dialog;
}
} // namespace

void CreateNewVersionOfDocument(CObject* pDocument)
{
    if (VersionCommand())
        VersionCommand()(pDocument);
}

bool AskNewDocumentName(const CString& proposedName, CString& newName)
{
    return NameDialog() ? NameDialog()(proposedName, newName) : false;
}

void SetNewVersionCommand(NewVersionCommand command)
{
    VersionCommand() = std::move(command);
}

void SetNewNameDialog(NewNameDialog dialog)
{
    NameDialog() = std::move(dialog);
}
