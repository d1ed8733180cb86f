#pragma once
// The step from the shown document to the next or previous document item of the project
// tree, as the image display asks for it when the page is scrolled past its end or start.
// Items are walked in the order the tree shows them; a document's own item is opened on the
// way, so that its follow pages come next.

#include <functional>

class CTreeEntry;
class IProjectTreeView;

// direction +1 or -1. Hands the document found to select and answers 1; 0 without a view,
// without a start record or its item, or when no document item follows.
int StepDocument(IProjectTreeView* pView, CTreeEntry* pStart, int direction,
                 const std::function<void(CTreeEntry* pDocument)>& select);
