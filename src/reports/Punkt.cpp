/*
 * Stores a point behind a version number, which is read into a local and compared before any
 * member changes.
 */
#include "reports/Punkt.h"

#include "foundation/system/objects/ArchiveVersion.h"
#include "foundation/system/program/StartFlags.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CPunkt, CObject, 1)

void CPunkt::Reset()
{
    m_x = 0;
    m_y = 0;
}

void CPunkt::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_StoreVersion << m_x << m_y;
        return;
    }
    int version = 0;
    ar >> version;
    if (version != 1)
        ThrowUnknownArchiveVersion(ar);
    if (ar.m_strFileName != L".")
        Reset();
    // These reads must keep the order of the writes above, x before y.
    ar >> m_x >> m_y;
    if (NoUpdateMode)
        m_StoreVersion = version;
}
