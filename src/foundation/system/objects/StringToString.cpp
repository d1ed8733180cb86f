/*
 * Stores and loads two texts behind a version number, and clones the pair through the same image.
 * The members change only after every read has succeeded.
 */
#include "foundation/system/objects/StringToString.h"

#include "foundation/system/objects/ArchiveImages.h"
#include "foundation/system/objects/ArchiveVersion.h"
#include "foundation/system/program/StartFlags.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CStringToString, CObject, 1)

namespace
{
constexpr LONG kLayoutVersion = 1;
}

void CStringToString::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (m_nStoreVersion != kLayoutVersion)
            ThrowUnknownArchiveVersion(ar);
        // This order is the layout, and the loading branch must read in the same order.
        ar << kLayoutVersion << m_strFirst << m_strSecond;
        return;
    }
    LONG nVersion = 0;
    ar >> nVersion;
    if (nVersion != kLayoutVersion)
        ThrowUnknownArchiveVersion(ar);
    // Locals take the texts first, so an exception while reading the second one leaves both
    // members alone.
    CString first;
    CString second;
    ar >> first >> second;
    // Otherwise a loaded pair keeps the store version it had.
    if (NoUpdateMode)
        m_nStoreVersion = nVersion;
    m_strFirst = first;
    m_strSecond = second;
}

void CStringToString::Reset()
{
    m_strFirst.Empty();
    m_strSecond.Empty();
    // The store version is left alone, so a value set through SetStoreVersion still decides
    // whether the pair can be stored.
    m_nVersion = kLayoutVersion;
}

std::unique_ptr<CStringToString> CStringToString::Clone() const
{
    return std::unique_ptr<CStringToString>(
        static_cast<CStringToString*>(CloneByArchiveImage(*this, RUNTIME_CLASS(CStringToString))));
}
