// Files taken into a folder or an archive from the scan input directory: moved in under
// a free name with their ".txt", never over an existing file, and left where they were
// after a cancel or a failed copy.

#include "ReconcileTestSupport.h"

#include "model/ErrorWindow.h"
#include "model/UpWalkVisitors.h"
#include "platform/MessageBox.h"
#include "project/NewDocumentFiles.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{
class TakeOverTest : public ReconcileTest
{
protected:
    TakeOverTest()
    {
        MakeFile("Eingang/B000001.tif");
        MakeFile("Eingang/B000001.txt");
        SetErrorWindowShower(
            [this](const CString& message, const CString&)
            {
                m_Errors.push_back(message);
                return 1;
            });
    }
    ~TakeOverTest() override
    {
        SetErrorWindowShower(nullptr);
        SetFileNamePrompt(nullptr);
    }

    // The file-name dialog answers in turn; nullopt cancels.
    void ScriptPrompt(std::deque<std::optional<CString>> answers)
    {
        m_Answers = std::move(answers);
        SetFileNamePrompt(
            [this](CString& name)
            {
                m_Proposed.push_back(name);
                std::optional<CString> answer = m_Answers.front();
                m_Answers.pop_front();
                if (!answer)
                    return false;
                name = *answer;
                return true;
            });
    }
    CTreeEntry* TakeOver(CTreeEntry* pTo, int askForName = 0)
    {
        CttCreateNewDocumentFromFilename visitor;
        visitor.SetFilePath(FromUTF8(m_Folder / "Eingang/B000001.tif"));
        visitor.AskForName = askForName;
        pTo->AcceptToTop(&visitor);
        return visitor.Created;
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(m_Folder / relative); }

    std::vector<CString> m_Errors;
    std::deque<std::optional<CString>> m_Answers;
    std::vector<CString> m_Proposed;
};
} // namespace

TEST_F(TakeOverTest, ATakenNameGivesTheNextNumberAndTheSideFileMovesAlong)
{
    MakeFile("Akten/B000001.tif");
    COrdner* pFolder = AddFolder(L"Akten");
    CTreeEntry* pRecord = TakeOver(pFolder);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->GetFieldText(L"Dateiname"), L"Bild0001.tif");
    EXPECT_EQ(pRecord->GetFieldText(L"Bezeichnung"), L"B000001");
    EXPECT_EQ(CScratchFolder::Read(m_Folder / "Akten/Bild0001.tif"), "Eingang/B000001.tif");
    EXPECT_EQ(CScratchFolder::Read(m_Folder / "Akten/Bild0001.txt"), "Eingang/B000001.txt");
    // The file that was there keeps its content.
    EXPECT_EQ(CScratchFolder::Read(m_Folder / "Akten/B000001.tif"), "Akten/B000001.tif");
    EXPECT_FALSE(Exists("Eingang/B000001.tif"));
    EXPECT_FALSE(Exists("Eingang/B000001.txt"));
    ASSERT_EQ(pFolder->GetDokumente()->GetSize(), 1);
    EXPECT_EQ(pFolder->GetDokumente()->GetAt(0), pRecord);
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(TakeOverTest, ATypedNameIsSpelledInAsciiAndKeptAsDesignation)
{
    COrdner* pFolder = AddFolder(L"Akten");
    pFolder->SetDateiname_manuell_vergeben(1);
    ScriptPrompt({CString(L"Übersicht")});
    CTreeEntry* pRecord = TakeOver(pFolder);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(m_Proposed, std::vector<CString>{L"B000001"});
    EXPECT_EQ(pRecord->GetFieldText(L"Dateiname"), L"Uebersicht.tif");
    EXPECT_EQ(pRecord->GetFieldText(L"Bezeichnung"), L"Übersicht");
    EXPECT_TRUE(Exists("Akten/Uebersicht.tif"));
    EXPECT_TRUE(Exists("Akten/Uebersicht.txt"));
}

