// The folder's stored image: its seventeen layouts as one table, and its child lists.

#include "folders/Ordner.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/TreeDocument.h"
#include "platform/Archive.h"

#include <initializer_list>
#include <memory>
#include <vector>

// The stored fields, by the letters the layout table uses.
struct OrdnerStoredFields
{
    // The numbers of these items are not written to an archive; only the order of the items within
    // a layout shapes the image. Items can therefore be added or reordered here without touching
    // old images, as long as the layout table stays as it is.
    enum Item
    {
        Pfad,
        Bezeichner,
        Memo,
        Dateibezeichnung,
        Anzahl,
        NaechsteId,
        Taste,
        Zero, // written as 0, dropped when read
        Alphabetisch,
        Aktuell,
        NichtSuchen,
        Erfassen,
        ScanDatum,
        Oben,
        Struktur,
        Indexdatei,
        Manuell,
        Ziehen,
        Farbe,
    };
    // As with the items, only the order inside a layout counts. One archive object is written or
    // read for each list a layout names.
    enum List
    {
        Mappen,
        Unterordner,
        Dokumente,
    };
    struct Layout
    {
        std::vector<Item> items;
        std::vector<List> lists;
    };

    // Null means that the item is not a text, and callers then try Int. Each item used in a
    // layout, apart from Zero, has to be known to Text or Int: SerializeLayout would pass over one
    // that neither knows, on writing as on reading, without any error.
    static CString* Text(COrdner& folder, Item item)
    {
        switch (item)
        {
        case Pfad: return &folder.m_Pfad;
        case Bezeichner: return &folder.m_Bezeichner;
        case Memo: return &folder.m_Memo;
        case Dateibezeichnung: return &folder.m_Dateibezeichnung;
        default: return nullptr;
        }
    }

    // These fields go through the archive as plain int, flags and numbers alike. Null is the
    // answer for the text items and for Zero.
    static int* Int(COrdner& folder, Item item)
    {
        switch (item)
        {
        case Anzahl: return &folder.m_Anzahl_Stellen;
        case NaechsteId: return &folder.m_nachste_ID;
        case Taste: return &folder.m_Schnelltaste_Strg_;
        case Alphabetisch: return &folder.m_Ordner_alphabetisch_sortieren;
        case Aktuell: return &folder.m_aktuell;
        case NichtSuchen: return &folder.m_Nicht_bei_der_Suche_einbeziehen;
        case Erfassen: return &folder.m_Erfassen_mit___;
        case ScanDatum: return &folder.m_Scan_Datum_ubernehmen;
        case Oben: return &folder.m_oben_einfugen;
        case Struktur: return &folder.m_Struktur_speichern;
        case Indexdatei: return &folder.m_Verwende_Indexdatei;
        case Manuell: return &folder.m_Dateiname_manuell_vergeben;
        case Ziehen: return &folder.m_AllowDocumentsMoveFromThisFolder_DragDrop;
        case Farbe: return &folder.m_Farbe;
        default: return nullptr;
        }
    }

    // The parts are joined in the order given, without removing repeats, so an item named in two
    // parts would be stored twice.
    static std::vector<Item> Join(std::initializer_list<std::vector<Item>> parts)
    {
        std::vector<Item> items;
        for (const std::vector<Item>& part : parts)
            items.insert(items.end(), part.begin(), part.end());
        return items;
    }

