#pragma once
// The main window's commands on the marked tree entry that need no window: the delete
// command of each record kind, the moves of the selection within a folder, follow pages,
// parallel folders and the "only current folders" switch. Each does nothing without an
// entry of the kind it acts on.

#include "platform/CString.h"
#include "platform/WinTypes.h"

class CTreeEntry;

// The kind's own delete command; with bWithImageFile a document answers its
// "Löschen mit Bilddatei". 0 for any other kind and for none.
UINT GetDeleteCommandFor(CTreeEntry* pEntry, bool bWithImageFile);
// Runs that command on the entry; false when there is none.
bool RunDeleteCommand(CTreeEntry* pEntry, bool bWithImageFile);

// The views select the document after a marked document in its folder; false when it
// is the last one or the next element is no document.
bool SelectNextDocumentInFolder(CTreeEntry* pMarked);
// The marked documents beside a marked document become follow pages of the element
// before it, which is selected first; then the element after it (or the previous one
// when it was the last) is selected. False on the first element or for no document.
bool AttachMarkedAsFollowPagesOfPrevious(CTreeEntry* pMarked);
// The nearest folder above the entry makes a folder beside itself with the name, or a
// numbered one when the name is empty.
void CreateParallelFolder(CTreeEntry* pMarked, const CString& name);
// Flips the option; with a marked entry the views rebuild their trees around it.
void ToggleOnlyCurrentFolders(CTreeEntry* pMarked);
// Every record of the entry's whole project clears its mark flag.
void UnmarkAllInProject(CTreeEntry* pEntry);
// The documents below the entry record the result of their check.
void SetDocumentsChecked(CTreeEntry* pMarked, bool bOk);
