/*
 * Stores and loads an object array behind a version number. Loading checks the version, reads the
 * elements aside and only then replaces the content; Clone sends the table through the same
 * Serialize by way of an in-memory archive.
 */
#include "foundation/system/objects/SerializableStringTable.h"

#include "foundation/system/objects/ArchiveImages.h"
#include "foundation/system/objects/ArchiveVersion.h"
#include "foundation/system/program/StartFlags.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CStringTable, CObArray, 1)

namespace
{
constexpr LONG kLayoutVersion = 1;
}

void CStringTable::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Checked before the first write, so a refused version puts nothing of the table's data
        // into the archive.
        if (m_nStoreVersion != kLayoutVersion)
            ThrowUnknownArchiveVersion(ar);
        ar << kLayoutVersion;
        CObArray::Serialize(ar);
        return;
    }
    LONG nVersion = 0;
    ar >> nVersion;
    if (nVersion != kLayoutVersion)
        ThrowUnknownArchiveVersion(ar);
    // Read aside first, so that a damaged image leaves the table as it was.
    CObArray elements;
    elements.Serialize(ar);
    // Outside this mode the store version keeps its value, whatever the archive held.
    if (NoUpdateMode)
        m_nStoreVersion = nVersion;
    // Copies the element pointers only; the local array then frees its own storage and not the
    // objects.
    Copy(elements);
    if (ar.m_strFileName != L".")
        AfterLoad();
}

void CStringTable::AfterLoad()
{
    m_nVersion = kLayoutVersion;
}

std::unique_ptr<CStringTable> CStringTable::Clone() const
{
    return std::unique_ptr<CStringTable>(
        static_cast<CStringTable*>(CloneByArchiveImage(*this, RUNTIME_CLASS(CStringTable))));
}
