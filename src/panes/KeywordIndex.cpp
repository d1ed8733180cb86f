/*
 * Maps keywords to the documents that carry them and owns the map's entries. A rebuild empties the
 * map and lets a visitor fill it during a walk over the tree; the queries then read it without
 * walking again. Two subscriptions made in the constructor take documents out between rebuilds,
 * both by way of Drop.
 */
#include "panes/KeywordIndex.h"

#include "foundation/text/html/IdentifierTexts.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ObserverRegistries.h"
#include "model/TreeEntry.h"

namespace
{
// Walks up only through records that still live: the deleted record itself is alive
// while its notice runs, and its descendants go with it.
bool IsAtOrBelow(CTreeEntry* pEntry, CTreeEntry* pAncestor)
{
    for (CTreeEntry* p = pEntry; p != nullptr && IsValidPtr(static_cast<CObject*>(p)); p = p->GetParent())
    {
        if (p == pAncestor)
            return true;
    }
    return false;
}
} // namespace

CKeywordIndex::CKeywordIndex()
{
    // The callback holds this object's address, so the subscription must not outlive it; the same
    // address is the key for unsubscribing.
    SubscribeEntryDeleted(
        [this](CTreeEntry* pDeleted, CObject*)
        {
            Drop(
                [pDeleted](CTreeEntry* pDocument)
                {
                    // Pointer comparison and liveness test come first, so the walk to the parents
                    // starts only from a living document.
                    return pDocument == pDeleted || !IsValidPtr(static_cast<CObject*>(pDocument)) ||
                           IsAtOrBelow(pDocument, pDeleted);
                });
        },
        this);
    SubscribeDocumentClosed(
        [this](CTreeDocument* pClosed)
        {
            Drop(
                [pClosed](CTreeEntry* pDocument) {
                    // A dead record is dropped before GetRootDocument could be called on it.
                    return !IsValidPtr(static_cast<CObject*>(pDocument)) ||
                           pDocument->GetRootDocument() == pClosed;
                });
        },
        this);
}

CKeywordIndex::~CKeywordIndex()
{
    UnsubscribeEntryDeleted(this);
    UnsubscribeDocumentClosed(PtrKeyStr(static_cast<CObject*>(this)));
    RemoveAll();
}

void CKeywordIndex::RemoveAll()
{
    POSITION position = m_Map.GetStartPosition();
    while (position != nullptr)
    {
        CString keyword;
        CKeywort_Eintrag* pEntry = nullptr;
        m_Map.GetNextAssoc(position, keyword, pEntry);
        // The map holds plain pointers; freeing the entry leaves a dead one behind until RemoveAll
        // below clears the map.
        delete pEntry;
    }
    m_Map.RemoveAll();
}

void CKeywordIndex::Rebuild(CTreeEntry* pRoot)
{
    RemoveAll();
    if (pRoot == nullptr)
        return;
    CspUpdateIndex visitor;
    visitor.SetKeywordMap(&m_Map);
    pRoot->Accept(&visitor);
}

void CKeywordIndex::ForEachKeyword(const std::function<void(const CString& keyword, int count)>& visit) const
{
    POSITION position = m_Map.GetStartPosition();
    while (position != nullptr)
    {
        CString keyword;
        CKeywort_Eintrag* pEntry = nullptr;
        m_Map.GetNextAssoc(position, keyword, pEntry);
        // An entry whose documents were all dropped is still visited, with the count 0.
        visit(keyword, pEntry != nullptr ? static_cast<int>(pEntry->Documents.GetSize()) : 0);
    }
}

std::vector<CTreeEntry*> CKeywordIndex::DocumentsOf(const CString& keyword) const
{
    std::vector<CTreeEntry*> documents;
    CKeywort_Eintrag* pEntry = nullptr;
    if (!m_Map.Lookup(keyword, pEntry) || pEntry == nullptr)
        return documents;
    for (INT_PTR i = 0; i < pEntry->Documents.GetSize(); ++i)
    {
        CTreeEntry* pDocument = pEntry->Documents[i];
        if (IsValidPtr(static_cast<CObject*>(pDocument)))
            documents.push_back(pDocument);
    }
    return documents;
}

void CKeywordIndex::Drop(const std::function<bool(CTreeEntry* pDocument)>& gone)
{
    POSITION position = m_Map.GetStartPosition();
    while (position != nullptr)
    {
        CString keyword;
        CKeywort_Eintrag* pEntry = nullptr;
        m_Map.GetNextAssoc(position, keyword, pEntry);
        if (pEntry == nullptr)
            continue;
        // Backwards, because RemoveAt moves the later elements down: going forwards, removing
        // index 1 would put the old index 2 there and skip it.
        for (INT_PTR i = pEntry->Documents.GetSize() - 1; i >= 0; --i)
        {
            if (gone(pEntry->Documents[i]))
                pEntry->Documents.RemoveAt(i);
        }
    }
}

CString AppendKeyword(const CString& text, const CString& keyword)
{
    if (text.IsEmpty())
        return keyword;
    return text + L";" + keyword;
}
