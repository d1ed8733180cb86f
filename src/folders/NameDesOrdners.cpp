/*
 * Stores and loads a folder name behind its layout number, which is read into a local and checked
 * first, so that an unknown layout is refused before the object changes.
 */
#include "folders/NameDesOrdners.h"

#include "foundation/system/objects/ArchiveVersion.h"
#include "foundation/system/program/StartFlags.h"

IMPLEMENT_DYNCREATE(CNameDesOrdners, CObject)

void CNameDesOrdners::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Only the one layout there is can be written.
        if (m_nStoreVersion != 1)
            return;
        ar << m_nStoreVersion << m_Name;
        return;
    }
    int nVersion = 0;
    ar >> nVersion;
    if (nVersion != 1)
        ThrowUnknownArchiveVersion(ar);
    if (ar.m_strFileName == L".")
        Reset();
    if (NoUpdateMode)
        m_nStoreVersion = nVersion;
    ar >> m_Name;
}
