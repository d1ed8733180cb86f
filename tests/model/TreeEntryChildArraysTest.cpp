/*
 * Checks how a record's child arrays go through an archive and come back linked to their new
 * owner. Each write or read operation takes the archive, the array and a flag for whether there
 * are children; with 0 it leaves the archive alone. Most tests store to a byte image, load it into
 * a fresh owner and compare the numbers and links of the children. The last two watch a record's
 * deletion, to see which parent, document and siblings it can still reach at that moment.
 */
#include "../platform/ArchiveBytes.h"
#include "ArchiveTestRecords.h"

#include "model/DataNote.h"
#include "model/PropertySort.h"
#include "model/TreeDocument.h"
#include "model/TreeEntryNotify.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A record that owns the arrays handed to its child-array operations, as record
// classes do with their members.
class CArrayOwner : public CTestListRecord
{
public:
    // Ends the children first and then the arrays that were created with new; m_embedded is a
    // member, so just its children are deleted. Arrays that were never created are null here, and
    // DeleteChildEntries accepts that.
    ~CArrayOwner() override
    {
        DeleteChildEntries(m_array);
        delete m_array;
        DeleteChildEntries(&m_embedded);
        DeleteChildEntries(m_sortAsArray);
        delete m_sortAsArray;
    }
    CObArray* m_array = nullptr;
    CObArray m_embedded;
    CPropertySort* m_sortAsArray = nullptr;
};

CTreeEntry* EntryAt(const CObArray* pArray, INT_PTR index)
{
    return static_cast<CTreeEntry*>(pArray->GetAt(index));
}

// A child carries three links that must agree: its parent, the very array that holds it and the
// document. An empty array passes without a check, so the tests compare size or numbers as well.
void ExpectLinkedTo(const CObArray* pArray, CTreeEntry* pParent, CTreeDocument* pDocument)
{
    for (INT_PTR i = 0; i < pArray->GetSize(); ++i)
    {
        CTreeEntry* child = EntryAt(pArray, i);
        EXPECT_EQ(child->GetParent(), pParent);
        EXPECT_EQ(child->GetParentArray(), pArray);
        EXPECT_EQ(child->GetDocumentLink(), pDocument);
    }
}

// Identifies records by m_Number, which a record brings back from the archive, whereas its address
// differs after loading.
std::vector<int> NumbersOf(const CObArray* pArray)
{
    std::vector<int> numbers;
    for (INT_PTR i = 0; i < pArray->GetSize(); ++i)
        numbers.push_back(static_cast<CTestListRecord*>(pArray->GetAt(i))->m_Number);
    return numbers;
}
} // namespace

TEST(TreeEntryChildArrays, WithoutChildrenTheyNeitherWriteNorRead)
{
    CArrayOwner owner;
    const Bytes image = StoreBytes(
        [&](CArchive& ar)
        {
            // With the flag at 0 the answer is still 1: having nothing to write counts as success,
            // and no array is created for it.
            EXPECT_EQ(owner.WriteChildArray(ar, owner.m_array, 0), 1);
            EXPECT_EQ(owner.WriteChildArrayOf(ar, &owner.m_embedded, 0), 1);
            EXPECT_EQ(owner.WritePropertySortAsArray(ar, owner.m_sortAsArray, 0), 1);
            EXPECT_EQ(owner.WritePropertySort(ar, owner.m_sortAsArray, 0), 1);
        });
    EXPECT_TRUE(image.empty());
    EXPECT_EQ(owner.m_array, nullptr);
    EXPECT_EQ(owner.m_sortAsArray, nullptr);

    // There is no byte to read, so an operation that touched the archive in spite of the 0 would
    // run past its end.
    LoadingArchive loading(Bytes{});
    EXPECT_EQ(owner.ReadChildArray(*loading.ar, owner.m_array, 0), 1);
    EXPECT_EQ(owner.ReadChildrenInto(*loading.ar, &owner.m_embedded, 0), 1);
    EXPECT_EQ(owner.ReadChildArrayAsSort(*loading.ar, owner.m_sortAsArray, 0), 1);
    EXPECT_EQ(owner.ReadPropertySort(*loading.ar, owner.m_sortAsArray, 0), 1);
    EXPECT_EQ(owner.m_array, nullptr);
    EXPECT_EQ(owner.m_sortAsArray, nullptr);
}

