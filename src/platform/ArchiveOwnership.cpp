// The archive's hold on what a load makes: which object owns which, and the objects
// it deletes itself when it is done.

#include "platform/Archive.h"

#include "platform/Arrays.h"

CObject* CArchive::ReadOwnedObject(const CRuntimeClass* pClass)
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClass(pClass, &nSchema, &obTag);
    if (pClassRef == nullptr)
    {
        if (obTag != 0)
            Throw(CArchiveException::badIndex); // a back-reference: the object has its owner
        return nullptr;
    }
    return m_loadArray[TakeNewEntry(pClassRef, nSchema)].pObject;
}

DWORD CArchive::TakeNewEntry(CRuntimeClass* pClassRef, UINT nSchema)
{
    const DWORD index = ReadNewEntry(pClassRef, nSchema);
    m_loadArray[index].owner = Owner::taken;
    m_pLastOwned = m_loadArray[index].pObject;
    m_nLastOwned = index;
    return index;
}

CObArray* CArchive::ReadElementsOfOwnedArray(CObArray& target, bool (*keep)(const CObject*))
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClass(RUNTIME_CLASS(CObArray), &nSchema, &obTag);
    if (pClassRef == nullptr)
    {
        if (obTag != 0)
            Throw(CArchiveException::badIndex); // a back-reference: the array has its owner
        return nullptr;
    }
    if (pClassRef != RUNTIME_CLASS(CObArray))
        return static_cast<CObArray*>(m_loadArray[TakeNewEntry(pClassRef, nSchema)].pObject);

    // Read into an array of the archive's own; its entry names it only while it is read.
    if (m_nElementArraysInUse == m_elementArrays.size())
        m_elementArrays.push_back(std::make_unique<CObArray>());
    struct Lease
    {
        CArchive& ar;
        CObArray& array;
        ~Lease()
        {
            array.RemoveAll();
            --ar.m_nElementArraysInUse;
        }
    } lease{*this, *m_elementArrays[m_nElementArraysInUse++]};
    const DWORD index = ReadIntoNewEntry(lease.array, nSchema);
    try
    {
        TakeElementsOf(lease.array, index, keep);
    }
    catch (...)
    {
        m_loadArray[index].pObject = nullptr;
        m_loadArray[index].owner = Owner::gone;
        throw;
    }
    // The elements taken go to the target in one step, which lets it grow once: a project's
    // list of a hundred thousand documents would otherwise be copied as it doubles.
    CObArray& read = lease.array;
    INT_PTR nKept = 0;
    for (INT_PTR i = 0; i < read.GetSize(); ++i)
    {
        if (keep(read.GetAt(i)))
            read.SetAt(nKept++, read.GetAt(i));
    }
    read.SetSize(nKept);
    target.Append(read);
    ForgetEmptied(index);
    return nullptr;
}

DWORD CArchive::LoadedIndexOf(const CObject* pOb)
{
    if (pOb == nullptr)
        return 0;
    // Asked nearly always of the object made last (an array just read, with nothing in
    // it), which needs no table: no later entry can hold its address.
    if (m_loadArray.size() > 1 && m_loadArray.back().pObject == pOb)
        return static_cast<DWORD>(m_loadArray.size() - 1);
    // A later entry of the same address would have cleared it.
    if (pOb == m_pLastOwned && m_loadArray[m_nLastOwned].pObject == pOb)
        return m_nLastOwned;
    // Built on first use, so that loads which hand out no ownership never pay for it.
    if (!m_bIndexByPointer)
    {
        m_bIndexByPointer = true;
        for (size_t i = 1; i < m_loadArray.size(); ++i)
        {
            if (m_loadArray[i].pObject != nullptr)
                m_loadMap.Insert(m_loadArray[i].pObject, static_cast<DWORD>(i));
        }
    }
    const DWORD index = m_loadMap.Find(pOb);
    return index != 0 && m_loadArray[index].pObject == pOb ? index : 0;
}

void CArchive::DeleteMadeWhileReading(size_t index)
{
    // What no owner took goes now; what an owner took goes with its owner, which is
    // one of these or the failed object itself. Either way no entry may be named again.
    for (size_t i = index + 1; i < m_loadArray.size(); ++i)
    {
        LoadedEntry& entry = m_loadArray[i];
        if (entry.pObject == nullptr || entry.owner == Owner::archive)
            continue;
        if (entry.owner == Owner::none)
            delete entry.pObject;
        entry.pObject = nullptr;
        entry.owner = Owner::gone;
    }
}

std::vector<DWORD> CArchive::ElementIndexes(const CObArray& array, DWORD nHolder)
{
    // The elements made new for the array were entered in the order they were read, which
    // is the array's order: they are found by going along the entries, without the table.
    // Anything else, a back-reference say, is looked up.
    std::vector<DWORD> indexes(static_cast<size_t>(array.GetSize()), 0);
    size_t next = nHolder + 1;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
    {
        const CObject* pOb = array.GetAt(i);
        while (nHolder != 0 && next < m_loadArray.size() &&
               (m_loadArray[next].bClass || m_loadArray[next].nMadeFor != nHolder))
            ++next;
        if (nHolder != 0 && pOb != nullptr && next < m_loadArray.size() && m_loadArray[next].pObject == pOb)
            indexes[static_cast<size_t>(i)] = static_cast<DWORD>(next++);
        else
            indexes[static_cast<size_t>(i)] = LoadedIndexOf(pOb);
    }
    return indexes;
}

