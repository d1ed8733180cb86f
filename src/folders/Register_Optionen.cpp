/*
 * Stores, loads, copies and converts the seven settings of an index-tab row. Clone goes through
 * Serialize in both directions, so a field added there is copied too, while ToIndexTabOptions and
 * SetFrom list the fields by hand and must be extended separately.
 */
#include "folders/Register_Optionen.h"

#include "foundation/system/objects/ArchiveVersion.h"
#include "foundation/system/program/StartFlags.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

IMPLEMENT_DYNCREATE(CRegister_Optionen, CObject)

void CRegister_Optionen::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Only the one layout there is can be written.
        if (m_nStoreVersion != 1)
            return;
        // The order here has to match the extraction below exactly, as the archive carries no
        // field names.
        ar << m_nStoreVersion << m_nAlphabetisch << m_nZahlen << m_TextVor << m_nVon << m_nBis << m_TextNach
           << m_nMonatsnamen;
        return;
    }
    int nVersion = 0;
    ar >> nVersion;
    if (nVersion != 1)
        ThrowUnknownArchiveVersion(ar);
    // Past the check above the version can only be 1, so that is the value taken over, and only in
    // this mode.
    if (NoUpdateMode)
        m_nStoreVersion = nVersion;
    ar >> m_nAlphabetisch >> m_nZahlen >> m_TextVor >> m_nVon >> m_nBis >> m_TextNach >> m_nMonatsnamen;
}

// The values repeat the member initialisers in the class, including the range from 0 to 10; keep
// both in step.
void CRegister_Optionen::Reset()
{
    m_nAlphabetisch = 0;
    m_TextVor.Empty();
    m_nVon = 0;
    m_nBis = 10;
    m_TextNach.Empty();
    m_nZahlen = 0;
    m_nMonatsnamen = 0;
}

CRegister_Optionen* CRegister_Optionen::Clone() const
{
    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        store.m_strFileName = L".";
        // The cast is needed because Serialize is not const; its storing branch changes no member.
        const_cast<CRegister_Optionen*>(this)->Serialize(store);
        // Closing flushes the archive's buffer into the memory file, which must happen before it
        // is rewound and read.
        store.Close();
    }
    file.SeekToBegin();
    auto* pCopy = new CRegister_Optionen; // the caller's
    CArchive load(&file, CArchive::load);
    load.m_strFileName = L".";
    pCopy->Serialize(load);
    return pCopy;
}

CIndexTabOptions CRegister_Optionen::ToIndexTabOptions() const
{
    CIndexTabOptions options;
    options.Alphabetisch = m_nAlphabetisch;
    options.Zahlen = m_nZahlen;
    options.TextVor = m_TextVor;
    options.Von = m_nVon;
    options.Bis = m_nBis;
    options.TextNach = m_TextNach;
    options.Monatsnamen = m_nMonatsnamen;
    return options;
}

void CRegister_Optionen::SetFrom(const CIndexTabOptions& options)
{
    m_nAlphabetisch = options.Alphabetisch;
    m_nZahlen = options.Zahlen;
    m_TextVor = options.TextVor;
    m_nVon = options.Von;
    m_nBis = options.Bis;
    m_TextNach = options.TextNach;
    m_nMonatsnamen = options.Monatsnamen;
}