TEST(TreeEntryChildArrays, WritingDropsRecordsThatNoLongerLive)
{
    CArrayOwner owner;
    owner.AddChild(NewListRecord(1, 1));
    CTestListRecord* gone = NewListRecord(2, 2);
    owner.AddChild(gone);
    owner.AddChild(NewListRecord(3, 3));
    // The list now has four entries, of which two are usable: record 1, a stale address, record 3
    // and, after the next line, a null.
    delete gone; // the array still holds its address
    owner.m_children->Add(nullptr);

    const Bytes image = StoreBytes([&](CArchive& ar) { owner.WriteChildArray(ar, owner.m_children, 1); });
    // Writing cleans the owner's own list too, not just the image, so the stale address is gone
    // from memory as well.
    EXPECT_EQ(NumbersOf(owner.m_children), (std::vector<int>{1, 3}));

    CArrayOwner reader;
    LoadingArchive loading(image);
    // The array pointer is null before the call; reading creates the array and stores it there.
    reader.ReadChildArray(*loading.ar, reader.m_array, 1);
    ASSERT_NE(reader.m_array, nullptr);
    EXPECT_EQ(NumbersOf(reader.m_array), (std::vector<int>{1, 3}));
}

TEST(TreeEntryChildArrays, ReadChildArrayKeepsOnlyRecordsLinkedToTheOwner)
{
    // An array of a record, a note, a null and a record.
    CObArray written;
    // The array written here holds bare pointers and deletes nothing, so the records need an owner
    // of their own.
    std::unique_ptr<CTestListRecord> first(NewListRecord(1, 1));
    CDataNote stray;
    std::unique_ptr<CTestListRecord> second(NewListRecord(2, 2));
    written.Add(first.get());
    written.Add(&stray);
    written.Add(nullptr);
    written.Add(second.get());
    // Stored directly as an object, past WriteChildArray and its cleaning, so that the note and
    // the null really get into the image.
    const Bytes image = StoreBytes([&](CArchive& ar) { ar.WriteObject(&written); });

    CTreeDocument document;
    CArrayOwner owner;
    // Set before reading, because the children take their document link from the owner.
    owner.SetDocumentOnly(&document);
    LoadingArchive loading(image);
    EXPECT_EQ(owner.ReadChildArray(*loading.ar, owner.m_array, 1), 1);
    ASSERT_NE(owner.m_array, nullptr);
    EXPECT_EQ(NumbersOf(owner.m_array), (std::vector<int>{1, 2}));
    ExpectLinkedTo(owner.m_array, &owner, &document);
}

TEST(TreeEntryChildArrays, ReadPropertySortRemovesNullsAndKeepsTheOrder)
{
    CPropertySort written;
    std::unique_ptr<CTestListRecord> first(NewListRecord(1, 1));
    std::unique_ptr<CTestListRecord> second(NewListRecord(2, 2));
    written.Add(nullptr);
    written.Add(second.get());
    written.Add(nullptr);
    written.Add(first.get());
    const Bytes image = StoreBytes([&](CArchive& ar) { ar.WriteObject(&written); });

    CTestSortRecord owner;
    LoadingArchive loading(image);
    EXPECT_EQ(owner.ReadPropertySort(*loading.ar, owner.m_sort, 1), 1);
    ASSERT_NE(owner.m_sort, nullptr);
    // Record 2 was stored ahead of record 1 and stays there: the nulls are closed up, but reading
    // does not sort.
    EXPECT_EQ(NumbersOf(owner.m_sort), (std::vector<int>{2, 1}));
    ExpectLinkedTo(owner.m_sort, &owner, nullptr);
}

TEST(TreeEntryChildArrays, ChildrenReadIntoAnArrayJoinTheOnesItHolds)
{
    CArrayOwner writer;
    // AttachAsChild takes the array pointer by reference, since it may have to create the array,
    // so the address of the member needs a variable.
    CObArray* list = &writer.m_embedded;
    CTreeEntry::AttachAsChild(NewListRecord(1, 1), list, &writer, 0);
    CTreeEntry::AttachAsChild(NewListRecord(2, 2), list, &writer, 0);
    const Bytes image =
        StoreBytes([&](CArchive& ar) { writer.WriteChildArrayOf(ar, &writer.m_embedded, 1); });

    CArrayOwner reader;
    CObArray* readerList = &reader.m_embedded;
    CTreeEntry::AttachAsChild(NewListRecord(0, 0), readerList, &reader, 0);
    LoadingArchive loading(image);
    EXPECT_EQ(reader.ReadChildrenInto(*loading.ar, &reader.m_embedded, 1), 1);
    // Record 0 was there before, and the two records read are appended behind it without replacing
    // it.
    EXPECT_EQ(NumbersOf(&reader.m_embedded), (std::vector<int>{0, 1, 2}));
    ExpectLinkedTo(&reader.m_embedded, &reader, nullptr);
}

