// Crafted and damaged archives of records: every object a load makes has one owner at
// most, so a hostile file fails the load instead of deleting an object twice or
// linking a record under itself. The archives are built here byte by byte from the
// record layouts (the class tags of the archive, the frame of ArchiveTestRecords).

#include "../platform/ArchiveBytes.h"
#include "ArchiveFiles.h"
#include "ArchiveTestRecords.h"

#include "model/DataNote.h"
#include "model/Structurpath.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace
{
// Counts the records of the classes below that are alive, so that a leak shows
// without a sanitizer too.
struct LiveRecords
{
    LiveRecords() { ++count; }
    ~LiveRecords() { --count; }
    static inline int count = 0;
};
} // namespace

class CLiveListRecord : public CTestListRecord, private LiveRecords
{
    DECLARE_SERIAL(CLiveListRecord)
};
IMPLEMENT_SERIAL(CLiveListRecord, CTreeEntry, 1)

// Keeps its children in a property sort that it writes and reads as a plain object array.
class CLiveSortArrayRecord : public CTestListRecord, private LiveRecords
{
    DECLARE_SERIAL(CLiveSortArrayRecord)
public:
    ~CLiveSortArrayRecord() override
    {
        DeleteChildEntries(m_sortAsArray);
        delete m_sortAsArray;
    }
    CObArray* Children() override { return m_sortAsArray; }
    CPropertySort* m_sortAsArray = nullptr;

protected:
    void SerializeChildren(CArchive& ar, int withChildren) override
    {
        if (ar.IsStoring())
            WritePropertySortAsArray(ar, m_sortAsArray, withChildren);
        else
            ReadChildArrayAsSort(ar, m_sortAsArray, withChildren);
    }
};
IMPLEMENT_SERIAL(CLiveSortArrayRecord, CTreeEntry, 1)

namespace
{
// Writes archive bytes as the framework lays them out: a class tag on a class's first
// object, 8000|index after; classes and objects share one index counter from 1.
class CraftedArchive
{
public:
    // Starts a new object and answers its index.
    WORD NewObject(const std::string& className, WORD schema = 1)
    {
        const auto known = m_classes.find(className);
        if (known != m_classes.end())
            Word(static_cast<WORD>(0x8000 | known->second));
        else
        {
            m_classes[className] = m_next++;
            Word(0xFFFF);
            Word(schema);
            Word(static_cast<WORD>(className.size()));
            m_bytes.insert(m_bytes.end(), className.begin(), className.end());
        }
        return m_next++;
    }
    void BackReference(WORD index) { Word(index); }
    void Null() { Word(0); }
    void Word(WORD value)
    {
        m_bytes.insert(m_bytes.end(), {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8)});
    }
    void Int(LONG value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<BYTE>(static_cast<DWORD>(value) >> (8 * i)));
    }
    void Text(const char* ascii)
    {
        m_bytes.insert(m_bytes.end(), {0xFF, 0xFE, 0xFF, static_cast<BYTE>(std::strlen(ascii))});
        for (const char* p = ascii; *p != '\0'; ++p)
            m_bytes.insert(m_bytes.end(), {static_cast<BYTE>(*p), 0x00});
    }
    void Date()
    {
        Int(0); // valid
        m_bytes.insert(m_bytes.end(), 8, 0x00);
    }
    // A data note object in layout 2; answers its index.
    WORD Note(LONG id)
    {
        const WORD index = NewObject("CDataNote");
        Int(2);
        Int(id);
        Int(0);
        Text("");
        for (int i = 0; i < 4; ++i)
            Date();
        Text("DataNote");
        return index;
    }
    // A record in layout 2 up to its child array, with a new note or the one given as a
    // back-reference; answers its index.
    WORD Record(const std::string& className, LONG number, WORD sharedNote = 0)
    {
        const WORD index = NewObject(className);
        Int(2);
        if (sharedNote != 0)
            BackReference(sharedNote);
        else
            m_lastNote = Note(number);
        Text("r");
        Int(number);
        return index;
    }
    WORD LastNote() const { return m_lastNote; }
    WORD Array(WORD count)
    {
        const WORD index = NewObject("CObArray", 0);
        Word(count);
        return index;
    }
    WORD Leaf(LONG number)
    {
        const WORD index = Record("CLiveListRecord", number);
        Array(0);
        return index;
    }
    const Bytes& bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
    std::map<std::string, WORD> m_classes;
    WORD m_next = 1;
    WORD m_lastNote = 0;
};

