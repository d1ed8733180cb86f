// The base answers to the project tree view's hooks: what a record does when it is
// selected, committed from its form or gets files dropped on it.

#include "foundation/system/paths/PathQueries.h"
#include "model/TreeEntry.h"
#include "model/UpWalkVisitors.h"

int g_bCommittingForm = 0;

void CTreeEntry::OnChildActivated(CTreeEntry* /*pChild*/) {}

void CTreeEntry::OnSelected() {}

void CTreeEntry::OnDeselected() {}

void CTreeEntry::OnFormTaken(CObject* /*pForm*/) {}

void CTreeEntry::OnAfterCommit() {}

int CTreeEntry::OnUnchangedCommit()
{
    // As when a modify scope finds its record unchanged.
    return IsEditable();
}

int CTreeEntry::OnDropFiles(const CStringArray& paths)
{
    int made = 0;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i)
    {
        // A dropped folder would be moved into the container's directory whole.
        if (GetPathKind(paths.GetAt(i)) != 1)
            continue;
        CttCreateNewDocumentFromFilename request;
        request.SetFilePath(paths.GetAt(i));
        AcceptToTop(&request);
        if (request.Created != nullptr)
            ++made;
    }
    return made;
}
