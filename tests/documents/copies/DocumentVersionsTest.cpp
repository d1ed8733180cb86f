// Version copies beside a document's file and new documents from it as a template.
#include "CopiesTestSupport.h"

#include "documents/DocumentCopies.h"

namespace
{
using DocumentVersionsTest = CopiesTest;
} // namespace

// In the three cases the result is the lowest free number, not the highest plus one: copies 1 to 3
// give 0004, but a lone 0002 gives 0001. The document's own file is not written here, so the
// number follows from the copies alone.
TEST_F(DocumentVersionsTest, TheNextVersionNumberFillsTheFirstGap)
{
    const struct
    {
        std::vector<std::string> present;
        std::string next;
    } cases[] = {
        {{}, "Rechnung.pdf_0001"},
        {{"Rechnung.pdf_0001", "Rechnung.pdf_0002", "Rechnung.pdf_0003"}, "Rechnung.pdf_0004"},
        {{"Rechnung.pdf_0002"}, "Rechnung.pdf_0001"},
    };
    for (const auto& c : cases)
    {
        // A new folder for each case, or the copies of the case before would count as taken
        // numbers.
        CScratchFolder folder;
        for (const std::string& name : c.present)
            CScratchFolder::Write(folder / name, "alt");
        EXPECT_EQ(NextVersionCopyPath(FromUTF8(folder / "Rechnung.pdf")), FromUTF8(folder / c.next));
    }
}

TEST_F(DocumentVersionsTest, ANewVersionKeepsTheFileAndOpensTheFileItself)
{
    CDokumentendatei* pDocument = AddDocument(L"Rechnung", L"Rechnung.pdf");
    // Numbers 1 to 3 are taken, so the new copy has to become 0004.
    for (const char* name : {"Rechnung.pdf_0001", "Rechnung.pdf_0002", "Rechnung.pdf_0003"})
        MakeFile(name);
    pDocument->CreateNewVersion();
    // The content names the document's own file, which shows that the copy came from there and not
    // from an older version.
    EXPECT_EQ(CScratchFolder::Read(PathInFolder("Rechnung.pdf_0004")), "Rechnung.pdf");
    EXPECT_EQ(m_Viewer.releases, 1);
    EXPECT_EQ(m_Refreshed, std::vector<CDokumentendatei*>{pDocument});
    // The document's own file is opened, not the copy: work goes on under the old name and 0004
    // keeps the state before it.
    EXPECT_EQ(WaitForOpenCalls(), std::vector<std::string>{PathInFolder("Rechnung.pdf") + "\n"});
}

TEST_F(DocumentVersionsTest, TheUnchangedNameMakesNoDocumentFromTheTemplate)
{
    CDokumentendatei* pDocument = AddDocument(L"Vorlage Brief", L"Vorlage_Brief.odt");
    // The answer equals the proposal, which is the file name without its extension and not the
    // description "Vorlage Brief" with its blank.
    m_NewName = L"Vorlage_Brief";
    pDocument->NewDocumentFromTemplate();
    EXPECT_EQ(m_Proposed, std::vector<CString>{L"Vorlage_Brief"});
    EXPECT_EQ(m_Errors, std::vector<CString>{L"Bitte einen anderen Dokumentennamen vergeben|"});
    EXPECT_EQ(FilesInFolder(), std::set<std::string>{"Vorlage_Brief.odt"});
    EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), 1);
}

TEST_F(DocumentVersionsTest, ACancelledNameMakesNothing)
{
    CDokumentendatei* pDocument = AddDocument(L"Vorlage Brief", L"Vorlage_Brief.odt");
    // m_NewName stays unset, which stands for the cancelled question. Unlike the unchanged name it
    // brings no error message.
    pDocument->NewDocumentFromTemplate();
    EXPECT_TRUE(m_Errors.empty());
    EXPECT_EQ(FilesInFolder(), std::set<std::string>{"Vorlage_Brief.odt"});
}

TEST_F(DocumentVersionsTest, ANewNameLetsTheFolderMakeTheDocumentFromACopy)
{
    CDokumentendatei* pDocument = AddDocument(L"Vorlage Brief", L"Vorlage_Brief.odt");
    m_NewName = L"Brief an Meier";
    pDocument->NewDocumentFromTemplate();
    EXPECT_TRUE(m_Errors.empty());
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Vorlage_Brief.odt", "Brief an Meier.odt"}));
    // The copy carries the template's content under the new name, and the extension .odt comes
    // from the template because the answer had none.
    EXPECT_EQ(CScratchFolder::Read(PathInFolder("Brief an Meier.odt")), "Vorlage_Brief.odt");
    EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), 2);
    EXPECT_EQ(WaitForOpenCalls(), std::vector<std::string>{PathInFolder("Brief an Meier.odt") + "\n"});
}
