#pragma once
// The two columns of a project window: the project tree view, made by the class the
// tree subsystem registers under "CProjectTree", and the project form, made through the
// form factory. This side only hands the windows through.

#include <functional>

class CTreeDocument;
class IProjectTreeView;
class wxWindow;

struct ProjectTreeViewParts
{
    wxWindow* pWindow = nullptr;
    IProjectTreeView* pView = nullptr;
};

// Makes the tree view of the document as a child of the splitter (its parent window).
using ProjectTreeViewCreator = std::function<ProjectTreeViewParts(wxWindow* pSplitter, CTreeDocument* pDocument)>;

void RegisterProjectTreeView(ProjectTreeViewCreator creator);
// Null window without a registration.
ProjectTreeViewParts CreateProjectTreeView(wxWindow* pSplitter, CTreeDocument* pDocument);
