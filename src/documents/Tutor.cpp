/*
 * Stores and loads the nested tutor records. Each level handles its version first and then its
 * list, whose elements do the same in turn, so the order of reading has to mirror the order of
 * writing exactly.
 */
#include "documents/Tutor.h"

#include "foundation/system/objects/ArchiveVersion.h"
#include "foundation/system/program/StartFlags.h"
#include "platform/Archive.h"
#include "platform/CString.h"

IMPLEMENT_SERIAL(CAssAktion, CObject, 1)
IMPLEMENT_SERIAL(CAssTipp, CObject, 1)
IMPLEMENT_SERIAL(CTutor, CObject, 1)

namespace
{
// The version int of every tutor record; only version 1 has a layout.
void ReadVersion(CArchive& ar, int& storeVersion)
{
    int version = 0;
    ar >> version;
    if (version != 1)
        ThrowUnknownArchiveVersion(ar);
    // The version read is remembered only in this mode; otherwise the record keeps the store
    // version it had.
    if (NoUpdateMode)
        storeVersion = version;
}

// The elements are written directly, without class information, so the reader creates each T
// itself and relies on the count alone to know where the list ends.
template <class T> void SerializeList(CArchive& ar, std::vector<std::unique_ptr<T>>& list)
{
    if (ar.IsStoring())
    {
        ar << static_cast<int>(list.size());
        for (const std::unique_ptr<T>& element : list)
            element->Serialize(ar);
        return;
    }
    int count = 0;
    ar >> count;
    list.clear();
    for (int i = 0; i < count; ++i)
    {
        // The element joins the list only once it is fully read; if reading throws, the unique_ptr
        // frees it.
        auto element = std::make_unique<T>();
        element->Serialize(ar);
        list.push_back(std::move(element));
    }
}
} // namespace

void CAssAktion::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (m_StoreVersion == 1)
            ar << 1;
        return;
    }
    ReadVersion(ar, m_StoreVersion);
}

CString CAssAktion::GetText() const
{
    return CString();
}

void CAssTipp::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (m_StoreVersion != 1)
            return;
        ar << 1;
        SerializeList(ar, m_Actions);
        return;
    }
    ReadVersion(ar, m_StoreVersion);
    SerializeList(ar, m_Actions);
}

void CTutor::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (m_StoreVersion != 1)
            return;
        ar << 1;
        SerializeList(ar, m_Tips);
        return;
    }
    ReadVersion(ar, m_StoreVersion);
    SerializeList(ar, m_Tips);
}
