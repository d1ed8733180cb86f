/*
 * Implements the records that the archive tests build, store and read back. The shared base leaves
 * the common part of the layout and the common fields to m_Frame and adds a text and a number; the
 * two concrete types differ in their child container, a plain array or a property sort. A record
 * owns its note, its container and its children, so deleting the root frees the whole tree. The
 * builders at the end use fixed values only, so a tree gives the same bytes on every run.
 */
#include "ArchiveTestRecords.h"

#include "foundation/text/numbers/NumberTexts.h"
#include "model/DataNote.h"
#include "platform/Archive.h"

// The 1 is the schema in the archive's class tag, separate from the version that m_Frame hands to
// Serialize's callbacks. The runtime base is CTreeEntry, so a read that asks for CTreeEntry
// accepts both types.
IMPLEMENT_SERIAL(CTestListRecord, CTreeEntry, 1)
IMPLEMENT_SERIAL(CTestSortRecord, CTreeEntry, 1)

void CArchiveTestRecord::Serialize(CArchive& ar)
{
    // The frame calls back twice, for the own fields and then for the children; storing and
    // loading must keep the same field order.
    m_Frame.Serialize(
        *this, ar,
        [this](CArchive& archive, int version)
        {
            if (archive.IsStoring())
            {
                archive << m_Text;
                if (version >= 2)
                    archive << m_Number;
                return;
            }
            archive >> m_Text;
            // A version 1 record holds no number, so m_Number keeps the value it had.
            if (version >= 2)
                archive >> m_Number;
        },
        [this](CArchive& archive, int /*version*/, int withChildren)
        { SerializeChildren(archive, withChildren); });
}

CString CArchiveTestRecord::GetFieldText(const CString& fieldName)
{
    // The frame is asked first; an empty optional means that the name is not one of its fields.
    if (std::optional<CString> text = m_Frame.GetFieldText(*this, fieldName))
        return *text;
    if (fieldName == L"Text")
        return m_Text;
    if (fieldName == L"Number")
        return IntToStr(m_Number);
    return CString();
}

int CArchiveTestRecord::SetFieldText(const CString& fieldName, const CString& value)
{
    // An answer of 0 from the frame is still an answer and is returned; only an empty optional
    // goes on to the own fields.
    if (std::optional<int> answer = m_Frame.SetFieldText(*this, fieldName, value))
        return *answer;
    if (fieldName == L"Text")
    {
        m_Text = value;
        return 1;
    }
    if (fieldName == L"Number")
    {
        m_Number = StrToInt(value);
        return 1;
    }
    return 0;
}

void CArchiveTestRecord::SetDocument(CObject* pDocument)
{
    CTreeEntry::SetDocument(pDocument);
    SetDocumentOfChildren(Children(), pDocument);
}

// Brings the record back to blank, so that nothing of its old content mixes with what is loaded
// next.
void CArchiveTestRecord::OnCloneLoading()
{
    DeleteChildren();
    m_Text.Empty();
    m_Number = 0;
    DropDataNote();
}

CTestListRecord::~CTestListRecord()
{
    // Must happen in this destructor: in the base's, m_children would be gone and a virtual call
    // would no longer reach this class.
    DeleteChildren();
}

CString CTestListRecord::GetChildArrayTypeName(CObArray* pArray)
{
    // Without the null test, a null argument would match a record that has no array yet.
    return pArray != nullptr && pArray == m_children ? CString(L"Liste") : CString();
}

void CTestListRecord::AddChild(CTreeEntry* pChild)
{
    AttachAsChild(pChild, m_children, this, 0);
}

void CTestListRecord::SerializeChildren(CArchive& ar, int withChildren)
{
    if (ar.IsStoring())
        WriteChildArray(ar, m_children, withChildren);
    else
        ReadChildArray(ar, m_children, withChildren);
}

void CTestListRecord::DeleteChildren()
{
    // The children go before the array that lists them. The null afterwards lets the destructor
    // run this again after OnCloneLoading.
    DeleteChildEntries(m_children);
    delete m_children;
    m_children = nullptr;
}

CTestSortRecord::~CTestSortRecord()
{
    DeleteChildren();
}

CString CTestSortRecord::GetChildArrayTypeName(CObArray* pArray)
{
    return pArray != nullptr && pArray == m_sort ? CString(L"Sortiert") : CString();
}

void CTestSortRecord::AddChild(CTreeEntry* pChild)
{
    // Created here because the call below gets only a local copy of the pointer; an array made for
    // a null one would not reach m_sort.
    if (m_sort == nullptr)
        m_sort = new CPropertySort; // owned by this record
    CObArray* array = m_sort;
    AttachAsChild(pChild, array, this, 0);
}

void CTestSortRecord::SerializeChildren(CArchive& ar, int withChildren)
{
    if (ar.IsStoring())
        WritePropertySort(ar, m_sort, withChildren);
    else
        ReadPropertySort(ar, m_sort, withChildren);
}

void CTestSortRecord::DeleteChildren()
{
    DeleteChildEntries(m_sort);
    delete m_sort;
    m_sort = nullptr;
}

namespace
{
template <class TRecord> TRecord* NewRecord(int noteId, int number)
{
    auto* record = new TRecord; // owned by the caller
    // The umlaut and the sharp s take the text beyond ASCII.
    record->m_Text = L"Grüße";
    record->m_Number = number;
    auto* note = new CDataNote; // owned by the record
    FillFixedNote(*note, noteId);
    record->SetDataNote(note);
    return record;
}
} // namespace

CTestListRecord* NewListRecord(int noteId, int number)
{
    return NewRecord<CTestListRecord>(noteId, number);
}

CTestSortRecord* NewSortRecord(int noteId, int number)
{
    return NewRecord<CTestSortRecord>(noteId, number);
}

// A list record 1 holds list record 2 and sort record 3, which holds list record 4; note ids equal
// the numbers. That covers both container kinds and three levels. The caller owns the root alone.
CTestListRecord* NewGoldenTree()
{
    CTestListRecord* root = NewListRecord(1, 1);
    root->AddChild(NewListRecord(2, 2));
    CTestSortRecord* sorted = NewSortRecord(3, 3);
    root->AddChild(sorted);
    sorted->AddChild(NewListRecord(4, 4));
    return root;
}

void FillFixedNote(CDataNote& note, int id)
{
    note.SetId(id);
    note.SetObjectTyp(L"DataNote");
    // The times are whole quarters of a day (0, 0.75, 0.25, 0.5), which a double holds exactly, so
    // stored notes can be compared byte by byte.
    note.SetLetzte_Anderung(COleDateTime(2024, 3, 1, 0, 0, 0));
    note.SetGeandert_von(COleDateTime(2024, 2, 29, 18, 0, 0));
    note.SetErstellt_am(COleDateTime(2023, 1, 2, 6, 0, 0));
    note.SetErstellt_von(COleDateTime(2023, 1, 2, 12, 0, 0));
}
