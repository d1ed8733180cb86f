#pragma once
// The rows of the folder list pane: archives and folders whose name chain matches the
// folder search add themselves here; the pane installs the receiver at start-up.
// Without one the rows go nowhere.

#include "platform/CString.h"

#include <functional>

class CTreeEntry;

using FolderListRowReceiver = std::function<void(CTreeEntry* pEntry, const CString& nameChain)>;

// An empty receiver removes it.
void SetFolderListRowReceiver(FolderListRowReceiver receiver);
void AddFolderListRow(CTreeEntry* pEntry, const CString& nameChain);
