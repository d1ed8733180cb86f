#pragma once
// The two document commands the viewer's menu button runs but the documents own: a new
// version of the shown document, and the dialog that asks for the name of a new document
// made from it. The documents install both; until then the first does nothing and the
// second answers as if the user had cancelled.

#include "platform/CString.h"

#include <functional>

class CObject;

// Makes a new version of the document record.
using NewVersionCommand = std::function<void(CObject* pDocument)>;
// Shows the name dialog with the proposed name; true on OK with the entered name.
using NewNameDialog = std::function<bool(const CString& proposedName, CString& newName)>;

void CreateNewVersionOfDocument(CObject* pDocument);
bool AskNewDocumentName(const CString& proposedName, CString& newName);

// An empty function puts the default back.
void SetNewVersionCommand(NewVersionCommand command);
void SetNewNameDialog(NewNameDialog dialog);
