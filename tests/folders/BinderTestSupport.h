#pragma once
// What the binder tests share: records with notes as the golden files hold them and
// the images of tests/data/folders/ made by make_binder_golden.py.

#include "FolderTestSupport.h"

#include "folders/Mappe.h"
#include "folders/Mappeneintrag.h"
#include "model/DataNote.h"

// The note of the golden files: the fixed clock's dates and the id.
inline CDataNote* GoldenNote(int id)
{
    auto* pNote = new CDataNote; // the record's once set
    pNote->SetObjectTyp(L"DataNote");
    pNote->SetId(id);
    return pNote;
}

inline CMappeneintrag* NewEntry(int noteId, const CString& bezeichnung, const CString& kommentar,
                                const CString& dateiname)
{
    auto* pEntry = new CMappeneintrag; // the caller's
    pEntry->SetDataNote(GoldenNote(noteId));
    pEntry->SetBezeichnung(bezeichnung);
    pEntry->SetKommentar(kommentar);
    pEntry->SetDateiname(dateiname);
    return pEntry;
}

// Links the entry as the binder's last entry.
inline CMappeneintrag* AppendEntry(CMappe& binder, CMappeneintrag* pEntry)
{
    CTreeEntry::AttachAsChild(pEntry, *binder.GetMappeneintraegeMember(), &binder, 0);
    return pEntry;
}

inline CMappeneintrag* EntryAt(CMappe& binder, INT_PTR index)
{
    return DYNAMIC_DOWNCAST(CMappeneintrag, binder.GetMappeneintraege()->GetAt(index));
}
