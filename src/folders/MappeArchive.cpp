// The binder's stored image: layout 1 and its list of entries.

#include "folders/Mappe.h"

#include "folders/Mappeneintrag.h"
#include "platform/Archive.h"

void CMappe::Serialize(CArchive& ar)
{
    // A file's image replaces the entries; a copy (".") keeps them.
    if (!ar.IsStoring() && ar.m_strFileName != L".")
        ClearForReload();
    m_Frame.Serialize(
        *this, ar, [this](CArchive& archive, int version) { SerializeFields(archive, version); },
        [this](CArchive& archive, int /*version*/, int withChildren)
        { SerializeEntries(archive, withChildren); });
}

void CMappe::SerializeFields(CArchive& ar, int /*version*/)
{
    if (ar.IsStoring())
        ar << m_Bezeichnung << m_Kommentar;
    else
        ar >> m_Bezeichnung >> m_Kommentar;
}

void CMappe::SerializeEntries(CArchive& ar, int withChildren)
{
    if (ar.IsStoring())
    {
        // Slots that hold no live record are dropped from the list first.
        WriteChildArray(ar, m_pEintraege, withChildren);
        return;
    }
    const INT_PTR first = m_pEintraege->GetSize();
    ReadChildrenInto(ar, m_pEintraege, withChildren);
    // Only entries belong under a binder; anything else read there is dropped.
    for (INT_PTR i = m_pEintraege->GetUpperBound(); i >= first; --i)
    {
        CObject* pElement = m_pEintraege->GetAt(i);
        if (pElement != nullptr && pElement->IsKindOf(RUNTIME_CLASS(CMappeneintrag)))
            continue;
        m_pEintraege->RemoveAt(i);
        // The archive still knows it: it goes when the archive is done, and a later
        // reference to it is refused rather than handed out freed.
        DropReadRecord(ar, pElement);
    }
}
