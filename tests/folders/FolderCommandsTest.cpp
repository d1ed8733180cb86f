// The folder's context menu and its commands on a temporary tree, questions scripted.
#include "FolderTestSupport.h"

#include "folders/FolderNamePrompt.h"
#include "folders/OrdnerCommands.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/PrivateTempFolder.h"
#include "foundation/text/stringtables/StringTable.h"

#include <filesystem>
#include <vector>

namespace
{
class FolderCommandsTest : public FolderTreeTest
{
protected:
    // The prompt outlives the test that sets it. Resetting it here, and not at the end of a test
    // body, also covers a test that an ASSERT leaves early.
    ~FolderCommandsTest() override { SetFolderNamePrompt(nullptr); }
};
} // namespace

TEST_F(FolderCommandsTest, TheMenuHoldsTheFifteenCommandsInOrderAllEnabled)
{
    COrdner* pFolder = AddFolder(L"Akte");
    CMenu* pMenu = pFolder->GetContextMenu();
    ASSERT_NE(pMenu, nullptr);
    // The menu is only a shell around one popup, which holds the commands.
    ASSERT_EQ(pMenu->GetMenuItemCount(), 1);
    CMenu* pPopup = pMenu->GetSubMenu(0);
    ASSERT_NE(pPopup, nullptr);
    const std::vector<CString> expected = {L"Kopieren",
                                           L"Löschen",
                                           L"Einfügen",
                                           L"Neue Mappe",
                                           L"Neuer untergeordneter Ordner",
                                           L"Neuer paralleler Ordner",
                                           L"Dokument importieren",
                                           L"markierte Dokumente/Ordner hierher verschieben",
                                           L"Ordner im Dateimanager öffnen",
                                           L"Pfadname in die Zwischenablage kopieren",
                                           L"Text aus Zwischenablage als Dokument einfügen",
                                           L"Register anlegen",
                                           L"Bei allen Dokumenten im Ordner ein Schlüsselwort hinterlegen",
                                           L"TestXml",
                                           L"KI-Analyse für alle unbearbeiteten Dokumente"};
    ASSERT_EQ(pPopup->GetMenuItemCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < pPopup->GetMenuItemCount(); ++i)
    {
        CString text;
        // The text is fetched through the item's id and not its position, so two entries sharing
        // an id would show up here as a wrong text.
        pPopup->GetMenuString(pPopup->GetMenuItemID(i), text, MF_BYCOMMAND);
        EXPECT_EQ(text, expected[i]) << i;
        EXPECT_EQ(pPopup->GetMenuState(pPopup->GetMenuItemID(i), MF_BYCOMMAND) & MF_GRAYED, 0u) << i;
    }
    // The first and last entries are also tied to their command ids; with fifteen entries counted
    // from 0, the last is 14.
    EXPECT_EQ(pPopup->GetMenuItemID(0), ID_ORDNER_KOPIEREN);
    EXPECT_EQ(pPopup->GetMenuItemID(14), ID_ORDNER_KI_ANALYSE);
}

