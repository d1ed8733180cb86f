/*
 * Each lookup asks the shell afresh and keeps nothing, and answers null while there is no shell.
 * GetSelectedTreeEntry builds on the other two.
 */
#include "model/ActiveTreeLookups.h"

#include "model/ProjectTreeView.h"
#include "model/TreeDocument.h"
#include "model/TreeModelShell.h"

CTreeDocument* GetActiveTreeDocument()
{
    ITreeModelShell* shell = GetTreeModelShell();
    return shell != nullptr ? shell->GetActiveTreeDocument() : nullptr;
}

IProjectTreeView* GetActiveProjectTree()
{
    ITreeModelShell* shell = GetTreeModelShell();
    return shell != nullptr ? shell->GetActiveProjectTree() : nullptr;
}

CTreeEntry* GetSelectedTreeEntry()
{
    IProjectTreeView* view = GetActiveProjectTree();
    if (view == nullptr)
        return nullptr;
    if (CTreeEntry* current = view->GetCurrentEntry())
        return current;
    // The root stands in only when a view exists but has no current record, so a document without
    // a view gives null.
    CTreeDocument* document = GetActiveTreeDocument();
    return document != nullptr ? document->GetRootEntry() : nullptr;
}
