/*
 * Rebuilds a parent's child records from XML in two steps per element: a record is first created
 * and filled on its own, then linked into the list. Both entry points share one loop and differ in
 * where the list comes from: one is given it, the other makes it when the first record is ready.
 * Records from an earlier read are deleted before the loop starts.
 */
#include "model/XmlChildReaders.h"

#include "model/ObjectFactory.h"
#include "model/TreeEntry.h"
#include "model/XmlText.h"

#include <memory>
#include <tinyxml.h>

namespace
{
CString TypeNameOf(const TiXmlElement* pElement, const CString& listName)
{
    // A missing attribute is null, which FromXmlText turns into the empty text, so missing and
    // empty both fall back to the list's name.
    const CString typeName = FromXmlText(pElement->Attribute("TypeOf"));
    return typeName.IsEmpty() ? listName : typeName;
}

// The new record for the element, read, bound and announced; null when the element
// names no record class.
CTreeEntry* CreateRecordFor(TiXmlElement* pElement, const CString& listName, CObject* pDocument,
                            CTreeEntry* pParent)
{
    std::unique_ptr<CObject> object(CreateTreeObjectByTypeName(TypeNameOf(pElement, listName)));
    // The class is tested before the release: an object of another class still belongs to the
    // unique_ptr and is deleted on return.
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CTreeEntry)))
        return nullptr;
    auto* pEntry = static_cast<CTreeEntry*>(object.release()); // the list takes it below
    // The parent is passed in here because Link sets it on the record only later.
    pEntry->LoadFromXML(pElement, pParent);
    pEntry->SetDocument(pDocument);
    pEntry->OnCreated();
    return pEntry;
}

void Link(CTreeEntry* pEntry, CObArray* pList, CTreeEntry* pParent)
{
    pEntry->SetParent(pParent);
    pList->Add(pEntry);
    pEntry->SetParentArray(pList);
    // Comes last, when the parent, the list entry and the pointer back to the list are all set.
    pEntry->OnAttached();
}

// Asks listForNewRecord for the list only after a record was created, so a skipped element never
// causes a list to be made.
template <typename CreateList>
void ReadChildren(TiXmlElement* pElement, const CString& listName, CObject* pDocument, CTreeEntry* pParent,
                  CreateList listForNewRecord)
{
    const std::string name = ToXmlText(listName);
    for (TiXmlElement* pChild = pElement->FirstChildElement(name); pChild != nullptr;
         pChild = pChild->NextSiblingElement(name))
    {
        CTreeEntry* pEntry = CreateRecordFor(pChild, listName, pDocument, pParent);
        if (pEntry != nullptr)
            Link(pEntry, listForNewRecord(), pParent);
    }
}
} // namespace

void ReadXmlChildEntries(TiXmlElement* pElement, const CString& listName, CObArray* pList, CObject* pDocument,
                         CTreeEntry* pParent)
{
    if (pElement == nullptr || pList == nullptr)
        return;
    CTreeEntry::DeleteChildEntries(pList);
    ReadChildren(pElement, listName, pDocument, pParent, [pList] { return pList; });
}

void ReadXmlChildEntryList(TiXmlElement* pElement, const CString& listName, CObArray*& pList,
                           CObject* pDocument, CTreeEntry* pParent)
{
    if (pElement == nullptr)
        return;
    if (pList != nullptr)
        CTreeEntry::DeleteChildEntries(pList);
    // The pointer is captured by reference, so the list made for the first record reaches the
    // caller and is used again for the next ones.
    ReadChildren(pElement, listName, pDocument, pParent, [&pList] {
        if (pList == nullptr)
            pList = new CObArray; // owned by the parent's member
        return pList;
    });
}