    // Layout n at index n - 1.
    static const std::vector<Layout>& Layouts()
    {
        // The table is built once, on first use. Images already on disk are read by the row of
        // their version, so a changed, removed or inserted row would make them unreadable; a new
        // layout goes at the end.
        static const std::vector<Layout> layouts = []
        {
            const std::vector<Item> v2 = {Pfad, Memo, Dateibezeichnung, Anzahl, NaechsteId, Taste};
            const std::vector<Item> v5 = {Bezeichner, Pfad,   Memo, Dateibezeichnung, Anzahl,
                                          NaechsteId, Taste, Zero, Alphabetisch};
            const std::vector<Item> v7 = {Bezeichner, Pfad, Aktuell, Memo, Dateibezeichnung, Anzahl,
                                          NaechsteId, Taste, Zero,    Alphabetisch};
            const std::vector<Item> v9 = Join({v7, {NichtSuchen}});
            // Struktur stands before Erfassen here. Layout 10 has Erfassen, ScanDatum and Oben
            // without it, which is why this list grows from v9 and not from layout 10.
            const std::vector<Item> v11 = Join({v9, {Struktur, Erfassen, ScanDatum, Oben}});
            const std::vector<Item> v12 = Join({v11, {Indexdatei}});
            // From here on the order no longer extends the previous list: Taste moves to the end,
            // Alphabetisch and NichtSuchen move back, and Manuell is new. That makes 17 items
            // against the 16 of v12.
            const std::vector<Item> v14 = {Bezeichner, Pfad,      Aktuell,   Memo, Dateibezeichnung,
                                           Anzahl,     NaechsteId, Zero,     Struktur, Erfassen,
                                           ScanDatum,  Oben,       Manuell,  Alphabetisch, NichtSuchen,
                                           Indexdatei, Taste};
            const std::vector<Item> v15 = {Bezeichner, Pfad,   Aktuell,      Memo,        Dateibezeichnung, Anzahl,
                                           NaechsteId, Zero,   Struktur,     Erfassen,    ScanDatum,        Oben,
                                           Manuell,    Ziehen, Alphabetisch, NichtSuchen, Indexdatei,       Taste};
            // Ziehen moves to the front and Zero is dropped, so 17 items remain of the 18 in v15.
            // Layout 17 appends Farbe and has 18 again.
            const std::vector<Item> v16 = {Ziehen,   Bezeichner, Pfad,      Aktuell, Memo,         Dateibezeichnung,
                                           Anzahl,   NaechsteId, Struktur,  Erfassen, ScanDatum,   Oben,
                                           Manuell,  Alphabetisch, NichtSuchen, Indexdatei, Taste};
            const std::vector<List> all = {Mappen, Unterordner, Dokumente};
            return std::vector<Layout>{
                {{Pfad, Memo, Dateibezeichnung, Anzahl, NaechsteId}, {Dokumente, Unterordner}},
                {v2, {Unterordner, Dokumente}},
                {Join({v2, {Zero}}), {Unterordner, Dokumente}},
                // The one layout with Memo before Pfad.
                {{Bezeichner, Memo, Pfad, Dateibezeichnung, Anzahl, NaechsteId, Taste, Zero}, {Unterordner, Dokumente}},
                {v5, {Unterordner, Dokumente}},
                {v5, {Dokumente}},
                {v7, {Dokumente}},
                {v7, {Mappen, Dokumente}},
                {v9, {Mappen, Dokumente}},
                {Join({v9, {Erfassen, ScanDatum, Oben}}), {Mappen, Dokumente}},
                {v11, all},
                {v12, all},
                {v12, all},
                {v14, all},
                {v15, all},
                {v16, all},
                {Join({v16, {Farbe}}), all},
            };
        }();
        return layouts;
    }

    // The pointer leads to the folder's own array, so what a caller adds or removes changes the
    // folder itself.
    static CObArray* ListOf(COrdner& folder, List list)
    {
        switch (list)
        {
        case Mappen: return folder.m_pMappen;
        case Unterordner: return folder.m_pOrdner;
        default: return folder.m_pDokumente;
        }
    }
};

namespace
{
using Fields = OrdnerStoredFields;

// Empty slots are gone from the list once it has been written.
void DropEmptySlots(CObArray& list)
{
    // The walk runs backwards because RemoveAt moves the later entries down by one; going
    // forwards, the entry after a removed one would be skipped.
    for (INT_PTR i = list.GetUpperBound(); i >= 0; --i)
        if (!IsValidPtr(list.GetAt(i)))
            list.RemoveAt(i);
}
} // namespace

// Both callbacks serve reading and writing, with the archive's direction deciding. They must get
// the same version, since it picks the fields and the lists from one row of the layout table.
void COrdner::Serialize(CArchive& ar)
{
    m_Frame.Serialize(
        *this, ar, [this](CArchive& archive, int version) { SerializeLayout(archive, version); },
        [this](CArchive& archive, int version, int withChildren) { SerializeLists(archive, version, withChildren); });
}

// Older layouts lack some fields: layout 1 has no Taste, so without the reset the folder would
// keep its earlier key after reading such an image. The children go as well, because
// SerializeLists only appends to the lists and old entries would otherwise stay beside the new
// ones.
void COrdner::ResetBeforeRead()
{
    m_Schnelltaste_Strg_ = 0;
    m_Schnelltaste_Strg_Str.Empty();
    m_Struktur_speichern = 0;
    m_Verwende_Indexdatei = 0;
    m_AllowDocumentsMoveFromThisFolder_DragDrop = 0;
    m_CheckChildren_geschickt = 0;
    m_InfoReadTimeStamp = COleDateTime();
    // The status is set explicitly so that the empty time stamp does not pass for the time of a
    // real read.
    m_InfoReadTimeStamp.SetStatus(COleDateTime::invalid);
    m_modified = 0;
    DeleteMappen();
    DeleteOrdner();
    DeleteDokumente();
}

// The version must lie between 1 and 17; version 17 picks index 16, the last row. Reading and
// writing share the one loop below, so the two directions cannot drift apart in their order.
void COrdner::SerializeLayout(CArchive& ar, int version)
{
    const Fields::Layout& layout = Fields::Layouts()[static_cast<size_t>(version - 1)];
    // A copy (".") keeps its children and run-time state; a file's image replaces them.
    if (ar.IsLoading() && ar.m_strFileName != L".")
        ResetBeforeRead();
    for (Fields::Item item : layout.items)
    {
        // Zero belongs to no field, so Text and Int both answer null for it. Without this branch
        // it would be skipped, and in layout 5 the following Alphabetisch would be read from the
        // wrong place.
        if (item == Fields::Zero)
        {
            int zero = 0;
            if (ar.IsStoring())
                ar << zero;
            else
                ar >> zero;
        }
        else if (CString* pText = Fields::Text(*this, item))
        {
            if (ar.IsStoring())
                ar << *pText;
            else
                ar >> *pText;
        }
        else if (int* pValue = Fields::Int(*this, item))
        {
            if (ar.IsStoring())
                ar << *pValue;
            else
                ar >> *pValue;
        }
    }
}

