/*
 * Stores and loads a directory-path value, and clones it through the same archive form, so a field
 * left out of Serialize is missing from copies too.
 */
#include "panes/VerzeichnisPfad.h"

#include "panes/ParameterClone.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CVerzeichnisPfad, CObject, 1)

void CVerzeichnisPfad::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (m_nStoreVersion == ParameterArchiveVersion)
            ar << m_nStoreVersion << m_nNumber << m_SecondText << m_FirstText;
        return;
    }
    ReadParameterVersion(ar, m_nStoreVersion);
    // Has to follow the order of the storing branch, since the archive holds no field names.
    ar >> m_nNumber >> m_SecondText >> m_FirstText;
}

void CVerzeichnisPfad::Reset()
{
    m_FirstText.Empty();
    m_nNumber = 0;
    m_SecondText.Empty();
    // The store version is not reset and keeps its last value.
    m_nVersion = ParameterArchiveVersion;
}

CVerzeichnisPfad* CVerzeichnisPfad::Clone() const
{
    return static_cast<CVerzeichnisPfad*>(CloneThroughMemoryArchive(*this));
}