TEST_F(FolderCommandsTest, DeletingAFolderWithADirectoryWarnsFirstAndNoLeavesEverything)
{
    COrdner* pFolder = AddFolder(L"Akte");
    std::filesystem::create_directories(m_Folder / "Akte");
    {
        // The answers are used in the order of the boxes: IDOK closes the warning 12014, IDNO
        // answers the question 19050. The block ends this script before the next one is set up.
        ScopedMessageBoxScript script({IDOK, IDNO});
        pFolder->OnCommand(ID_ORDNER_LOESCHEN);
        EXPECT_EQ(script.Shown(), (std::vector<CString>{LoadResString(12014), LoadResString(19050)}));
    }
    ASSERT_EQ(m_pArchive->GetOrdnerList()->GetSize(), 1);
    ScopedMessageBoxScript script({IDOK, IDYES});
    pFolder->OnCommand(ID_ORDNER_LOESCHEN);
    // The yes takes the record out of the archive's list, so pFolder is not touched from here on.
    // The directory itself stays on disk.
    EXPECT_EQ(m_pArchive->GetOrdnerList()->GetSize(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(m_Folder / "Akte"));
}

TEST_F(FolderCommandsTest, DeletingAFolderWithoutADirectoryAsksAtOnce)
{
    COrdner* pFolder = AddFolder(L"Akte");
    // One answer is enough, since no directory exists to warn about and the question is the first
    // box shown.
    ScopedMessageBoxScript script({IDNO});
    pFolder->OnCommand(ID_ORDNER_LOESCHEN);
    EXPECT_EQ(script.Shown(), (std::vector<CString>{L"Eintrag wirklich löschen?"}));
    EXPECT_EQ(m_pArchive->GetOrdnerList()->GetSize(), 1);
}

TEST_F(FolderCommandsTest, NewBindersGoToTheEndOfTheBinderList)
{
    COrdner* pFolder = AddFolder(L"Akte");
    pFolder->OnCommand(ID_ORDNER_NEUE_MAPPE);
    // The second run meets a list that already holds a binder; a size of 2 shows that it was added
    // and did not replace the first.
    pFolder->OnCommand(ID_ORDNER_NEUE_MAPPE);
    ASSERT_NE(pFolder->GetMappen(), nullptr);
    EXPECT_EQ(pFolder->GetMappen()->GetSize(), 2);
}

TEST_F(FolderCommandsTest, ANewSubFolderTakesTheDesignationAndACancelMakesNothing)
{
    COrdner* pFolder = AddFolder(L"Akte");
    // No prompt has been set yet, which counts as a cancel: no record is made, and not even the
    // parent's directory appears.
    pFolder->OnCommand(ID_ORDNER_NEUER_UNTERORDNER);
    EXPECT_EQ(pFolder->GetOrdnerList()->GetSize(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "Akte"));
    // TRUE stands for a confirmed prompt, with both texts handed back through the references. The
    // path is deliberately unlike the designation, to show which of the two names the directory.
    SetFolderNamePrompt(
        [](CString& bezeichner, CString& pfad)
        {
            bezeichner = L"Verträge";
            pfad = L"anders";
            return TRUE;
        });
    pFolder->OnCommand(ID_ORDNER_NEUER_UNTERORDNER);
    ASSERT_EQ(pFolder->GetOrdnerList()->GetSize(), 1);
    auto* pNew = static_cast<COrdner*>(pFolder->GetOrdnerList()->GetAt(0));
    EXPECT_EQ(pNew->GetBezeichner(), L"Verträge");
    // The directory follows the designation, with "ä" written as "ae", and not the path "anders".
    // "Akte" did not exist before, so it is made along the way.
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "Akte/Vertraege/Ordner.inf"));
}

TEST_F(FolderCommandsTest, TheKeywordCommandChangesNothing)
{
    COrdner* pFolder = AddFolder(L"Akte");
    // The folder's serialized bytes serve as its state: comparing them before and after catches a
    // change in any field or list that is written, without naming each one.
    const std::string before = WriteImage(*pFolder);
    ScopedMessageBoxScript script;
    EXPECT_EQ(pFolder->OnCommand(ID_ORDNER_SCHLUESSELWORT), 0);
    EXPECT_EQ(WriteImage(*pFolder), before);
    EXPECT_TRUE(script.Shown().empty());
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "Akte"));
}

TEST_F(FolderCommandsTest, TestXmlWritesAndReadsItsFileInThePrivateTemporaryFolderAndRemovesIt)
{
    COrdner* pFolder = AddFolder(L"Akte");
    // Set before the image is taken, so that the comparison at the end sees only what the command
    // changed.
    pFolder->SetBezeichner(L"Akte");
    const std::string before = WriteImage(*pFolder);
    ScopedMessageBoxScript script;
    pFolder->OnCommand(ID_ORDNER_TESTXML);
    EXPECT_TRUE(script.Shown().empty());
    const std::string temporary = ToUTF8(GetPrivateTempFolder());
    // With an empty path the next check would look in the working directory instead. The file name
    // is appended without a separator, so the path has to end in one.
    ASSERT_FALSE(temporary.empty());
    EXPECT_FALSE(std::filesystem::exists(temporary + "Beispiel.xml"));
    EXPECT_FALSE(std::filesystem::exists("Beispiel.xml"));
    // Where a backslash is no separator, this is one odd file name in the working directory and
    // not a path on a drive.
    EXPECT_FALSE(std::filesystem::exists("x:\\Beispiel.xml"));
    EXPECT_EQ(WriteImage(*pFolder), before);
    // What the command reads back must not end up in the archive's list as a second folder.
    EXPECT_EQ(m_pArchive->GetOrdnerList()->GetSize(), 1);
}
