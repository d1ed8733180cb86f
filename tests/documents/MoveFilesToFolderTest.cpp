// A follow page moving into another folder: its new name from that folder's numbering
// rule, its side files with it, and its record unchanged when its file cannot move.
#include "DocumentFolderFixture.h"

#include "model/DocumentVisitors.h"

#include <filesystem>
#include <set>

namespace
{
// Fixture for one main document in the source folder and a target folder that is only a record at
// first: no directory "Ziel" is made on disk here. The numbering is set so that the next name can
// be worked out by hand: prefix "B", six digits, last number 41, so the next page becomes
// "B000042" plus its own extension.
class MoveFilesToFolderTest : public DocumentFolderTest
{
protected:
    MoveFilesToFolderTest()
    {
        m_pZiel = new COrdner; // owned by the archive's list
        m_pZiel->SetPfad(L"Ziel");
        m_pZiel->SetDateibezeichnung(L"B");
        m_pZiel->SetAnzahl_Stellen(6);
        m_pZiel->Setnachste_ID(41);
        CObArray* pFolders = m_pArchive->GetOrdnerList();
        CTreeEntry::AttachAsChild(m_pZiel, pFolders, m_pArchive, 0);
        m_pZiel->SetDocument(m_Document.get());
        m_pMain = AddDocument(L"Rechnung", L"Rechnung.pdf");
    }

    void Move(CDokumentendatei* pPage)
    {
        CspCopyFiles visitor;
        visitor.SetTargetFolder(m_pZiel);
        pPage->Accept(&visitor);
    }

    // The directory iterator throws when "Ziel" is missing, so even a comparison with an empty set
    // proves that the folder was made.
    std::set<std::string> FilesInZiel() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder / "Ziel"))
            names.insert(entry.path().filename().string());
        return names;
    }

    COrdner* m_pZiel = nullptr;
    CDokumentendatei* m_pMain = nullptr;
};
} // namespace

TEST_F(MoveFilesToFolderTest, ThePageTakesTheNextNumberAndBringsItsSideFiles)
{
    CDokumentendatei* pPage = AddFollowPage(*m_pMain, L"Seite", L"Rechnung_02.jpg");
    MakeFile("Rechnung_02.txt");
    MakeFile("Rechnung_02.ki");
    MakeFile("Rechnung_02.doc");
    // Checked before the move, so that the folder found afterwards can only come from the visitor.
    ASSERT_FALSE(std::filesystem::exists(m_Folder / "Ziel"));
    Move(pPage);
    EXPECT_EQ(FilesInZiel(), (std::set<std::string>{"B000042.jpg", "B000042.txt", "B000042.ki", "B000042.doc"}));
    EXPECT_EQ(CScratchFolder::Read(m_Folder / "Ziel/B000042.txt"), "Rechnung_02.txt");
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Rechnung.pdf"}));
    EXPECT_EQ(pPage->GetDateiname(), L"B000042.jpg");
    EXPECT_EQ(m_pZiel->Getnachste_ID(), 42);
}

TEST_F(MoveFilesToFolderTest, ANameTakenWithTheAVariantIsPassedBy)
{
    std::filesystem::create_directories(m_Folder / "Ziel");
    // The name differs from the free "B000042.jpg" by its "a", yet it blocks the whole number 42,
    // and the counter goes on to 43.
    CScratchFolder::Write(m_Folder / "Ziel/B000042a.jpg", "a");
    CDokumentendatei* pPage = AddFollowPage(*m_pMain, L"Seite", L"Rechnung_02.jpg");
    Move(pPage);
    EXPECT_EQ(FilesInZiel(), (std::set<std::string>{"B000042a.jpg", "B000043.jpg"}));
    EXPECT_EQ(pPage->GetDateiname(), L"B000043.jpg");
    EXPECT_EQ(m_pZiel->Getnachste_ID(), 43);
}

TEST_F(MoveFilesToFolderTest, ANumberWiderThanTheDigitsIsWrittenInFull)
{
    // 1234567 + 1 gives 1234568, seven digits against a setting of six: the setting is a minimum
    // width, and no digit is cut off.
    m_pZiel->Setnachste_ID(1234567);
    CDokumentendatei* pPage = AddFollowPage(*m_pMain, L"Seite", L"Rechnung_02.tif");
    Move(pPage);
    EXPECT_EQ(FilesInZiel(), (std::set<std::string>{"B1234568.tif"}));
    EXPECT_EQ(pPage->GetDateiname(), L"B1234568.tif");
}

TEST_F(MoveFilesToFolderTest, AFileThatCannotMoveLeavesTheRecordAsItWas)
{
    // The page gets a record but no image on disk, which makes the move fail. Its text file does
    // exist and must stay behind, since side files follow only a moved main file.
    CDokumentendatei* pPage = AddPage(*m_pMain, L"Rechnung_02.jpg");
    pPage->SetDocument(m_Document.get());
    MakeFile("Rechnung_02.txt");
    Move(pPage);
    EXPECT_EQ(pPage->GetDateiname(), L"Rechnung_02.jpg");
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Rechnung.pdf", "Rechnung_02.txt"}));
    EXPECT_EQ(FilesInZiel(), std::set<std::string>{});
    // The number tried stays used.
    EXPECT_EQ(m_pZiel->Getnachste_ID(), 42);
}

TEST_F(MoveFilesToFolderTest, MissingSideFilesArePassedBy)
{
    // Only the text file is laid beside the image. The absent ".ki" and ".doc" must not stop the
    // move.
    CDokumentendatei* pPage = AddFollowPage(*m_pMain, L"Seite", L"Rechnung_02.tif");
    MakeFile("Rechnung_02.txt");
    Move(pPage);
    EXPECT_EQ(FilesInZiel(), (std::set<std::string>{"B000042.tif", "B000042.txt"}));
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Rechnung.pdf"}));
}