TEST_F(TakeOverTest, NamesThatLeaveTheDirectoryOrAreTakenAreAskedAgain)
{
    MakeFile("Akten/Belegt.tif");
    COrdner* pFolder = AddFolder(L"Akten");
    ScopedMessageBoxScript boxes;
    ScriptPrompt({CString(L"../Weg"), CString(L"Unter/Name"), CString(L"Belegt"), CString(L"Frei")});
    CTreeEntry* pRecord = TakeOver(pFolder, 1);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->GetFieldText(L"Dateiname"), L"Frei.tif");
    ASSERT_EQ(boxes.Shown().size(), 3u);
    CString taken;
    taken.Format(L"Die Datei %s existiert bereits. Bitte einen anderen Namen eingeben.",
                 FromUTF8(m_Folder / "Akten/Belegt.tif").GetString());
    EXPECT_EQ(boxes.Shown()[2], taken);
    EXPECT_FALSE(Exists("Weg.tif"));
    EXPECT_TRUE(m_Answers.empty());
}

TEST_F(TakeOverTest, CancellingTheNameChangesNothing)
{
    COrdner* pFolder = AddFolder(L"Akten");
    MakeDirectory("Akten");
    const auto before = TreeListing();
    ScriptPrompt({std::nullopt});
    EXPECT_EQ(TakeOver(pFolder, 1), nullptr);
    EXPECT_EQ(TreeListing(), before);
    EXPECT_EQ(pFolder->GetDokumente()->GetSize(), 0);
}

TEST_F(TakeOverTest, AFailedCopyKeepsTheSourceAndMakesNoRecord)
{
    // The folder's directory name is taken by a file, so nothing can be copied there.
    MakeFile("Akten");
    COrdner* pFolder = AddFolder(L"Akten");
    EXPECT_EQ(TakeOver(pFolder), nullptr);
    EXPECT_TRUE(Exists("Eingang/B000001.tif"));
    EXPECT_TRUE(Exists("Eingang/B000001.txt"));
    EXPECT_EQ(pFolder->GetDokumente()->GetSize(), 0);
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_GE(m_Errors[0].Find(FromUTF8(m_Folder / "Eingang/B000001.tif")), 0);
}

TEST_F(TakeOverTest, AnArchiveTakesTheFileUnderItsNextNumber)
{
    m_pArchive->SetDateibezeichnung(L"Scan");
    MakeFile("Scan0001.tif");
    CTreeEntry* pRecord = TakeOver(m_pArchive);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->GetFieldText(L"Dateiname"), L"Scan0002.tif");
    EXPECT_EQ(pRecord->GetFieldText(L"Bezeichnung"), L"Scan0002");
    EXPECT_EQ(CScratchFolder::Read(m_Folder / "Scan0001.tif"), "Scan0001.tif");
    EXPECT_EQ(CScratchFolder::Read(m_Folder / "Scan0002.txt"), "Eingang/B000001.txt");
    EXPECT_FALSE(Exists("Eingang/B000001.tif"));
    EXPECT_FALSE(Exists("Eingang/B000001.txt"));
    EXPECT_EQ(m_pArchive->Getnachste_ID(), 2);
}

TEST_F(TakeOverTest, AnArchiveKeepsTheSourceWhenTheCopyFails)
{
    // The archive's directory name is taken by a file.
    MakeFile("Ablage");
    m_pArchive->Set_Verzeichnis(FromUTF8(m_Folder / "Ablage"));
    EXPECT_EQ(TakeOver(m_pArchive), nullptr);
    EXPECT_TRUE(Exists("Eingang/B000001.tif"));
    EXPECT_EQ(m_pArchive->GetDokumente()->GetSize(), 0);
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_GE(m_Errors[0].Find(L"B000001.tif"), 0);
}

TEST_F(TakeOverTest, AnArchiveCancelledNameLeavesEverything)
{
    m_pArchive->SetDateiname_manuell_vergeben(1);
    const auto before = TreeListing();
    ScriptPrompt({std::nullopt});
    EXPECT_EQ(TakeOver(m_pArchive), nullptr);
    EXPECT_EQ(TreeListing(), before);
    EXPECT_EQ(m_pArchive->GetDokumente()->GetSize(), 0);
}