TEST(TreeEntryChildArrays, ANullArrayIsWrittenAsANullObject)
{
    CArrayOwner owner;
    // The flag says there are children although the array is null, so a null object is written.
    // Without it the reader, called with the same flag, would find nothing to read.
    const Bytes image = StoreBytes([&](CArchive& ar) { owner.WriteChildArrayOf(ar, nullptr, 1); });
    EXPECT_EQ(image, (Bytes{0x00, 0x00}));
    CArrayOwner reader;
    LoadingArchive loading(image);
    // Reading the null object succeeds and leaves the embedded array empty.
    EXPECT_EQ(reader.ReadChildrenInto(*loading.ar, &reader.m_embedded, 1), 1);
    EXPECT_EQ(reader.m_embedded.GetSize(), 0);
}

TEST(TreeEntryChildArrays, SortsWrittenAsArraysStayApartInOneArchive)
{
    // Two records of one archive each write their sort as a plain object array; each
    // must read back its own children.
    CArrayOwner first;
    CArrayOwner second;
    for (CArrayOwner* owner : {&first, &second})
    {
        owner->m_sortAsArray = new CPropertySort; // owned by the record
        CObArray* list = owner->m_sortAsArray;
        const int base = owner == &first ? 10 : 20;
        // The second argument becomes the record's number, so the first owner gets 11 and 12 and
        // the second 21 and 22. A mix-up between the two lists would show at once.
        CTreeEntry::AttachAsChild(NewListRecord(base, base + 1), list, owner, 0);
        CTreeEntry::AttachAsChild(NewListRecord(base, base + 2), list, owner, 0);
    }
    const Bytes image = StoreBytes(
        [&](CArchive& ar)
        {
            // An archive knows stored objects by address and writes one it has met before as a
            // reference back. If both sorts went through temporary arrays at the same address, the
            // second owner would read back 11 and 12.
            first.WritePropertySortAsArray(ar, first.m_sortAsArray, 1);
            second.WritePropertySortAsArray(ar, second.m_sortAsArray, 1);
        });
    // The sort that was written keeps its children; writing it as an array does not empty it.
    EXPECT_EQ(first.m_sortAsArray->GetSize(), 2);

    CArrayOwner firstRead;
    CArrayOwner secondRead;
    LoadingArchive loading(image);
    firstRead.ReadChildArrayAsSort(*loading.ar, firstRead.m_sortAsArray, 1);
    secondRead.ReadChildArrayAsSort(*loading.ar, secondRead.m_sortAsArray, 1);
    ASSERT_NE(firstRead.m_sortAsArray, nullptr);
    ASSERT_NE(secondRead.m_sortAsArray, nullptr);
    EXPECT_EQ(NumbersOf(firstRead.m_sortAsArray), (std::vector<int>{11, 12}));
    EXPECT_EQ(NumbersOf(secondRead.m_sortAsArray), (std::vector<int>{21, 22}));
    ExpectLinkedTo(firstRead.m_sortAsArray, &firstRead, nullptr);
    ExpectLinkedTo(secondRead.m_sortAsArray, &secondRead, nullptr);
}

TEST(TreeEntryChildArrays, ASortWrittenAsAnArrayIsAPlainObjectArray)
{
    CArrayOwner owner;
    // The sort is still null here, and with the flag at 1 the call creates an empty one. The image
    // names CObArray as the class, so a reader sees an ordinary array and no sort.
    const Bytes image =
        StoreBytes([&](CArchive& ar) { owner.WritePropertySortAsArray(ar, owner.m_sortAsArray, 1); });
    ASSERT_NE(owner.m_sortAsArray, nullptr);
    EXPECT_EQ(image, Concat({{0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00}, Ascii("CObArray"), {0x00, 0x00}}));
}

