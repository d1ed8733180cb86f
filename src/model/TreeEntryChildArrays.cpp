// The archive operations of child arrays, in the four pairs that record classes use
// together. Each does nothing with withChildren 0 (a clone archive) and answers 1.

#include "model/TreeEntry.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/PropertySort.h"
#include "model/TreeDocument.h"
#include "platform/Archive.h"

#include <memory>

namespace
{
// Records that were deleted behind the array's back must not be written.
void DropInvalidPointers(CObArray& array)
{
    for (INT_PTR i = array.GetUpperBound(); i >= 0; --i)
    {
        if (!IsValidPtr(array.GetAt(i)))
            array.RemoveAt(i);
    }
}

void Reparent(CTreeEntry* pChild, CObArray* pArray, CTreeEntry* pParent)
{
    pChild->SetParentArray(pArray);
    pChild->SetParent(pParent);
    // Only the link: the whole tree is bound to its document once it is read.
    pChild->SetDocumentOnly(pParent->GetDocumentLink());
}

// A child array is an owning slot: it takes only an array made new for it, and the
// array takes only records made new for it (TakeElements), so no object gets two owners.
// An array read and emptied into another goes at once, and the archive refuses a later
// back-reference to it instead of handing it out freed.
std::unique_ptr<CObArray> ReadObArray(CArchive& ar)
{
    return std::unique_ptr<CObArray>(static_cast<CObArray*>(ar.ReadOwnedObject(RUNTIME_CLASS(CObArray))));
}

bool IsRecord(const CObject* pOb)
{
    return pOb != nullptr && pOb->IsKindOf(RUNTIME_CLASS(CTreeEntry));
}

// Moves the records of the array read to the end of the target, re-parented there;
// every other element is left behind.
void MoveRecordsInto(CObArray& read, CObArray& target, CTreeEntry* pParent)
{
    for (INT_PTR i = 0; i < read.GetSize(); ++i)
    {
        if (CTreeEntry* child = DYNAMIC_DOWNCAST(CTreeEntry, read.GetAt(i)))
        {
            Reparent(child, &target, pParent);
            target.Add(child);
        }
    }
    read.RemoveAll();
}

// Reads the records of an array into the end of the target, re-parented there; every
// other element is left behind. The array read is not kept.
void ReadRecordsInto(CArchive& ar, CObArray& target, CTreeEntry* pParent)
{
    const INT_PTR first = target.GetSize();
    std::unique_ptr<CObArray> read(ar.ReadOwnedElements(target, IsRecord));
    if (read == nullptr)
    {
        for (INT_PTR i = first; i < target.GetSize(); ++i)
            Reparent(static_cast<CTreeEntry*>(target.GetAt(i)), &target, pParent);
        return;
    }
    // An array of a class of its own, made as it was stored.
    ar.TakeElements(*read, IsRecord);
    MoveRecordsInto(*read, target, pParent);
    ar.DeleteEmptied(read.release());
}

// Keeps the records of the array, re-parented to it, and removes every other element
// (the archive deletes those made for the array when it is done).
void KeepRecords(CObArray& array, CTreeEntry* pParent)
{
    for (INT_PTR i = array.GetUpperBound(); i >= 0; --i)
    {
        if (CTreeEntry* child = DYNAMIC_DOWNCAST(CTreeEntry, array.GetAt(i)))
            Reparent(child, &array, pParent);
        else
            array.RemoveAt(i);
    }
}
} // namespace

void CTreeEntry::DropReadRecord(CArchive& ar, CObject* pElement)
{
    if (auto* pEntry = DYNAMIC_DOWNCAST(CTreeEntry, pElement))
    {
        pEntry->SetParent(nullptr);
        pEntry->SetParentArray(nullptr);
        pEntry->SetDocument(nullptr);
    }
    ar.DeleteWhenDone(pElement);
}

int CTreeEntry::WriteChildArray(CArchive& ar, CObArray*& pArray, int withChildren)
{
    if (!withChildren)
        return 1;
    if (pArray == nullptr)
        pArray = new CObArray; // owned by the record's member
    DropInvalidPointers(*pArray);
    ar.WriteObject(pArray);
    return 1;
}

int CTreeEntry::ReadChildArray(CArchive& ar, CObArray*& pArray, int withChildren)
{
    if (!withChildren)
        return 1;
    // An array the record already holds keeps its children; the records read join them.
    if (pArray != nullptr)
    {
        ReadRecordsInto(ar, *pArray, this);
        return 1;
    }
    std::unique_ptr<CObArray> read = ReadObArray(ar);
    if (read == nullptr)
        return 1;
    ar.TakeElements(*read, IsRecord);
    KeepRecords(*read, this);
    pArray = read.release(); // owned by the record's member
    return 1;
}

int CTreeEntry::WriteChildArrayOf(CArchive& ar, CObArray* pArray, int withChildren)
{
    if (!withChildren)
        return 1;
    if (pArray != nullptr)
        DropInvalidPointers(*pArray);
    ar.WriteObject(pArray);
    return 1;
}

int CTreeEntry::ReadChildrenInto(CArchive& ar, CObArray* pArray, int withChildren)
{
    if (!withChildren)
        return 1;
    if (pArray != nullptr)
    {
        ReadRecordsInto(ar, *pArray, this);
        return 1;
    }
    std::unique_ptr<CObArray> read = ReadObArray(ar);
    if (read == nullptr)
        return 1;
    ar.TakeElements(*read, IsRecord);
    // Nobody can take the records read.
    for (INT_PTR i = 0; i < read->GetSize(); ++i)
        ar.DeleteWhenDone(DYNAMIC_DOWNCAST(CTreeEntry, read->GetAt(i)));
    read->RemoveAll();
    ar.DeleteWhenDone(read.release());
    return 1;
}

int CTreeEntry::WritePropertySortAsArray(CArchive& ar, CPropertySort*& pSort, int withChildren)
{
    if (!withChildren)
        return 1;
    if (pSort == nullptr)
        pSort = new CPropertySort; // owned by the record's member
    DropInvalidPointers(*pSort);
    CObArray& copy = pSort->ArchiveCopy();
    copy.Copy(*pSort);
    ar.WriteObject(&copy);
    copy.RemoveAll();
    return 1;
}

int CTreeEntry::ReadChildArrayAsSort(CArchive& ar, CPropertySort*& pSort, int withChildren)
{
    if (!withChildren)
        return 1;
    if (pSort == nullptr)
        pSort = new CPropertySort; // owned by the record's member
    ReadRecordsInto(ar, *pSort, this);
    return 1;
}

int CTreeEntry::WritePropertySort(CArchive& ar, CPropertySort*& pSort, int withChildren)
{
    if (!withChildren)
        return 1;
    if (pSort == nullptr)
        pSort = new CPropertySort; // owned by the record's member
    DropInvalidPointers(*pSort);
    ar.WriteObject(pSort);
    return 1;
}

int CTreeEntry::ReadPropertySort(CArchive& ar, CPropertySort*& pSort, int withChildren)
{
    if (!withChildren)
        return 1;
    std::unique_ptr<CPropertySort> read(
        static_cast<CPropertySort*>(ar.ReadOwnedObject(RUNTIME_CLASS(CPropertySort))));
    if (read == nullptr)
        return 1;
    ar.TakeElements(*read, IsRecord);
    if (pSort != nullptr)
    {
        MoveRecordsInto(*read, *pSort, this);
        ar.DeleteEmptied(read.release());
        return 1;
    }
    KeepRecords(*read, this);
    pSort = read.release(); // owned by the record's member
    return 1;
}
