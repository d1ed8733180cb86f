#include "model/DataNote.h"

#include "foundation/system/program/StartFlags.h"
#include "model/ArchiveClone.h"
#include "foundation/system/objects/ArchiveVersion.h"
#include "model/ClockDate.h"
#include "platform/Archive.h"

#include <utility>

// As IMPLEMENT_SERIAL, but the archive's note is made without the clock: a project
// file holds a note for every record, and each would read the clock only for the read
// to overwrite its dates.
CObject* CDataNote::CreateObject()
{
    return new CDataNote(ReadFromArchive{});
}
IMPLEMENT_RUNTIMECLASS(CDataNote, CObject, 1, CDataNote::CreateObject)

namespace
{
const wchar_t UsualObjectTyp[] = L"DataNote";

// The usual kind as a text, made once for every note that writes it.
const CString& UsualObjectTypText()
{
    static const CString text(UsualObjectTyp);
    return text;
}
} // namespace

CArchive& operator>>(CArchive& ar, CDataNote*& pOb)
{
    pOb = static_cast<CDataNote*>(ar.ReadObject(RUNTIME_CLASS(CDataNote)));
    return ar;
}

CDataNote::CDataNote(ReadFromArchive) {}

CDataNote::CDataNote()
{
    // A note made new has no kind until it is given one.
    Rare().bOwnObjectTyp = true;
    const COleDateTime now = CurrentClockDate();
    m_Erstellt_am = now;
    m_erstellt_von = now;
    m_geandert_von = now;
    m_letzte_Anderung = now;
}

void CDataNote::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The stored version is always one this class has a layout for.
        static const CString noPlace;
        const bool bOwnObjectTyp = m_pRare != nullptr && m_pRare->bOwnObjectTyp;
        ar << StoreVersion() << m_Id << m_Station << (m_pRare != nullptr ? m_pRare->Speicherort : noPlace)
           << m_letzte_Anderung << m_geandert_von << m_Erstellt_am << m_erstellt_von
           << (bOwnObjectTyp ? m_pRare->ObjectTyp : UsualObjectTypText());
        return;
    }
    int version = 0;
    ar >> version;
    if (version < 1 || version > NewestVersion)
        ThrowUnknownArchiveVersion(ar);
    // Kept so that the note is written back in the layout it was read with.
    if (NoUpdateMode && (version != NewestVersion || m_pRare != nullptr))
        Rare().StoreVersion = version;
    CString speicherort;
    ar >> m_Id >> m_Station >> speicherort >> m_letzte_Anderung >> m_geandert_von >> m_Erstellt_am >>
        m_erstellt_von;
    CString objectTyp;
    const bool usual = ar.ReadTextUnlessUsual(objectTyp, UsualObjectTypText());
    // The usual kind and no place, as nearly every note has, leave the note without parts.
    if (!usual || !speicherort.IsEmpty() || m_pRare != nullptr)
    {
        RareParts& rare = Rare();
        rare.bOwnObjectTyp = !usual;
        rare.ObjectTyp = std::move(objectTyp);
        rare.Speicherort = std::move(speicherort);
        DropRareIfUsual();
    }
}

CDataNote::RareParts& CDataNote::Rare()
{
    if (m_pRare == nullptr)
        m_pRare = std::make_unique<RareParts>();
    return *m_pRare;
}

void CDataNote::DropRareIfUsual()
{
    if (m_pRare != nullptr && !m_pRare->bOwnObjectTyp && m_pRare->Speicherort.IsEmpty() &&
        m_pRare->StoreVersion == NewestVersion)
        m_pRare.reset();
}

CString CDataNote::GetTypeName() const
{
    return L"DataNote";
}

COleDateTime CDataNote::GetErstellt_am() const
{
    return m_Erstellt_am;
}

void CDataNote::SetErstellt_am(const COleDateTime& value)
{
    m_Erstellt_am = value;
}

COleDateTime CDataNote::GetErstellt_von() const
{
    return m_erstellt_von;
}

void CDataNote::SetErstellt_von(const COleDateTime& value)
{
    m_erstellt_von = value;
}

COleDateTime CDataNote::GetGeandert_von() const
{
    return m_geandert_von;
}

void CDataNote::SetGeandert_von(const COleDateTime& value)
{
    m_geandert_von = value;
}

int CDataNote::GetId() const
{
    return m_Id;
}

void CDataNote::SetId(int value)
{
    m_Id = value;
}

COleDateTime CDataNote::GetLetzte_Anderung() const
{
    return m_letzte_Anderung;
}

void CDataNote::SetLetzte_Anderung(const COleDateTime& value)
{
    m_letzte_Anderung = value;
}

CString CDataNote::GetObjectTyp() const
{
    return m_pRare != nullptr && m_pRare->bOwnObjectTyp ? m_pRare->ObjectTyp : UsualObjectTypText();
}

void CDataNote::SetObjectTyp(const CString& value)
{
    if (value == UsualObjectTyp)
    {
        if (m_pRare == nullptr)
            return;
        m_pRare->bOwnObjectTyp = false;
        m_pRare->ObjectTyp.Empty();
        DropRareIfUsual();
        return;
    }
    RareParts& rare = Rare();
    rare.bOwnObjectTyp = true;
    rare.ObjectTyp = value;
}

CString CDataNote::GetSpeicherort() const
{
    return m_pRare != nullptr ? m_pRare->Speicherort : CString();
}

void CDataNote::SetSpeicherort(const CString& value)
{
    if (value.IsEmpty() && m_pRare == nullptr)
        return;
    Rare().Speicherort = value;
    DropRareIfUsual();
}

int CDataNote::GetStation() const
{
    return m_Station;
}

void CDataNote::SetStation(int value)
{
    m_Station = value;
}

void CDataNote::Reset()
{
    const COleDateTime now = CurrentClockDate();
    m_Erstellt_am = now;
    m_erstellt_von = now;
    m_geandert_von = now;
    m_letzte_Anderung = now;
    SetObjectTyp(CString());
    SetSpeicherort(CString());
    m_Station = 0;
}

CDataNote* CDataNote::Clone() const
{
    return CloneThroughArchiveAs(this);
}
