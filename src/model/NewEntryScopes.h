#pragma once
// The insert scope for a new child record of class T in one of the parent's lists:
// bound to the parent's document, which is marked modified, not appended, not marked
// in the views, views notified, index 0. Folders and documents name their own forms
// (PrepareNewOrdner, PrepareNewDokumentendatei) after this one.

#include "model/TreeInsertScope.h"

#include <optional>

template <class T>
void PrepareNewChildEntry(std::optional<CTreeInsertScope<T>>& scope, CTreeEntry* pParent, CObArray** ppList)
{
    scope.emplace(pParent, ppList);
    scope->SetAppend(0);
    scope->SetMark(0);
    scope->SetNotifyViews(1);
    scope->SetIndex(0);
}