void CArchive::TakeElements(CObArray& array, const std::function<bool(CObject*)>& keep)
{
    TakeElementsOf(array, LoadedIndexOf(&array), keep);
}

void CArchive::TakeElementsOf(CObArray& array, DWORD nHolder, const std::function<bool(CObject*)>& keep)
{
    if (array.IsEmpty())
        return;
    const std::vector<DWORD> indexes = ElementIndexes(array, nHolder);
    // Made new for the array and taken by nobody.
    const auto isOwnElement = [&](DWORD index)
    {
        return nHolder != 0 && index != 0 && m_loadArray[index].nMadeFor == nHolder &&
               m_loadArray[index].owner == Owner::none;
    };
    std::vector<DWORD> taken;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
    {
        if (!keep(array.GetAt(i)))
            continue;
        const DWORD index = indexes[static_cast<size_t>(i)];
        if (!isOwnElement(index))
        {
            for (DWORD undo : taken)
                m_loadArray[undo].owner = Owner::none;
            for (DWORD element : indexes)
            {
                if (isOwnElement(element))
                {
                    delete m_loadArray[element].pObject;
                    m_loadArray[element].pObject = nullptr;
                    m_loadArray[element].owner = Owner::gone;
                }
            }
            array.RemoveAll();
            Throw(CArchiveException::badIndex);
        }
        m_loadArray[index].owner = Owner::taken;
        taken.push_back(index);
    }
    for (DWORD index : indexes)
        if (isOwnElement(index))
            GiveToArchive(index);
}

bool CArchive::TakeIfNew(const CObject* pOb)
{
    const DWORD index = LoadedIndexOf(pOb);
    if (index == 0 || m_loadArray[index].nMadeFor != m_nReading || m_loadArray[index].owner != Owner::none)
        return false;
    m_loadArray[index].owner = Owner::taken;
    return true;
}

void CArchive::DeleteWhenDone(CObject* pOb)
{
    if (pOb == nullptr)
        return;
    const DWORD index = LoadedIndexOf(pOb);
    if (index == 0)
    {
        delete pOb; // nothing in the archive can name it
        return;
    }
    GiveToArchive(index);
}

void CArchive::DeleteEmptied(CObject* pOb)
{
    const DWORD index = LoadedIndexOf(pOb);
    if (index == 0)
    {
        delete pOb; // nothing in the archive can name it
        return;
    }
    for (size_t i = index + 1; i < m_loadArray.size(); ++i)
    {
        const LoadedEntry& entry = m_loadArray[i];
        if (entry.nMadeFor == index && entry.pObject != nullptr && entry.owner == Owner::none)
        {
            // It would take that object along when the archive is done.
            GiveToArchive(index);
            return;
        }
    }
    m_loadArray[index].pObject = nullptr;
    m_loadArray[index].owner = Owner::gone;
    delete pOb;
}

void CArchive::ForgetEmptied(DWORD index)
{
    for (size_t i = index + 1; i < m_loadArray.size(); ++i)
    {
        LoadedEntry& entry = m_loadArray[i];
        if (entry.nMadeFor == index && entry.pObject != nullptr && entry.owner == Owner::none)
            GiveToArchive(static_cast<DWORD>(i));
    }
    m_loadArray[index].pObject = nullptr;
    m_loadArray[index].owner = Owner::gone;
}

void CArchive::GiveToArchive(DWORD index)
{
    m_loadArray[index].owner = Owner::archive;
    m_bAnyGivenToArchive = true;
}

void CArchive::DeleteObjectsDoneWith()
{
    // Without an object of its own to delete the archive deletes nothing: the objects
    // made for others go only with them.
    if (!m_bAnyGivenToArchive)
        return;
    m_bAnyGivenToArchive = false;
    // An object the archive deletes takes along every object made while reading it that
    // no owner took, as a failed read does: the elements of an array handed over, and
    // theirs. A maker comes before what was made for it, so one pass finds them all.
    std::vector<bool> goes(m_loadArray.size(), false);
    std::vector<CObject*> objects;
    for (size_t i = 1; i < m_loadArray.size(); ++i)
    {
        LoadedEntry& entry = m_loadArray[i];
        if (entry.pObject == nullptr)
            continue;
        const bool makerGoes = entry.nMadeFor != 0 && goes[entry.nMadeFor];
        if (entry.owner != Owner::archive && (entry.owner != Owner::none || !makerGoes))
            continue;
        goes[i] = true;
        objects.push_back(entry.pObject);
        entry.pObject = nullptr;
        entry.owner = Owner::gone;
    }
    for (CObject* pOb : objects)
        delete pOb;
}
