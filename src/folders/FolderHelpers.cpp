/*
 * Fills file-name maps, searches folder lists, walks from an entry towards the top, and prepares
 * new binders and folders for insertion. New entries are made in two steps: a prepare function
 * fills the caller's optional scope, the caller adjusts the entry or the scope, and Commit inserts
 * it. CopyBinderInto runs that whole sequence itself. The upward walks stop as soon as their
 * callback answers false.
 */
#include "folders/FolderHelpers.h"

#include "folders/Ordner.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/DocumentVisitors.h"
#include "model/ObjectFactory.h"
#include "model/TreeDocument.h"
#include "model/TreeWalkVisitors.h"
#include "model/ViewHints.h"
#include "project/Verzeichnis.h"

namespace
{
// The class is looked up by its name at run time, which spares this file the header of CMappe;
// while the class is not registered, nothing counts as a binder.
bool IsBinder(CObject* pObject)
{
    const CRuntimeClass* pBinderClass = CRuntimeClass::FromName("CMappe");
    return pObject != nullptr && pBinderClass != nullptr && pObject->IsKindOf(pBinderClass);
}
} // namespace

void BuildDocumentFileMap(CObArray* pDocuments, CMapStringToOb& map, CObArray* pDuplicates)
{
    // Cleared before the null check, so that a missing list leaves an empty map rather than the
    // previous folder's names.
    map.RemoveAll();
    if (pDocuments == nullptr)
        return;
    // Room for the folder's documents; a fixed thousand slots would be cleared for every
    // folder a reconciliation passes.
    map.InitHashTable(static_cast<UINT>(pDocuments->GetSize()));
    CspSetupDokumentendateiCache visitor;
    visitor.FileMap = &map;
    for (INT_PTR i = 0; i < pDocuments->GetSize(); ++i)
        if (IsValidPtr(pDocuments->GetAt(i)))
            static_cast<CTreeEntry*>(pDocuments->GetAt(i))->Accept(&visitor);
    // Collected only after the loop, once the visitor has met every document.
    if (pDuplicates != nullptr)
        visitor.ForEachDuplicate([&](CTreeEntry* pEntry) { pDuplicates->Add(pEntry); });
}

COrdner* FindOrdnerByDirectoryName(CObArray* pList, const CString& name)
{
    if (pList == nullptr)
        return nullptr;
    for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    {
        auto* pFolder = DYNAMIC_DOWNCAST(COrdner, pList->GetAt(i));
        // Entries that are not folders fail the cast and are passed over, so a mixed list does no
        // harm.
        if (pFolder != nullptr && pFolder->GetPfad().CompareNoCase(name) == 0)
            return pFolder;
    }
    return nullptr;
}

void ForEachParentTreeDocument(CTreeEntry* pRecord, const std::function<bool(CTreeDocument*)>& function)
{
    if (pRecord == nullptr)
        return;
    COToTop walk(
        [&](CTreeEntry* pEntry)
        {
            // An entry without a document link does not end the walk; only the function's false
            // does.
            CTreeDocument* pDocument = pEntry->GetDocumentLink();
            return pDocument == nullptr || function(pDocument);
        });
    pRecord->AcceptToTop(&walk);
}

COrdner* ForEachParentOrdner(CTreeEntry* pEntry)
{
    if (pEntry == nullptr)
        return nullptr;
    COrdner* pFound = nullptr;
    COToTop walk(
        [&](CTreeEntry* pVisited)
        {
            // Assigned at every step, so it holds the folder when the walk stops there and null
            // when the top is passed without one.
            pFound = DYNAMIC_DOWNCAST(COrdner, pVisited);
            return pFound == nullptr;
        });
    pEntry->AcceptToTop(&walk);
    return pFound;
}

CVerzeichnis* FindParentVerzeichnis(CTreeEntry* pRecord)
{
    for (CTreeEntry* pEntry = pRecord; pEntry != nullptr; pEntry = pEntry->GetParent())
        if (auto* pArchive = DYNAMIC_DOWNCAST(CVerzeichnis, pEntry))
            return pArchive;
    return nullptr;
}

BOOL PrepareNewMappe(std::optional<CFactoryInsertScope>& scope, CTreeEntry* pParent, CObArray** ppList)
{
    std::unique_ptr<CObject> pObject(CreateTreeObjectByTypeName(L"Mappe"));
    auto* pBinder = DYNAMIC_DOWNCAST(CTreeEntry, pObject.get());
    if (pBinder == nullptr)
        return FALSE;
    // Released only after the cast has succeeded: until then the first pointer deletes an object
    // of the wrong type, and afterwards two owners would delete the same binder.
    pObject.release(); // the scope's from here on
    scope.emplace(std::unique_ptr<CTreeEntry>(pBinder), pParent, ppList);
    scope->SetAppend(1);
    scope->SetNotifyViews(1);
    scope->SetMark(0);
    return TRUE;
}

CTreeEntry* CopyBinderInto(CTreeEntry* pParent, CObArray** ppList, CObject* pSource)
{
    if (!IsBinder(pSource))
        return nullptr;
    std::optional<CFactoryInsertScope> scope;
    if (!PrepareNewMappe(scope, pParent, ppList))
        return nullptr;
    CTreeEntry* pCopy = scope->GetNewEntry();
    // The content is copied before Commit, so the binder is already filled when the views are
    // notified of it.
    pCopy->CopyContentFrom(static_cast<CTreeEntry*>(pSource));
    scope->Commit();
    return pCopy;
}

void PrepareNewOrdner(std::optional<CTreeInsertScope<COrdner>>& scope, CTreeEntry* pParent, CObArray** ppList)
{
    PrepareNewChildEntry<COrdner>(scope, pParent, ppList);
}

void ShowNewFolderInViews(COrdner* pFolder)
{
    CTreeDocument* pRoot = pFolder != nullptr ? pFolder->GetRootDocument() : nullptr;
    if (pRoot == nullptr)
        return;
    CTreeMark hint(1, 1, pFolder, nullptr);
    pRoot->UpdateAllViews(nullptr, kHintEntryMarked, &hint);
}

CString TypedDirectoryName(CString typed)
{
    typed.Trim();
    return typed;
}
