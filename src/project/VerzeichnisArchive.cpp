// The archive's stored image: its six layouts and its child lists.

#include "project/Verzeichnis.h"

#include "platform/Archive.h"

namespace
{
// Appends the list read to the archive's list; an element of another class than the
// list's (named, since the child classes come later) leaves an empty slot, which the
// walks skip and the next write drops.
void ReadListOf(CVerzeichnis& archive, CArchive& ar, CObArray* pList, const char* className, int withChildren)
{
    const INT_PTR first = pList->GetSize();
    archive.ReadChildrenInto(ar, pList, withChildren);
    const CRuntimeClass* pClass = CRuntimeClass::FromName(className);
    for (INT_PTR i = first; i < pList->GetSize(); ++i)
    {
        CObject* pElement = pList->GetAt(i);
        if (pElement == nullptr || (pClass != nullptr && pElement->IsKindOf(pClass)))
            continue;
        pList->SetAt(i, nullptr);
        // The archive still knows it: it goes when the archive is done, and a later
        // reference to it is refused rather than handed out freed.
        CTreeEntry::DropReadRecord(ar, pElement);
    }
}
} // namespace

void CVerzeichnis::Serialize(CArchive& ar)
{
    m_Frame.Serialize(
        *this, ar, [this](CArchive& archive, int version) { SerializeFields(archive, version); },
        [this](CArchive& archive, int version, int withChildren) { SerializeLists(archive, version, withChildren); });
}

void CVerzeichnis::SerializeFields(CArchive& ar, int version)
{
    if (ar.IsStoring())
    {
        ar << m_Bezeichnung << m_Verzeichnis << m_Memo << m_Dateibezeichnung << m_Anzahl_Stellen << m_nachste_ID
           << m_Schnelltaste_Strg_;
        if (version >= 3)
            ar << m_sofort_auf_Dokumente_untersuchen;
        if (version >= 4)
            ar << m_Ordner_alphabetisch_sortieren;
        if (version >= 5)
            ar << m_Dateiname_manuell_vergeben;
        return;
    }
    // A copy (".") keeps its children; a file's image replaces them. The note was
    // read just before.
    if (ar.m_strFileName != L".")
    {
        m_CheckChildren_geschickt = 0;
        DeleteMappen();
        DeleteOrdner();
        DeleteDokumente();
    }
    ar >> m_Bezeichnung >> m_Verzeichnis >> m_Memo >> m_Dateibezeichnung >> m_Anzahl_Stellen >> m_nachste_ID >>
        m_Schnelltaste_Strg_;
    // Older layouts lack the later flags, which keep the values they had.
    if (version >= 3)
        ar >> m_sofort_auf_Dokumente_untersuchen;
    if (version >= 4)
        ar >> m_Ordner_alphabetisch_sortieren;
    if (version >= 5)
        ar >> m_Dateiname_manuell_vergeben;
}

void CVerzeichnis::SerializeLists(CArchive& ar, int version, int withChildren)
{
    if (ar.IsStoring())
    {
        WriteChildArray(ar, m_pMappen, withChildren);
        if (version == 1)
            WriteChildArray(ar, m_pOrdner, withChildren);
        WriteChildArray(ar, m_pDokumente, withChildren);
        return;
    }
    ReadListOf(*this, ar, m_pMappen, "CMappe", withChildren);
    if (version == 1)
        ReadListOf(*this, ar, m_pOrdner, "COrdner", withChildren);
    ReadListOf(*this, ar, m_pDokumente, "CDokumentendatei", withChildren);
}
