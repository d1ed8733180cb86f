// The folder's child lists in its image with real documents: entries read are bound to
// the folder, entries of another class are left out, empty slots are dropped when the
// folder is written, a second document of a file name leaves the list, a damaged
// documents list fails the read, and a document deleted with the folder meets none
// deleted before it.
#include "FolderTestSupport.h"

#include "documents/DocumentClassRegistration.h"
#include "documents/Dokumentendatei.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/TreeEntryNotify.h"
#include "platform/Exceptions.h"

namespace
{
class FolderListsTest : public FolderTest
{
protected:
    FolderListsTest() { EnsureDocumentClassesRegistered(); }

    static CDokumentendatei* AddDocument(COrdner& folder, const wchar_t* fileName)
    {
        auto* pDocument = new CDokumentendatei; // owned by the folder's list
        pDocument->SetDateiname(fileName);
        CObArray* pList = folder.GetDokumente();
        CTreeEntry::AttachAsChild(pDocument, pList, &folder, 0);
        return pDocument;
    }

    static CString FileNames(CObArray* pList)
    {
        CString names;
        for (INT_PTR i = 0; i < pList->GetSize(); ++i)
        {
            auto* pDocument = DYNAMIC_DOWNCAST(CDokumentendatei, pList->GetAt(i));
            names += (i > 0 ? L"|" : L"") + (pDocument != nullptr ? pDocument->GetDateiname() : CString(L"?"));
        }
        return names;
    }

    CORVA_Dokument m_TreeDocument;
};
} // namespace

TEST_F(FolderListsTest, DocumentsReadAreBoundToTheFolderAndOlderLayoutsRebuildTheMap)
{
    for (int layout : {17, 5})
    {
        SCOPED_TRACE(layout);
        COrdner folder;
        folder.SetStoreVersion(layout);
        AddDocument(folder, L"Bild0001.tif");
        AddDocument(folder, L"Bild0002.tif");
        COrdner read;
        read.SetDocumentOnly(&m_TreeDocument);
        ReadImage(read, WriteImage(folder));
        ASSERT_EQ(FileNames(read.GetDokumente()), CString(L"Bild0001.tif|Bild0002.tif"));
        for (INT_PTR i = 0; i < read.GetDokumente()->GetSize(); ++i)
        {
            auto* pDocument = static_cast<CTreeEntry*>(read.GetDokumente()->GetAt(i));
            EXPECT_EQ(pDocument->GetParent(), &read);
            EXPECT_EQ(pDocument->GetParentArray(), read.GetDokumente());
            EXPECT_EQ(pDocument->GetDocumentLink(), &m_TreeDocument);
        }
        // Layouts 2 to 5 rebuild the file-name map after reading; the newer ones leave
        // that to the caller.
        CObject* pFound = nullptr;
        EXPECT_EQ(read.GetDocumentMap().Lookup(L"BILD0002.TIF", pFound) ? 1 : 0, layout == 5 ? 1 : 0);
        if (layout == 5)
        {
            EXPECT_EQ(pFound, read.GetDokumente()->GetAt(1));
        }
    }
}

TEST_F(FolderListsTest, EntriesOfAnotherClassThanTheListsAreLeftOut)
{
    COrdner folder;
    folder.SetStruktur_speichern(1);
    AddDocument(folder, L"Bild0001.tif");
    folder.GetDokumente()->Add(new COrdner); // owned by the list
    AddDocument(folder, L"Bild0002.tif");
    auto* pMisplaced = new CDokumentendatei; // owned by the list
    pMisplaced->SetDateiname(L"falsch.tif");
    folder.GetOrdnerList()->Add(pMisplaced);

    COrdner read;
    ReadImage(read, WriteImage(folder));
    EXPECT_EQ(FileNames(read.GetDokumente()), CString(L"Bild0001.tif|Bild0002.tif"));
    EXPECT_EQ(read.GetOrdnerList()->GetSize(), 0);
}

TEST_F(FolderListsTest, EmptySlotsAreGoneFromTheListOnceTheFolderWasWritten)
{
    COrdner folder;
    AddDocument(folder, L"Bild0001.tif");
    folder.GetDokumente()->Add(nullptr);
    AddDocument(folder, L"Bild0002.tif");
    const std::string image = WriteImage(folder);
    EXPECT_EQ(FileNames(folder.GetDokumente()), CString(L"Bild0001.tif|Bild0002.tif"));

    COrdner read;
    ReadImage(read, image);
    EXPECT_EQ(FileNames(read.GetDokumente()), CString(L"Bild0001.tif|Bild0002.tif"));
}

TEST_F(FolderListsTest, ASecondDocumentOfAFileNameLeavesTheListWhenTheMapIsRebuilt)
{
    COrdner folder;
    CDokumentendatei* pFirst = AddDocument(folder, L"Bild0001.tif");
    CDokumentendatei* pOther = AddDocument(folder, L"Bild0002.tif");
    CDokumentendatei* pSecond = AddDocument(folder, L"BILD0001.TIF");
    folder.RebuildDocumentCache();
    EXPECT_EQ(FileNames(folder.GetDokumente()), CString(L"Bild0001.tif|Bild0002.tif"));
    EXPECT_EQ(folder.GetDocumentMap().GetCount(), 2);
    CObject* pFound = nullptr;
    ASSERT_TRUE(folder.GetDocumentMap().Lookup(L"BILD0001.TIF", pFound));
    EXPECT_EQ(pFound, pFirst);
    ASSERT_TRUE(folder.GetDocumentMap().Lookup(L"BILD0002.TIF", pFound));
    EXPECT_EQ(pFound, pOther);
    // The second record of a name is destroyed, not left behind.
    EXPECT_FALSE(IsValidPtr(pSecond));
}

TEST_F(FolderListsTest, ADamagedDocumentsListOfLayout17FailsTheReadForTheCaller)
{
    COrdner without;
    COrdner with;
    AddDocument(with, L"Bild0001.tif");
    const std::string empty = WriteImage(without);
    const std::string image = WriteImage(with);
    // The images agree up to the documents list, the last item of both.
    size_t listStart = 0;
    while (listStart < empty.size() && empty[listStart] == image[listStart])
        ++listStart;
    ASSERT_LT(listStart, empty.size());
    ASSERT_GT(listStart, empty.size() - 8) << "the images differ before their documents lists";
    for (size_t cut = listStart; cut < image.size(); ++cut)
    {
        SCOPED_TRACE(cut);
        COrdner folder;
        bool failed = false;
        try
        {
            ReadImage(folder, image.substr(0, cut));
        }
        catch (CArchiveException* e)
        {
            failed = true;
            e->Delete();
        }
        EXPECT_TRUE(failed);
    }
}

TEST_F(FolderListsTest, ADocumentDeletedWithTheFolderMeetsNoDocumentDeletedBeforeIt)
{
    std::vector<CObject*> met;
    CTreeEntryNotify walkOnDeletion(
        [&met](CTreeEntry* pEntry, CObject*)
        {
            const CObArray* pList = pEntry->GetParentArray();
            for (INT_PTR i = 0; i < pList->GetSize(); ++i)
            {
                if (pList->GetAt(i) != nullptr)
                    met.push_back(pList->GetAt(i));
            }
        },
        nullptr);
    CDokumentendatei* pLast = nullptr;
    {
        COrdner folder;
        AddDocument(folder, L"a.pdf");
        AddDocument(folder, L"b.pdf")->AddDestroyObserver(&walkOnDeletion);
        pLast = AddDocument(folder, L"c.pdf");
    }
    EXPECT_EQ(met, std::vector<CObject*>{pLast});
}
