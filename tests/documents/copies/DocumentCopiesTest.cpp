// Copies of documents into a directory under their readable names.
#include "CopiesTestSupport.h"

#include "documents/DocumentCopies.h"

namespace
{
// Names a target directory that is not created here, so each copy into it also has to make it.
class DocumentCopiesTest : public CopiesTest
{
protected:
    std::string Target() const { return m_Folder / "Kopien"; }
    CDirectory TargetDirectory() const { return CDirectory(FromUTF8(Target())); }
};
} // namespace

// The name joins title and keyword, then a two-digit page number that starts with the main file:
// "Rechnung_Mai_01". Extensions come out in lower case, so ".PDF" becomes ".pdf".
TEST_F(DocumentCopiesTest, ADocumentWithFollowPagesIsCopiedUnderNumberedReadableNames)
{
    CDokumentendatei* pDocument = AddDocument(L"Rechnung", L"Rechnung.PDF");
    pDocument->SetKeywort(L"Mai");
    AddFollowPage(*pDocument, L"Seite 2", L"Rechnung_02.tif");
    AddFollowPage(*pDocument, L"Seite 3", L"Rechnung_03.TIF");
    EXPECT_EQ(CopyDocumentToDirectory(pDocument, TargetDirectory(), TRUE), 1);
    EXPECT_EQ(FilesIn(Target()), (std::set<std::string>{"Rechnung_Mai_01.pdf", "Rechnung_Mai_02.tif", "Rechnung_Mai_03.tif"}));
    // The content is the source's own name, which proves that page 3 came from the third file and
    // not just that three names exist.
    EXPECT_EQ(CScratchFolder::Read(Target() + "/Rechnung_Mai_03.tif"), "Rechnung_03.TIF");
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(DocumentCopiesTest, AFollowPageBringsItsWholeDocumentOnlyWithTheFlag)
{
    CDokumentendatei* pDocument = AddDocument(L"Rechnung", L"Rechnung.pdf");
    CDokumentendatei* pPage = AddFollowPage(*pDocument, L"Seite 2", L"Rechnung_02.tif");
    EXPECT_EQ(CopyDocumentToDirectory(pPage, TargetDirectory(), TRUE), 1);
    EXPECT_EQ(FilesIn(Target()), (std::set<std::string>{"Rechnung_01.pdf", "Rechnung_02.tif"}));

    // Empties the target so that the second copy is judged alone. Without the flag the page goes
    // out by itself, under its own title "Seite 2" and without a page number.
    std::filesystem::remove_all(Target());
    EXPECT_EQ(CopyDocumentToDirectory(pPage, TargetDirectory(), FALSE), 1);
    EXPECT_EQ(FilesIn(Target()), std::set<std::string>{"Seite_2.tif"});
}

TEST_F(DocumentCopiesTest, ATakenNameIsNumberedAndNothingIsOverwritten)
{
    CDokumentendatei* pFirst = AddDocument(L"Rechnung", L"Rechnung.pdf");
    CDokumentendatei* pSecond = AddDocument(L"Rechnung", L"Rechnung_1.pdf");
    CDokumentendatei* pThird = AddDocument(L"Rechnung", L"Rechnung_b.pdf");
    for (CDokumentendatei* pDocument : {pFirst, pSecond, pThird})
        EXPECT_EQ(CopyDocumentToDirectory(pDocument, TargetDirectory(), FALSE), 1);
    // The first copy keeps the plain name and counting starts at 2, so there is no
    // "Rechnung_1.pdf". The source file of that name has no influence, since names come from the
    // title.
    EXPECT_EQ(FilesIn(Target()), (std::set<std::string>{"Rechnung.pdf", "Rechnung_2.pdf", "Rechnung_3.pdf"}));
    EXPECT_EQ(CScratchFolder::Read(Target() + "/Rechnung.pdf"), "Rechnung.pdf");
    EXPECT_EQ(CScratchFolder::Read(Target() + "/Rechnung_2.pdf"), "Rechnung_1.pdf");
}

TEST_F(DocumentCopiesTest, ReservedCharactersOfTheFieldsNeverReachThePath)
{
    // Each of the four characters in "/../" turns into its own underscore, which gives
    // "Rechnung____Groesse". The umlaut and the sharp s are spelled out as "oe" and "ss", and the
    // slash in the keyword is replaced in the same way.
    CDokumentendatei* pDocument = AddDocument(L"Rechnung/../Größe", L"Rechnung.pdf");
    pDocument->SetKeywort(L"Mai/Juni");
    EXPECT_EQ(CopyDocumentToDirectory(pDocument, TargetDirectory(), FALSE), 1);
    EXPECT_EQ(FilesIn(Target()), std::set<std::string>{"Rechnung____Groesse_Mai_Juni.pdf"});
}

TEST_F(DocumentCopiesTest, AMissingDirectoryIsMadeWithItsParents)
{
    CDokumentendatei* pDocument = AddDocument(L"Rechnung", L"Rechnung.pdf");
    const std::string deep = m_Folder / "a/b/c";
    // The directory is passed with a trailing slash here, unlike in the other tests, and none of
    // its three levels exists yet.
    EXPECT_EQ(CopyDocumentWithFollowPages(pDocument, CDirectory(FromUTF8(deep + "/"))), 1);
    EXPECT_EQ(FilesIn(deep), std::set<std::string>{"Rechnung.pdf"});
}

TEST_F(DocumentCopiesTest, ADirectoryThatCannotBeMadeAnswersZero)
{
    CDokumentendatei* pDocument = AddDocument(L"Rechnung", L"Rechnung.pdf");
    // A plain file stands where a parent directory would be needed, so the directory cannot be
    // created. Both copy functions must report that with 0.
    CScratchFolder::Write(m_Folder / "Datei", "x");
    EXPECT_EQ(CopyDocumentToDirectory(pDocument, CDirectory(FromUTF8(m_Folder / "Datei/Kopien")), TRUE), 0);
    EXPECT_EQ(CopyDocumentWithFollowPages(pDocument, CDirectory(FromUTF8(m_Folder / "Datei/Kopien"))), 0);
}

TEST_F(DocumentCopiesTest, AFailedCopyAnswersZeroAndShowsTheFirstFailure)
{
    CDokumentendatei* pDocument = AddDocument(L"Rechnung", L"Rechnung.pdf");
    // Both pages have records without files, so two copies fail after the main file has gone
    // through. What was copied stays in the target, and only the first failure is shown: one
    // message, naming page 2.
    AddPage(*pDocument, L"Fehlt_02.tif");
    AddPage(*pDocument, L"Fehlt_03.tif");
    EXPECT_EQ(CopyDocumentToDirectory(pDocument, TargetDirectory(), TRUE), 0);
    EXPECT_EQ(FilesIn(Target()), std::set<std::string>{"Rechnung_01.pdf"});
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_NE(m_Errors[0].Find(L"Fehlt_02.tif"), -1) << CStringA(m_Errors[0]).GetString();
}