Bytes ChildArrayReferringToItsParentsArray()
{
    CraftedArchive a;
    a.Record("CLiveListRecord", 1);
    const WORD parentsArray = a.Array(1);
    a.Record("CLiveListRecord", 2);
    a.BackReference(parentsArray);
    return a.bytes();
}

Bytes TwoRecordsNamingOneChildArray()
{
    CraftedArchive a;
    a.Record("CLiveListRecord", 1);
    a.Array(2);
    a.Record("CLiveListRecord", 2);
    const WORD shared = a.Array(0);
    a.Record("CLiveListRecord", 3);
    a.BackReference(shared);
    return a.bytes();
}

Bytes TwoRecordsNamingOneNote()
{
    CraftedArchive a;
    a.Record("CLiveListRecord", 1);
    a.Array(2);
    a.Leaf(2);
    a.Record("CLiveListRecord", 3, a.LastNote());
    a.Array(0);
    return a.bytes();
}

Bytes ReferenceToTheSortArrayReadAsSort()
{
    // The sort record's array is emptied into its property sort and deleted when the
    // archive is done; a later child array names it.
    CraftedArchive a;
    a.Record("CLiveListRecord", 1);
    a.Array(2);
    a.Record("CLiveSortArrayRecord", 2);
    const WORD sortArray = a.Array(1);
    a.Leaf(3);
    a.Record("CLiveListRecord", 4);
    a.Array(1);
    a.BackReference(sortArray);
    return a.bytes();
}

Bytes RecordUnderItself()
{
    CraftedArchive a;
    const WORD root = a.Record("CLiveListRecord", 1);
    a.Array(1);
    a.Record("CLiveListRecord", 2);
    a.Array(1);
    a.BackReference(root);
    return a.bytes();
}

Bytes ChildArrayNamingOneChildTwice()
{
    CraftedArchive a;
    a.Record("CLiveListRecord", 1);
    a.Array(3);
    const WORD child = a.Leaf(2);
    a.BackReference(child);
    a.Leaf(3);
    return a.bytes();
}

Bytes ChildArrayNamingAGrandchild()
{
    // The grandchild comes between the array's own children and belongs to its parent.
    CraftedArchive a;
    a.Record("CLiveListRecord", 1);
    a.Array(3);
    a.Record("CLiveListRecord", 2);
    a.Array(1);
    const WORD grandchild = a.Leaf(3);
    a.BackReference(grandchild);
    a.Leaf(4);
    return a.bytes();
}

Bytes CutInTheMiddleOfAChildArray()
{
    // Three children announced, two read, the third cut after its class tag.
    CraftedArchive a;
    a.Record("CLiveListRecord", 1);
    a.Array(3);
    a.Leaf(2);
    a.Leaf(3);
    a.NewObject("CLiveListRecord");
    return a.bytes();
}

struct CraftedCase
{
    const char* name;
    Bytes bytes;
    int cause;
};

std::vector<CraftedCase> CraftedCases()
{
    return {
        {"a child array that refers back to its parent's array", ChildArrayReferringToItsParentsArray(),
         CArchiveException::badIndex},
        {"two records naming one child array", TwoRecordsNamingOneChildArray(), CArchiveException::badIndex},
        {"two records naming one data note", TwoRecordsNamingOneNote(), CArchiveException::badIndex},
        {"a back-reference to the array read as a sort", ReferenceToTheSortArrayReadAsSort(),
         CArchiveException::badIndex},
        {"a record in its own child array's child array", RecordUnderItself(), CArchiveException::badIndex},
        {"a child array naming one of its children twice", ChildArrayNamingOneChildTwice(),
         CArchiveException::badIndex},
        {"a child array naming a grandchild between its children", ChildArrayNamingAGrandchild(),
         CArchiveException::badIndex},
        {"an archive cut in the middle of a child array", CutInTheMiddleOfAChildArray(),
         CArchiveException::endOfFile},
    };
}
} // namespace

