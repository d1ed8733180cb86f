#pragma once
// What the binder tests share: records with notes as the golden files hold them, the
// images of tests/data/folders/ made by make_binder_golden.py, and records written to
// and read from a memory archive under a file name ("." is the copy archive).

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

template <class TRecord> std::string Image(TRecord& record, const wchar_t* fileName = L"image")
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.m_strFileName = fileName;
        record.Serialize(ar);
        ar.Close();
    }
    const auto length = static_cast<size_t>(file.GetLength());
    BYTE* bytes = file.Detach();
    std::string image(reinterpret_cast<const char*>(bytes), length);
    std::free(bytes);
    return image;
}

// The archive's exceptions reach the caller.
template <class TRecord>
void ReadInto(TRecord& record, const std::string& image, const wchar_t* fileName = L"image")
{
    std::string copy = image;
    CMemFile file(reinterpret_cast<BYTE*>(copy.data()), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    ar.m_strFileName = fileName;
    record.Serialize(ar);
}

inline CMappeneintrag* EntryAt(CMappe& binder, INT_PTR index)
{
    return DYNAMIC_DOWNCAST(CMappeneintrag, binder.GetMappeneintraege()->GetAt(index));
}
