// The project's stored image: its layouts and its list of archives.

#include "project/Projekt.h"

#include "platform/Archive.h"
#include "project/Verzeichnis.h"

void CProjekt::Serialize(CArchive& ar)
{
    m_Frame.Serialize(
        *this, ar, [this](CArchive& archive, int version) { SerializeFields(archive, version); },
        [this](CArchive& archive, int /*version*/, int withChildren) { SerializeArchives(archive, withChildren); });
}

void CProjekt::SerializeFields(CArchive& ar, int version)
{
    // Layouts 1 to 3 held four more values that nothing uses any more.
    const CString empty;
    if (ar.IsStoring())
    {
        if (version == 3)
            ar << 0;
        ar << m_Bezeichnung;
        if (version == 1 || version == 2)
            ar << 0;
        if (version <= 3)
            ar << empty << empty << empty;
        return;
    }
    // A copy (".") keeps its archives; a file's image replaces them.
    if (ar.m_strFileName != L".")
        DeleteVerzeichnisse();
    int unused = 0;
    CString dropped;
    if (version == 3)
        ar >> unused;
    ar >> m_Bezeichnung;
    if (version == 1 || version == 2)
        ar >> unused;
    if (version <= 3)
        ar >> dropped >> dropped >> dropped;
}

void CProjekt::SerializeArchives(CArchive& ar, int withChildren)
{
    if (ar.IsStoring())
    {
        WriteChildArray(ar, m_pVerzeichnisse, withChildren);
        return;
    }
    const INT_PTR first = m_pVerzeichnisse->GetSize();
    ReadChildrenInto(ar, m_pVerzeichnisse, withChildren);
    // Only archives and the session servers of the web access (named, since their class
    // comes later) belong under a project; anything else read there is dropped.
    const CRuntimeClass* pSessionServer = CRuntimeClass::FromName("CSessionServer");
    for (INT_PTR i = m_pVerzeichnisse->GetUpperBound(); i >= first; --i)
    {
        CObject* pElement = m_pVerzeichnisse->GetAt(i);
        if (pElement != nullptr && (pElement->IsKindOf(RUNTIME_CLASS(CVerzeichnis)) ||
                                    (pSessionServer != nullptr && pElement->IsKindOf(pSessionServer))))
            continue;
        m_pVerzeichnisse->RemoveAt(i);
        // The archive still knows it: it goes when the archive is done, and a later
        // reference to it is refused rather than handed out freed.
        DropReadRecord(ar, pElement);
    }
}
