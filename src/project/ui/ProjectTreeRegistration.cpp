/*
 * Registers the project tree class and a factory that creates the view inside a splitter, or
 * returns empty parts when that fails.
 */
#include "project/ui/ProjectTreeRegistration.h"

#include "model/TreeDocument.h"
#include "project/ui/ProjectTree.h"
#include "shell/ProjectChildViews.h"
#include "ui/dialogs/MySplitterWnd.h"

void RegisterProjectTreeViewClass()
{
    EnsureClassesRegistered({RUNTIME_CLASS(CProjectTree)});
    RegisterProjectTreeView(
        [](wxWindow* pSplitter, CTreeDocument* pDocument) -> ProjectTreeViewParts
        {
            auto* pOwner = dynamic_cast<CMySplitterWnd*>(pSplitter);
            CObject* pObject = RUNTIME_CLASS(CProjectTree)->CreateObject();
            auto* pTree = dynamic_cast<CProjectTree*>(pObject);
            if (pOwner == nullptr || pTree == nullptr || !pTree->Create(pOwner, pDocument))
            {
                // Deletes pObject rather than pTree, which is null when the cast failed.
                delete pObject;
                return {};
            }
            return {pTree, pTree}; // a child of the splitter
        });
}