namespace
{
// What a record reached when it went: as a record whose destructor tells its document,
// it walks up from its parent and across its parent's list.
struct ReachedOnDeletion
{
    bool bGone = false;
    CTreeEntry* pParent = nullptr;
    CTreeDocument* pDocument = nullptr;
    std::vector<CObject*> siblings;
    // Holds this, so the struct must stay where it is while a record has the observer.
    CTreeEntryNotify observer{[this](CTreeEntry* pEntry, CObject*) { Note(pEntry); }, nullptr};

    void Note(CTreeEntry* pEntry)
    {
        bGone = true;
        pParent = pEntry->GetParent();
        pDocument = pEntry->GetDocument();
        if (const CObArray* pList = pEntry->GetParentArray())
        {
            for (INT_PTR i = 0; i < pList->GetSize(); ++i)
            {
                // Slots already set to null are passed over; what remains are the siblings that
                // the record could still follow.
                if (pList->GetAt(i) != nullptr)
                    siblings.push_back(pList->GetAt(i));
            }
        }
    }
};
} // namespace

TEST(TreeEntryChildArrays, ARecordDroppedFromItsListReachesNothingOfTheRecordItWasReadFor)
{
    CArrayOwner writer;
    CObArray* list = &writer.m_embedded;
    CTreeEntry::AttachAsChild(NewListRecord(1, 1), list, &writer, 0);
    const Bytes image =
        StoreBytes([&](CArchive& ar) { writer.WriteChildArrayOf(ar, &writer.m_embedded, 1); });

    CTreeDocument document;
    ReachedOnDeletion reached;
    LoadingArchive loading(image);
    // Held by pointer so that the owner can be ended before the archive, which is the order under
    // test.
    auto reader = std::make_unique<CArrayOwner>();
    reader->SetDocumentOnly(&document);
    reader->ReadChildrenInto(*loading.ar, &reader->m_embedded, 1);
    ASSERT_EQ(reader->m_embedded.GetSize(), 1);
    ExpectLinkedTo(&reader->m_embedded, reader.get(), &document);
    CTreeEntry* pDropped = EntryAt(&reader->m_embedded, 0);
    pDropped->AddDestroyObserver(&reached.observer);
    // Takes the record off the list without deleting it; otherwise the owner's destructor would
    // delete it, and the archive again later.
    reader->m_embedded.RemoveAll();
    CTreeEntry::DropReadRecord(*loading.ar, pDropped);
    // Dropping cuts the links at once and not at deletion, so the record can outlive its former
    // owner without pointing at it.
    EXPECT_EQ(pDropped->GetParent(), nullptr);
    EXPECT_EQ(pDropped->GetParentArray(), nullptr);
    EXPECT_EQ(pDropped->GetDocument(), nullptr);
    EXPECT_EQ(pDropped->GetRootDocument(), nullptr);

    // The record it was read for goes first, as after a failed read; the archive deletes
    // the dropped record only when it is done.
    reader.reset();
    EXPECT_FALSE(reached.bGone);
    // Closing the archive is what finally deletes the dropped record and sets off the observer.
    loading.ar->Close();
    EXPECT_TRUE(reached.bGone);
    EXPECT_EQ(reached.pParent, nullptr);
    EXPECT_EQ(reached.pDocument, nullptr);
    EXPECT_TRUE(reached.siblings.empty());
}

TEST(TreeEntryChildArrays, ARecordDeletedWithItsListMeetsNoSiblingDeletedBeforeIt)
{
    // Declared outside the block, since the observer runs while the owner is being destroyed and
    // the results are read after that.
    ReachedOnDeletion reached;
    CTreeEntry* pLast = nullptr;
    {
        CArrayOwner owner;
        CObArray* list = &owner.m_embedded;
        CTreeEntry::AttachAsChild(NewListRecord(1, 1), list, &owner, 0);
        CTreeEntry* pWalking = NewListRecord(2, 2);
        CTreeEntry::AttachAsChild(pWalking, list, &owner, 0);
        pLast = NewListRecord(3, 3);
        CTreeEntry::AttachAsChild(pLast, list, &owner, 0);
        // Watches the middle one of three, so that at its end one neighbour is already gone and
        // one is still to come. Slots 0 and 1 must then be null, and slot 2 still holds record 3.
        pWalking->AddDestroyObserver(&reached.observer);
    }
    ASSERT_TRUE(reached.bGone);
    // Neither the first record, deleted before it, nor its own slot: only the one to come.
    EXPECT_EQ(reached.siblings, std::vector<CObject*>{pLast});
}