void COrdner::SerializeLists(CArchive& ar, int version, int withChildren)
{
    // Without children nothing at all is written or read here, not even empty lists, so writer and
    // reader must agree on this value.
    if (!withChildren)
        return;
    const Fields::Layout& layout = Fields::Layouts()[static_cast<size_t>(version - 1)];
    for (Fields::List list : layout.lists)
    {
        CObArray* pList = Fields::ListOf(*this, list);
        if (ar.IsStoring())
        {
            DropEmptySlots(*pList);
            // With layout 17 and m_Struktur_speichern at 0, m_NoSubFolders is written in place of
            // the subfolders, so the reader still finds three objects. Layouts 1 to 5 do not store
            // that flag and write the real list every time.
            const bool stored = list != Fields::Unterordner || version <= 5 || m_Struktur_speichern;
            ar.WriteObject(stored ? pList : &m_NoSubFolders);
            continue;
        }
        // The list is an owning slot, as every child array: it takes only records made new
        // for it, and the archive keeps the array and the entries of another record class
        // than the list's until it is done, so a later reference to them is refused.
        std::unique_ptr<CObArray> pRead(static_cast<CObArray*>(ar.ReadOwnedObject(RUNTIME_CLASS(CObArray))));
        // A null object leaves this list without new entries, and reading goes on with the next
        // one.
        if (pRead == nullptr)
            continue;
        const CString typeName = GetChildArrayTypeName(pList);
        const auto isOfList = [&typeName](CObject* pObject)
        {
            // The cast also gives null for an empty slot, so such slots are rejected along with
            // foreign classes.
            auto* pEntry = DYNAMIC_DOWNCAST(CTreeEntry, pObject);
            return pEntry != nullptr && pEntry->GetTypeName() == typeName;
        };
        ar.TakeElements(*pRead, isOfList);
        for (INT_PTR i = 0; i < pRead->GetSize(); ++i)
        {
            if (!isOfList(pRead->GetAt(i)))
                continue;
            auto* pEntry = static_cast<CTreeEntry*>(pRead->GetAt(i));
            pEntry->SetParent(this);
            // The entry has to name the folder's own list as its array, not the temporary one it
            // was read into.
            pEntry->SetParentArray(pList);
            pEntry->SetDocument(GetDocumentLink());
            pList->Add(pEntry);
        }
        // RemoveAll drops the pointers without deleting the objects, so the accepted entries now
        // stand in the folder's list alone.
        pRead->RemoveAll();
        ar.DeleteWhenDone(pRead.release());
    }
    if ((ar.IsStoring() && version == 1) || (ar.IsLoading() && version >= 2 && version <= 5))
        RebuildDocumentCache();
}

// The children are moved, not copied, and the source ends with empty lists. The source must be
// another folder: this one deletes its own children before it takes over the new ones.
void COrdner::TakeOverContent(COrdner& source)
{
    // The newest layout holds every stored field.
    for (Fields::Item item : Fields::Layouts().back().items)
    {
        if (CString* pText = Fields::Text(*this, item))
            *pText = *Fields::Text(source, item);
        else if (int* pValue = Fields::Int(*this, item))
            *pValue = *Fields::Int(source, item);
    }
    // These members are in no layout, so the loop above misses them; another unstored member that
    // should come along needs its own line here.
    m_Schnelltaste_Strg_Str = source.m_Schnelltaste_Strg_Str;
    m_CheckChildren_geschickt = source.m_CheckChildren_geschickt;
    m_modified = source.m_modified;
    m_InfoReadTimeStamp = source.m_InfoReadTimeStamp;
    SetStoreVersion(source.GetStoreVersion());
    CDataNote* pNote = source.m_DataNote;
    // The source lets go of the note before this folder takes it, so the two never hold the same
    // note.
    source.m_DataNote = nullptr;
    SetDataNote(pNote);
    DeleteMappen();
    DeleteOrdner();
    DeleteDokumente();
    for (CObArray* pList : {m_pMappen, m_pOrdner, m_pDokumente})
    {
        // The lists are paired by the type name of their entries, which puts each entry into the
        // list of its own kind.
        CObArray* pFrom = source.GetChildArrayByTypeName(GetChildArrayTypeName(pList));
        for (INT_PTR i = 0; i < pFrom->GetSize(); ++i)
        {
            auto* pEntry = static_cast<CTreeEntry*>(pFrom->GetAt(i));
            pEntry->SetParent(this);
            pEntry->SetParentArray(pList);
            pList->Add(pEntry);
        }
        pFrom->RemoveAll();
    }
}
