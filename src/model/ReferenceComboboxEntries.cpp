/*
 * Answers a chooser list from the cache of the root document, or sends a visitor through the
 * records from the root entry and stores what it gathered. The cache itself is made on the first
 * request and hung on the document as a named object, where later calls find it.
 */
#include "model/ReferenceComboboxEntries.h"

#include "foundation/text/numbers/NumberTexts.h"
#include "model/ReferenzComboboxCache.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/TreeStructureVisitors.h"

#include <memory>
#include <set>
#include <string>

namespace
{
IReferenzComboboxCache& CacheOf(CTreeDocument* pDocument)
{
    const int number = IReferenzComboboxCache::GetInterfaceNumber();
    if (auto* pCache = dynamic_cast<IReferenzComboboxCache*>(pDocument->GetNamedObject(number)))
        return *pCache;
    auto* pCache = new IReferenzComboboxCache(pDocument); // owned by the document
    pDocument->SetNamedObject(IntStr(number, 0), pCache);
    return *pCache;
}

// The set only tells whether a value was seen; the order comes from the source, so B, A, B appends
// B, A.
void AppendEachOnce(const CStringArray& values, CStringArray& list)
{
    std::set<std::wstring> seen;
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
    {
        if (seen.insert(values[i].str()).second)
            list.Add(values[i]);
    }
}
} // namespace

int CollectReferenceComboboxEntries(const CString& key, CTreeEntry* pEntry, CStringArray* pList)
{
    if (pEntry == nullptr || pList == nullptr)
        return 0;
    CTreeDocument* pDocument = pEntry->GetRootDocument();
    if (pDocument == nullptr)
        return 0;
    pList->RemoveAll();
    IReferenzComboboxCache& cache = CacheOf(pDocument);
    if (CReferenzComboboxContainer* pContainer = cache.Lookup(key))
    {
        AppendEachOnce(pContainer->m_Values, *pList);
        return 1;
    }
    CTreeEntry* pRoot = pDocument->GetRootEntry();
    // Nothing is cached on this way out, so a later call tries the collection again.
    if (pRoot == nullptr)
        return 0;
    CReferenzCombobox visitor;
    visitor.SetKey(key);
    visitor.SetValues(pList);
    pRoot->Accept(&visitor);
    auto container = std::make_unique<CReferenzComboboxContainer>();
    // The container gets its own copy, so later changes to the caller's list do not reach the
    // cache.
    container->m_Values.Append(*pList);
    cache.SetEntry(key, container.release()); // owned by the cache
    return 1;
}