TEST(ArchiveOwnership, CraftedArchivesFailTheLoadAndLeaveNothingBehind)
{
    // The tree open before the load.
    std::unique_ptr<CTestListRecord> open(NewGoldenTree());
    const Bytes openBefore = WriteObjectToFile(open.get());
    for (const CraftedCase& c : CraftedCases())
    {
        const int liveBefore = LiveRecords::count;
        CObject* pRead = nullptr;
        EXPECT_EQ(
            ArchiveFailureCause([&] { pRead = ReadObjectFromFile(c.bytes, RUNTIME_CLASS(CTreeEntry)); }),
            c.cause)
            << c.name;
        EXPECT_EQ(pRead, nullptr) << c.name;
        EXPECT_EQ(LiveRecords::count, liveBefore) << c.name;
    }
    EXPECT_EQ(WriteObjectToFile(open.get()), openBefore);
}

TEST(ArchiveOwnership, TheCraftedArchivesReadWithoutTheirFault)
{
    // The same builder with every object new reads: the cases fail for their fault alone.
    CraftedArchive a;
    a.Record("CLiveListRecord", 1);
    a.Array(3);
    a.Leaf(2);
    a.Record("CLiveSortArrayRecord", 3);
    a.Array(1);
    a.Leaf(4);
    a.Leaf(5);
    std::unique_ptr<CObject> read(ReadObjectFromFile(a.bytes(), RUNTIME_CLASS(CTreeEntry)));
    auto* root = dynamic_cast<CLiveListRecord*>(read.get());
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->m_children->GetSize(), 3);
    auto* sorted = dynamic_cast<CLiveSortArrayRecord*>(root->m_children->GetAt(1));
    ASSERT_NE(sorted, nullptr);
    ASSERT_EQ(sorted->m_sortAsArray->GetSize(), 1);
    auto* grandchild = static_cast<CTestListRecord*>(sorted->m_sortAsArray->GetAt(0));
    EXPECT_EQ(grandchild->m_Number, 4);
    EXPECT_EQ(grandchild->GetParent(), sorted);
    EXPECT_EQ(grandchild->GetDataNote()->GetId(), 4);
}

TEST(ArchiveOwnership, ARecordInAnArrayAmongTheChildrenGoesWhenTheLoadEnds)
{
    // The child array holds an array, not a record: the archive keeps that array until
    // it is done, and the record inside it, which nobody took, goes with it.
    CraftedArchive a;
    a.Record("CLiveListRecord", 1);
    a.Array(1);
    a.Array(1);
    a.Leaf(2);
    const int liveBefore = LiveRecords::count;
    std::unique_ptr<CObject> read(ReadObjectFromFile(a.bytes(), RUNTIME_CLASS(CTreeEntry)));
    auto* root = dynamic_cast<CLiveListRecord*>(read.get());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->m_children->GetSize(), 0);
    EXPECT_EQ(LiveRecords::count, liveBefore + 1);
}

TEST(ArchiveOwnership, AStructurePathSharesARecordOfTheTreeByBackReference)
{
    // One archive holds a tree and then a path to its second child: the path's record
    // is a back-reference, which the path uses without owning it.
    std::unique_ptr<CTestListRecord> tree(NewGoldenTree());
    CStructurpath path;
    path.SetRecord(static_cast<CTreeEntry*>(tree->m_children->GetAt(1)));
    const Bytes bytes = StoreBytes(
        [&](CArchive& ar)
        {
            ar.WriteObject(tree.get());
            ar.WriteObject(&path);
        });

    LoadingArchive loading(bytes);
    std::unique_ptr<CObject> treeRead(loading.ar->ReadObject(RUNTIME_CLASS(CTestListRecord)));
    std::unique_ptr<CObject> pathRead(loading.ar->ReadObject(RUNTIME_CLASS(CStructurpath)));
    loading.ar->Close();
    auto* root = static_cast<CTestListRecord*>(treeRead.get());
    EXPECT_EQ(static_cast<CStructurpath*>(pathRead.get())->GetRecord(), root->m_children->GetAt(1));
}
