/*
 * Stores and reads back the texts of a mail behind a version number, and clones the object through
 * a memory archive, so the copy depends on Serialize.
 */
#include "panes/EMailDialog.h"

#include "panes/ParameterClone.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CEMailDialog, CObject, 1)

void CEMailDialog::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (m_nStoreVersion == ParameterArchiveVersion)
            ar << m_nStoreVersion << m_An << m_Betreff << m_Text;
        return;
    }
    ReadParameterVersion(ar, m_nStoreVersion);
    ar >> m_An >> m_Betreff >> m_Text;
}

void CEMailDialog::Reset()
{
    m_An.Empty();
    m_Betreff.Empty();
    m_Text.Empty();
    // The store version is left as it is.
    m_nVersion = ParameterArchiveVersion;
}

CEMailDialog* CEMailDialog::Clone() const
{
    return static_cast<CEMailDialog*>(CloneThroughMemoryArchive(*this));
}
