/*
 * Writes a text and a number behind a LONG version and reads them back in the same order. Clone
 * goes through the archive image that Serialize defines, so a field Serialize leaves out would be
 * missing from clones.
 */
#include "foundation/system/objects/Testobjekt.h"

#include "foundation/system/objects/ArchiveImages.h"
#include "foundation/system/objects/ArchiveVersion.h"
#include "foundation/system/program/StartFlags.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CTestobjekt, CObject, 1)

namespace
{
constexpr LONG kLayoutVersion = 1;
}

void CTestobjekt::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (m_nStoreVersion != kLayoutVersion)
            ThrowUnknownArchiveVersion(ar);
        ar << kLayoutVersion << m_strText << static_cast<LONG>(m_nNumber);
        return;
    }
    LONG nVersion = 0;
    ar >> nVersion;
    if (nVersion != kLayoutVersion)
        ThrowUnknownArchiveVersion(ar);
    // Both values are read into locals first, so an exception from a short archive leaves the
    // members unchanged.
    CString text;
    LONG nNumber = 0;
    ar >> text >> nNumber;
    // Records read under "NOUPDATE" are written back in the version they came in.
    if (NoUpdateMode)
        m_nStoreVersion = nVersion;
    m_strText = text;
    m_nNumber = nNumber;
}

void CTestobjekt::Reset()
{
    m_strText.Empty();
    m_nNumber = 0;
    m_nVersion = kLayoutVersion;
}

std::unique_ptr<CTestobjekt> CTestobjekt::Clone() const
{
    return std::unique_ptr<CTestobjekt>(
        static_cast<CTestobjekt*>(CloneByArchiveImage(*this, RUNTIME_CLASS(CTestobjekt))));
}
