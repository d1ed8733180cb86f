/*
 * Holds two texts that are archived together behind a version number and cloned by the same route.
 */
#include "panes/Eingabe_Ordnername.h"

#include "panes/ParameterClone.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CEingabe_Ordnername, CObject, 1)

void CEingabe_Ordnername::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (m_nStoreVersion == ParameterArchiveVersion)
            ar << m_nStoreVersion << m_Bezeichner << m_Pfad;
        return;
    }
    ReadParameterVersion(ar, m_nStoreVersion);
    // The order must match the storing branch: both values are plain strings, and a swap would go
    // unnoticed.
    ar >> m_Bezeichner >> m_Pfad;
}

void CEingabe_Ordnername::Reset()
{
    m_Bezeichner.Empty();
    m_Pfad.Empty();
    m_nVersion = ParameterArchiveVersion;
}

CEingabe_Ordnername* CEingabe_Ordnername::Clone() const
{
    return static_cast<CEingabe_Ordnername*>(CloneThroughMemoryArchive(*this));
}
