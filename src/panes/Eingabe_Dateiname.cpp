/*
 * Keeps one file name with its archive form; a clone is made by way of that form, so what
 * Serialize leaves out does not reach the copy.
 */
#include "panes/Eingabe_Dateiname.h"

#include "panes/ParameterClone.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CEingabe_Dateiname, CObject, 1)

void CEingabe_Dateiname::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (m_nStoreVersion == ParameterArchiveVersion)
            ar << m_nStoreVersion << m_Dateiname;
        return;
    }
    // Version first, as it stands before the name in the image.
    ReadParameterVersion(ar, m_nStoreVersion);
    ar >> m_Dateiname;
}

void CEingabe_Dateiname::Reset()
{
    m_Dateiname.Empty();
    m_nVersion = ParameterArchiveVersion;
}

CEingabe_Dateiname* CEingabe_Dateiname::Clone() const
{
    return static_cast<CEingabe_Dateiname*>(CloneThroughMemoryArchive(*this));
}
