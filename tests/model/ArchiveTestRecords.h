#pragma once
// Two small record classes in the archive frame, as record classes build theirs:
// layout 1 holds a text, layout 2 the text and a number. One keeps its children in an
// object array created on first insertion, the other in a property sort.

#include "model/PropertySort.h"
#include "model/RecordArchiveFrame.h"
#include "model/TreeEntry.h"

class CArchiveTestRecord : public CTreeEntry
{
public:
    void Serialize(CArchive& ar) override;
    CString GetFieldText(const CString& fieldName) override;
    int SetFieldText(const CString& fieldName, const CString& value) override;
    void SetDocument(CObject* pDocument) override;

    // Links the child as the last one of the record's child list.
    virtual void AddChild(CTreeEntry* pChild) = 0;
    virtual CObArray* Children() = 0;

    CString m_Text;
    int m_Number = 0;

protected:
    // Writes or reads the child list through one pair of child-array operations.
    virtual void SerializeChildren(CArchive& ar, int withChildren) = 0;
    // Back to a new record: no children, empty fields, no note.
    void OnCloneLoading() override;
    virtual void DeleteChildren() = 0;

    RecordArchiveFrame m_Frame{2};
};

class CTestListRecord : public CArchiveTestRecord
{
    DECLARE_SERIAL(CTestListRecord)
public:
    CTestListRecord() = default;
    ~CTestListRecord() override;

    CString GetTypeName() override { return L"TestListRecord"; }
    CString GetChildArrayTypeName(CObArray* pArray) override;
    void AddChild(CTreeEntry* pChild) override;
    CObArray* Children() override { return m_children; }

    CObArray* m_children = nullptr;

protected:
    void SerializeChildren(CArchive& ar, int withChildren) override;
    void DeleteChildren() override;
};

class CTestSortRecord : public CArchiveTestRecord
{
    DECLARE_SERIAL(CTestSortRecord)
public:
    CTestSortRecord() = default;
    ~CTestSortRecord() override;

    CString GetTypeName() override { return L"TestSortRecord"; }
    CString GetChildArrayTypeName(CObArray* pArray) override;
    void AddChild(CTreeEntry* pChild) override;
    CObArray* Children() override { return m_sort; }

    CPropertySort* m_sort = nullptr;

protected:
    void SerializeChildren(CArchive& ar, int withChildren) override;
    void DeleteChildren() override;
};

// A record of the list class with the text, the number and a note with fixed dates.
CTestListRecord* NewListRecord(int noteId, int number);
CTestSortRecord* NewSortRecord(int noteId, int number);
// The tree of the golden files: a root with two children, the second of which keeps
// a grandchild in its property sort; note ids 1 to 4 and numbers 1 to 4 in that order.
CTestListRecord* NewGoldenTree();
// The note's dates have exact fractions, so their day numbers are the same however
// they are computed.
void FillFixedNote(CDataNote& note, int id);
