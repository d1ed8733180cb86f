#pragma once
// The windows that the document commands reach, installed by the window side at
// start-up and by tests: the new-name dialog of a document made from a template, and
// the version list of the document form that shows a document.

#include "platform/CString.h"

#include <functional>

class CDokumentendatei;

// Shows the proposed name; on OK fills the entered name and answers 1, else 0.
using NewNameDialog = std::function<int(const CString& proposedName, CString& enteredName)>;
// An empty dialog takes it away again.
void SetNewNameDialog(NewNameDialog dialog);
// 0 while none is installed, as if cancelled.
int RunNewNameDialog(const CString& proposedName, CString& enteredName);

// Refills the version list of the open document form when that form shows the document.
using OpenFormVersionListRefresh = std::function<void(CDokumentendatei* pDocument)>;
void SetOpenFormVersionListRefresh(OpenFormVersionListRefresh refresh);
// Nothing while none is installed.
void RefreshOpenFormVersionList(CDokumentendatei* pDocument);
