/*
 * Keeps the registered creator and calls it for each new tree view; without one both returned
 * pointers are null.
 */
#include "shell/ProjectChildViews.h"

namespace
{
ProjectTreeViewCreator& Registered()
{
    static ProjectTreeViewCreator creator;
    return creator;
}
} // namespace

void RegisterProjectTreeView(ProjectTreeViewCreator creator)
{
    Registered() = std::move(creator);
}

ProjectTreeViewParts CreateProjectTreeView(wxWindow* pSplitter, CTreeDocument* pDocument)
{
    return Registered() ? Registered()(pSplitter, pDocument) : ProjectTreeViewParts{};
}
