// The document's stored image: one table names the items of each of the thirteen
// layouts, and one loop writes or reads them.

#include "documents/Dokumentendatei.h"

#include "documents/WiedervorlageSeam.h"
#include "platform/Archive.h"

#include <array>
#include <utility>
#include <vector>

namespace
{
// Names for the stored fields, used only in memory: the archive holds no item numbers, so the
// order here is free and the rows of Layouts decide what lies where. A new item needs a place in a
// layout and a case in SerializeFields; without the case nothing would be written or read for it.
enum class Item
{
    Bezeichnung,
    Dateiname,
    Keywort,
    Datum,
    Zeit,
    Eingangsdatum,
    Verfallsdatum,
    Kommentar,
    Scandatum,
    NichtAutomatischIndizieren,
    NochMalUberprufen,
    Uberpruft,
    UberpruftVon,
    Loschen,
    IstAutomatischIndiziertWorden,
    WurdeMitTexterkennungBearbeitet,
    Texterkennungsdatei,
    Datumsangabe,
    Eingangsdatumsangabe,
    Verfallsdatumsangabe,
    // A double that older layouts held; written as 0.0, skipped on reading.
    Zero,
};

using enum Item;
using Layout = std::vector<Item>;

// The fields of each layout after the note; the follow-ups (from layout 2) and the
// follow pages (from layout 3) come after them.
const std::array<Layout, CDokumentendatei::NewestVersion + 1>& Layouts()
{
    // The index is the layout number, with an empty row 0 so that layouts 1 to 13 need no shift.
    // Stored images carry no field names, hence an existing row must keep its items and their
    // order, or older files would be read out of step. A new field means a new row and a higher
    // NewestVersion. Rows 2 and 3 name the same fields and differ only in the lists that follow.
    static const std::array<Layout, CDokumentendatei::NewestVersion + 1> layouts = {{
        {},
        {Bezeichnung, Dateiname, Datumsangabe, Datum},
        {Bezeichnung, Dateiname, Datumsangabe, Datum, Zeit},
        {Bezeichnung, Dateiname, Datumsangabe, Datum, Zeit},
        {Bezeichnung, Dateiname, Datumsangabe, Datum, Zeit, NochMalUberprufen, Uberpruft, UberpruftVon},
        {Bezeichnung, Dateiname, Datumsangabe, Datum, Zeit, NochMalUberprufen, Uberpruft, UberpruftVon, Loschen},
        {Bezeichnung, Dateiname, Datumsangabe, Datum, Zeit, NochMalUberprufen, Uberpruft, UberpruftVon, Loschen,
         NichtAutomatischIndizieren, IstAutomatischIndiziertWorden},
        {Bezeichnung, Dateiname, Datumsangabe, Datum, Zeit, NochMalUberprufen, Uberpruft, UberpruftVon, Loschen,
         NichtAutomatischIndizieren, IstAutomatischIndiziertWorden, Zero},
        {Bezeichnung, Keywort, Kommentar, Dateiname, Datumsangabe, Datum, Zeit, NochMalUberprufen, Uberpruft,
         UberpruftVon, Loschen, NichtAutomatischIndizieren, IstAutomatischIndiziertWorden, Zero},
        {Bezeichnung, Keywort, Kommentar, Dateiname, Datumsangabe, Datum, Zeit, NochMalUberprufen, Uberpruft,
         UberpruftVon, Loschen, NichtAutomatischIndizieren, IstAutomatischIndiziertWorden, Zero,
         WurdeMitTexterkennungBearbeitet, Texterkennungsdatei},
        {Bezeichnung, Keywort, Kommentar, Dateiname, Datumsangabe, Datum, Zeit, Scandatum, NochMalUberprufen,
         Uberpruft, UberpruftVon, Loschen, NichtAutomatischIndizieren, IstAutomatischIndiziertWorden, Zero,
         WurdeMitTexterkennungBearbeitet, Texterkennungsdatei},
        {Bezeichnung, Dateiname, Keywort, Datumsangabe, Datum, Zeit, Kommentar, Scandatum,
         NichtAutomatischIndizieren, NochMalUberprufen, Uberpruft, UberpruftVon, Loschen,
         IstAutomatischIndiziertWorden, WurdeMitTexterkennungBearbeitet, Texterkennungsdatei},
        {Bezeichnung, Dateiname, Keywort, Datum, Zeit, Eingangsdatum, Kommentar, Scandatum,
         NichtAutomatischIndizieren, NochMalUberprufen, Uberpruft, UberpruftVon, Loschen,
         IstAutomatischIndiziertWorden, WurdeMitTexterkennungBearbeitet, Texterkennungsdatei, Datumsangabe,
         Eingangsdatumsangabe},
        {Bezeichnung, Dateiname, Keywort, Datum, Zeit, Eingangsdatum, Verfallsdatum, Kommentar, Scandatum,
         NichtAutomatischIndizieren, NochMalUberprufen, Uberpruft, UberpruftVon, Loschen,
         IstAutomatischIndiziertWorden, WurdeMitTexterkennungBearbeitet, Texterkennungsdatei, Datumsangabe,
         Eingangsdatumsangabe, Verfallsdatumsangabe},
    }};
    return layouts;
}

template <class T> void Transfer(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

// Appends the list read to the record's list; an element of the wrong class leaves an
// empty slot, which the walks skip and the next write drops.
void ReadListOf(CDokumentendatei& record, CArchive& ar, CObArray* pList, bool (*isOfClass)(const CObject*))
{
    // Only the elements added by this read are checked. With 2 entries present and 3 read, first
    // is 2 and the loop visits 2, 3 and 4.
    const INT_PTR first = pList->GetSize();
    record.ReadChildrenInto(ar, pList, 1);
    for (INT_PTR i = first; i < pList->GetSize(); ++i)
    {
        CObject* pElement = pList->GetAt(i);
        if (pElement == nullptr || isOfClass(pElement))
            continue;
        // Emptied, not removed, so later indexes do not shift under the loop, and done before the
        // drop so that the list holds no pointer to a record given up.
        pList->SetAt(i, nullptr);
        // The archive still knows it: it goes when the archive is done, and a later
        // reference to it is refused rather than handed out freed.
        CTreeEntry::DropReadRecord(ar, pElement);
    }
}

bool IsDokumentendatei(const CObject* pObject)
{
    return pObject->IsKindOf(RUNTIME_CLASS(CDokumentendatei));
}
} // namespace

void CDokumentendatei::Serialize(CArchive& ar)
{
    // ReadListOf appends, so without this a load into a filled record would add the stored
    // children to the old ones. A "." image carries no lists, and the record that takes it keeps
    // its own children.
    if (ar.IsLoading() && ar.m_strFileName != L".")
        ClearBeforeLoad();
    m_Frame.Serialize(
        *this, ar, [this](CArchive& archive, int version) { SerializeFields(archive, version); },
        [this](CArchive& archive, int version, int withChildren) { SerializeLists(archive, version, withChildren); });
}

// Writing and reading share this loop, so both follow the same order for a given layout. The at()
// call throws for a number above 13. An image of layout 12 has no Verfallsdatum: a newly made
// record keeps its invalid date there, and writing in that layout leaves the field out.
void CDokumentendatei::SerializeFields(CArchive& ar, int version)
{
    // Fields a layout lacks keep the values they had.
    for (Item item : Layouts().at(version))
    {
        switch (item)
        {
        case Bezeichnung: Transfer(ar, m_Bezeichnung); break;
        case Dateiname: Transfer(ar, m_Dateiname); break;
        case Keywort: Transfer(ar, m_Keywort); break;
        case Datum: Transfer(ar, m_Datum); break;
        case Zeit:
            TransferRareText(ar, &DokumentendateiRareParts::Zeit);
            break;
        case Eingangsdatum: Transfer(ar, m_Eingangsdatum); break;
        case Verfallsdatum: Transfer(ar, m_Verfallsdatum); break;
        case Kommentar: Transfer(ar, m_Kommentar); break;
        case Scandatum: Transfer(ar, m_Scandatum); break;
        case NichtAutomatischIndizieren: Transfer(ar, m_nicht_automatisch_indizieren); break;
        case NochMalUberprufen: Transfer(ar, m_noch_mal_uberprufen); break;
        case Uberpruft: Transfer(ar, m_uberpruft); break;
        case UberpruftVon:
            TransferRareText(ar, &DokumentendateiRareParts::Uberpruft_von);
            break;
        case Loschen: Transfer(ar, m_Loschen); break;
        case IstAutomatischIndiziertWorden: Transfer(ar, m_ist_automatisch_indiziert_worden); break;
        case WurdeMitTexterkennungBearbeitet: Transfer(ar, m_wurde_mit_Texterkennung_bearbeitet); break;
        case Texterkennungsdatei:
            TransferRareText(ar, &DokumentendateiRareParts::Texterkennungsdatei);
            break;
        case Datumsangabe: Transfer(ar, m_Datumsangabe); break;
        case Eingangsdatumsangabe: Transfer(ar, m_Eingangsdatumsangabe); break;
        case Verfallsdatumsangabe: Transfer(ar, m_Verfallsdatumsangabe); break;
        case Zero:
        {
            // A throwaway local: reading has to consume the stored number to reach the next item,
            // while its value goes nowhere.
            double zero = 0.0;
            Transfer(ar, zero);
            break;
        }
        }
    }
}

void CDokumentendatei::TransferRareText(CArchive& ar, RareTextMember member)
{
    // Existing parts take whatever is read, the empty text included; otherwise a reload would keep
    // the old text, since ClearBeforeLoad does not reset the fields.
    if (m_pRare != nullptr)
    {
        Transfer(ar, (*m_pRare).*member);
        return;
    }
    if (ar.IsStoring())
    {
        // The reader expects a text at this place in each layout that names the item, so an empty
        // one is written rather than nothing.
        ar << CString();
        return;
    }
    // The empty text, as nearly every one of them is, is read without making the parts.
    CString text;
    ar >> text;
    if (!text.IsEmpty())
        RareParts().*member = std::move(text);
}

void CDokumentendatei::SerializeLists(CArchive& ar, int version, int withChildren)
{
    // Layout 1 ends after its fields. The version tests must agree in both directions, as a list
    // written but not read would shift everything behind it.
    if (!withChildren || version < 2)
        return;
    if (ar.IsStoring())
    {
        WriteChildArray(ar, m_pWiedervorlagen, withChildren);
        if (version >= 3)
            WriteChildArray(ar, m_pFolgeseiten, withChildren);
        return;
    }
    // Same order as in writing. An image of layout 2 stops after the follow-ups, and the follow
    // pages stay empty as ClearBeforeLoad left them.
    ReadListOf(*this, ar, m_pWiedervorlagen, IsWiedervorlage);
    if (version >= 3)
        ReadListOf(*this, ar, m_pFolgeseiten, IsDokumentendatei);
}
