// The stored layout of binders and binder entries against the golden images of
// tests/data/folders/, made by make_binder_golden.py there.
#include "BinderTestSupport.h"

#include "platform/Exceptions.h"

namespace
{
// The note ids 1, 2 and 3 and the texts must match the golden image byte for byte. One entry has a
// comment and the other has none, so both forms are covered.
void FillRechnungen(CMappe& binder)
{
    binder.SetDataNote(GoldenNote(1));
    binder.SetBezeichnung(L"Rechnungen");
    binder.SetKommentar(L"a\r\nb");
    AppendEntry(binder, NewEntry(2, L"Bild 1", L"", L"/daten/Post/Bild0001.tif"));
    AppendEntry(binder, NewEntry(3, L"Brief", L"gelesen", L"/daten/Post/Brief.pdf"));
}
} // namespace

TEST_F(FolderTest, ABinderWithTwoEntriesWritesAndReadsItsGoldenImage)
{
    CMappe binder;
    FillRechnungen(binder);
    const std::string golden = FolderGolden("mappe_rechnungen.bin");
    EXPECT_EQ(Image(binder), golden);

    CMappe read;
    ReadInto(read, golden);
    EXPECT_EQ(read.GetBezeichnung(), CString(L"Rechnungen"));
    EXPECT_EQ(read.GetKommentar(), CString(L"a\r\nb"));
    ASSERT_EQ(read.GetMappeneintraege()->GetSize(), 2);
    CMappeneintrag* pSecond = EntryAt(read, 1);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->GetDateiname(), CString(L"/daten/Post/Brief.pdf"));
    EXPECT_EQ(pSecond->GetKommentar(), CString(L"gelesen"));
    // The links to the parent and its list must point at the binder that was read into, not at
    // anything from the writing side.
    EXPECT_EQ(pSecond->GetParent(), &read);
    EXPECT_EQ(pSecond->GetParentArray(), read.GetMappeneintraege());
    // Writing the read binder again catches a field that was lost in reading but is not compared
    // above.
    EXPECT_EQ(Image(read), golden);
}

TEST_F(FolderTest, ABinderWithoutEntriesWritesAnEmptyListAndReadsBackEmpty)
{
    CMappe binder;
    binder.SetDataNote(GoldenNote(1));
    binder.SetBezeichnung(L"Leer");
    const std::string golden = FolderGolden("mappe_ohne_eintraege.bin");
    EXPECT_EQ(Image(binder), golden);

    CMappe read;
    // An entry from before the read shows that reading replaces the list instead of adding to it.
    AppendEntry(read, NewEntry(9, L"alt", L"", L"/alt.tif"));
    ReadInto(read, golden);
    EXPECT_FALSE(read.HasMappeneintraege());
    EXPECT_EQ(Image(read), golden);
}

TEST_F(FolderTest, AnEntryWritesAndReadsItsGoldenImage)
{
    std::unique_ptr<CMappeneintrag> pEntry(NewEntry(1, L"Bild 1", L"", L"/daten/Post/Bild0001.tif"));
    const std::string golden = FolderGolden("mappeneintrag_bild.bin");
    EXPECT_EQ(Image(*pEntry), golden);

    CMappeneintrag read;
    ReadInto(read, golden);
    EXPECT_EQ(read.GetBezeichnung(), CString(L"Bild 1"));
    EXPECT_EQ(read.GetDateiname(), CString(L"/daten/Post/Bild0001.tif"));
    EXPECT_EQ(Image(read), golden);
}

TEST_F(FolderTest, AWriteDropsEntrySlotsThatHoldNoRecord)
{
    CMappe binder;
    FillRechnungen(binder);
    // The empty slot goes between the two entries, so the one behind it has to move up.
    binder.GetMappeneintraege()->InsertAt(1, static_cast<CObject*>(nullptr));
    EXPECT_EQ(Image(binder), FolderGolden("mappe_rechnungen.bin"));
    // The size falls from 3 to 2: writing removes the slot from the binder's own list and does not
    // merely skip it in the image.
    EXPECT_EQ(binder.GetMappeneintraege()->GetSize(), 2);
}

TEST_F(FolderTest, ACopyOfABinderCarriesNoEntriesAndReadingItKeepsTheEntries)
{
    CMappe source;
    FillRechnungen(source);
    // The "." as last argument asks for the copy form. It is compared with as many leading bytes
    // of the full image as it has itself; a copy longer than the image would fail, since substr
    // stops at the end.
    const std::string copy = Image(source, L".");
    // Layout, note, the two texts: the entries stay out of a copy.
    EXPECT_EQ(copy, FolderGolden("mappe_rechnungen.bin").substr(0, copy.size()));

    CMappe target;
    target.SetBezeichnung(L"alt");
    CMappeneintrag* pKept = AppendEntry(target, NewEntry(7, L"bleibt", L"", L"/bleibt.tif"));
    ReadInto(target, copy, L".");
    EXPECT_EQ(target.GetBezeichnung(), CString(L"Rechnungen"));
    ASSERT_EQ(target.GetMappeneintraege()->GetSize(), 1);
    // The same pointer, not just an equal entry: reading a copy leaves the target's list untouched
    // while the texts are replaced.
    EXPECT_EQ(EntryAt(target, 0), pKept);
}

TEST_F(FolderTest, StoreVersionsOtherThanOneAreRefusedAndUnknownStoredVersionsThrow)
{
    CMappe binder;
    CMappeneintrag entry;
    for (CTreeEntry* pRecord : std::initializer_list<CTreeEntry*>{&binder, &entry})
    {
        // The field name ends in the type name, for example StoreVersion_Mappe, so one loop serves
        // both record types.
        const CString name = L"StoreVersion_" + pRecord->GetTypeName();
        EXPECT_EQ(pRecord->SetFieldText(name, L"2"), 0);
        EXPECT_EQ(pRecord->SetFieldText(name, L"0"), 0);
        // The two refused calls returned 0 and must have left the version at 1.
        EXPECT_EQ(pRecord->GetFieldText(name), CString(L"1"));
        EXPECT_EQ(pRecord->SetFieldText(name, L"1"), 1);
    }
    for (const char* name : {"mappe_rechnungen.bin", "mappeneintrag_bild.bin"})
    {
        std::string image = FolderGolden(name);
        // The image starts with its layout number; 2 is a layout the readers do not know.
        image[0] = 2;
        bool threw = false;
        try
        {
            // A test for the start of the name: "mappeneintrag_bild.bin" has an "n" where "mappe_"
            // has its underscore, so it goes to the entry.
            if (std::string(name).rfind("mappe_", 0) == 0)
                ReadInto(binder, image);
            else
                ReadInto(entry, image);
        }
        catch (CArchiveException* e)
        {
            // An archive exception with another cause leaves the flag false and fails the test
            // too.
            threw = e->m_cause == CArchiveException::badSchema;
            // MFC exceptions are thrown by pointer, and whoever catches one has to delete it.
            e->Delete();
        }
        EXPECT_TRUE(threw) << name;
    }
}

TEST_F(FolderTest, WithoutUpdatesABinderReadInLayoutOneIsWrittenInLayoutOne)
{
    // Switched on before the read, so that both the read and the write below run under it.
    NoUpdateMode = TRUE;
    CMappe read;
    ReadInto(read, FolderGolden("mappe_rechnungen.bin"));
    EXPECT_EQ(read.GetStoreVersion(), 1);
    EXPECT_EQ(Image(read), FolderGolden("mappe_rechnungen.bin"));
}
