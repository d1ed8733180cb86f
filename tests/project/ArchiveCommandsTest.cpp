// The archive's menu 13016 and its commands, its paste and its answers to drops.
#include "ProjectTestSupport.h"

#include "../platform/MemoryOleClipboard.h"

#include "folders/FolderClassRegistration.h"
#include "folders/FolderNamePrompt.h"
#include "folders/Mappe.h"
#include "folders/Ordner.h"
#include "model/ErrorWindow.h"
#include "platform/CmdUI.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/OleDataObject.h"
#include "support/core/WaitBound.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace
{
// Starts each test with a new document whose project holds two archives, "Erstes" and "Zweites".
// Two are needed to see where a pasted or dropped copy lands and that a delete takes only its
// target.
class ArchiveCommandsTest : public ProjectTest
{
protected:
    // PATH is copied into a string because a later setenv may invalidate the pointer from getenv.
    // The null check is needed as a std::string must not be built from null.
    ArchiveCommandsTest() : m_Path(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "")
    {
        EnsureFolderClassesRegistered();
        m_Document.OnNewDocument();
        m_pProjekt = m_Document.GetProjekt();
        for (const wchar_t* name : {L"Erstes", L"Zweites"})
        {
            CVerzeichnis* pArchive = AddArchive(m_pProjekt);
            pArchive->SetBezeichnung(name);
            pArchive->SetDocument(&m_Document);
        }
    }
    ~ArchiveCommandsTest() override
    {
        // PATH and the folder name prompt outlive the fixture, so both are put back here.
        // Otherwise later tests would find the recording xdg-open or call a test's own prompt.
        setenv("PATH", m_Path.c_str(), 1);
        SetFolderNamePrompt(nullptr);
    }

    // Looks the archive up anew on every call, so after a delete or a paste the same index can
    // mean another archive.
    CVerzeichnis* Archive(int index) { return ArchiveAt(m_pProjekt, index); }
    std::vector<CString> ArchiveNames()
    {
        std::vector<CString> names;
        for (INT_PTR i = 0; i < m_pProjekt->GetVerzeichnisse()->GetSize(); ++i)
            names.push_back(Archive(static_cast<int>(i))->GetBezeichnung());
        return names;
    }
    // A recording "xdg-open" first on PATH that writes its arguments, one a line.
    std::string InstallRecordingXdgOpen()
    {
        const std::string bin = m_Folder / "bin";
        const std::string out = m_Folder / "call";
        std::filesystem::create_directories(bin);
        // The script writes to a temporary name and renames it at the end. A test waiting for the
        // file "call" therefore never reads it half written.
        CScratchFolder::Write(bin + "/xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                                                     out + ".tmp\"\nmv \"" + out + ".tmp\" \"" + out + "\"\n");
        // Without the execute permission the search through PATH would pass over the script.
        std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
        // The old PATH stays behind the new directory because the script itself needs mv from
        // there.
        setenv("PATH", (bin + ":" + m_Path).c_str(), 1);
        return out;
    }

    std::string m_Path;
    CMemoryOleClipboard m_Clipboard;
    // Declared after m_Clipboard and therefore destroyed before it.
    CORVA_Dokument m_Document;
    // Belongs to m_Document.
    CProjekt* m_pProjekt = nullptr;
};

class CEnableRecorder : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override { enabled = bOn; }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
    // The -1 means that Enable has not been called. It counts as true, so EXPECT_FALSE passes only
    // after a real Enable(FALSE).
    BOOL enabled = -1;
};
} // namespace

TEST_F(ArchiveCommandsTest, TheMenuHasItsSixCommandsAndOpenInTheFileManagerNeedsADirectory)
{
    CMenu* pMenu = Archive(0)->GetContextMenu();
    ASSERT_NE(pMenu, nullptr);
    CMenu* pPopup = pMenu->GetSubMenu(0);
    ASSERT_NE(pPopup, nullptr);
    const std::vector<std::pair<UINT, CString>> expected{
        {13017, L"Kopieren"},   {13018, L"Löschen"},      {13019, L"Einfügen"},
        {13020, L"Neue Mappe"}, {13021, L"Neuer Ordner"}, {13022, L"Ordner im Explorer öffnen"}};
    ASSERT_EQ(pPopup->GetMenuItemCount(), 6);
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(pPopup->GetMenuItemID(i), expected[i].first);
        CString text;
        pPopup->GetMenuString(expected[i].first, text, MF_BYCOMMAND);
        EXPECT_EQ(text, expected[i].second);
        // Only the last entry, 13022, is grayed, because the archive has no directory yet.
        EXPECT_EQ(pPopup->GetMenuState(expected[i].first, MF_BYCOMMAND) & MF_GRAYED, i == 5 ? MF_GRAYED : 0u) << i;
    }
    CEnableRecorder state;
    // The result 1 goes with a command whose state was set; 13017 has no condition and gives 0.
    EXPECT_EQ(Archive(0)->OnUpdateCommand(13022, &state), 1);
    EXPECT_FALSE(state.enabled);
    EXPECT_EQ(Archive(0)->OnUpdateCommand(13017, &state), 0);

    Archive(0)->Set_Verzeichnis(CString(m_Folder.Path().c_str()));
    // Fetched again, so that the gray state is read from a menu asked for after the directory was
    // set.
    pPopup = Archive(0)->GetContextMenu()->GetSubMenu(0);
    EXPECT_EQ(pPopup->GetMenuState(13022, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_EQ(Archive(0)->OnUpdateCommand(13022, &state), 1);
    EXPECT_TRUE(state.enabled);
}

TEST_F(ArchiveCommandsTest, OpenInTheFileManagerWithoutDirectoryStartsNothing)
{
    const std::string call = InstallRecordingXdgOpen();
    Archive(0)->OnCommand(13022);
    // That nothing happens cannot be waited for, so a started process gets a fixed 200
    // milliseconds to leave its file.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(std::filesystem::exists(call));
}

TEST_F(ArchiveCommandsTest, TheFileManagerGetsExactlyTheDirectoryWhichIsCreatedWhenMissing)
{
    const std::string call = InstallRecordingXdgOpen();
    // Blanks, quotes, a semicolon and $(...) would be split or run by a shell, so the name arrives
    // whole only if it is passed as a single argument. The directory does not exist yet; the
    // command has to create it.
    const std::string directory = m_Folder / "Akten \"2024\"; $(rm -rf x)";
    Archive(0)->Set_Verzeichnis(CString(directory.c_str()));
    Archive(0)->OnCommand(13022);
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    ASSERT_TRUE(WaitUntil([&call] { return std::filesystem::exists(call); }));
    // The script ends each argument with a line break, so exactly one line means exactly one
    // argument.
    EXPECT_EQ(CScratchFolder::Read(call), directory + "\n");
}

TEST_F(ArchiveCommandsTest, DeleteAsksAndNoKeepsTheArchive)
{
    ScopedMessageBoxScript script({IDNO});
    Archive(0)->OnCommand(13018);
    EXPECT_EQ(script.Shown(), std::vector<CString>{L"Eintrag wirklich löschen?"});
    // Masked, so that further flags in the box type do not matter.
    EXPECT_EQ(script.ShownTypes()[0] & (MB_YESNO | MB_ICONQUESTION), MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(ArchiveNames(), (std::vector<CString>{L"Erstes", L"Zweites"}));
}

TEST_F(ArchiveCommandsTest, DeleteWithYesRemovesTheArchiveAndItsSubtreeButLeavesTheFiles)
{
    const std::string directory = m_Folder / "archiv";
    std::filesystem::create_directories(directory + "/akten");
    CScratchFolder::Write(directory + "/brief.txt", "Brief");
    CScratchFolder::Write(directory + "/akten/Ordner.inf", "info");
    Archive(0)->Set_Verzeichnis(CString(directory.c_str()));
    // Attached with the path "akten", so the deleted archive has a subtree that stands for a
    // directory really on the disk.
    auto* pFolder = new COrdner; // the archive's
    pFolder->SetPfad(L"akten");
    CObArray* pList = Archive(0)->GetOrdnerList();
    CTreeEntry::AttachAsChild(pFolder, pList, Archive(0), 0);

    ScopedMessageBoxScript script({IDYES});
    Archive(0)->OnCommand(13018);
    EXPECT_EQ(ArchiveNames(), std::vector<CString>{L"Zweites"});
    EXPECT_TRUE(m_Document.IsModified());
    // Deleting removes the entries from the project only; both files must still have their
    // content.
    EXPECT_EQ(CScratchFolder::Read(directory + "/brief.txt"), "Brief");
    EXPECT_EQ(CScratchFolder::Read(directory + "/akten/Ordner.inf"), "info");
}

TEST_F(ArchiveCommandsTest, APastedCopyOfAnArchiveStandsRightAfterIt)
{
    Archive(0)->OnCommand(13017);
    Archive(0)->OnCommand(13019);
    EXPECT_EQ(ArchiveNames(), (std::vector<CString>{L"Erstes", L"Erstes", L"Zweites"}));
    // The two have the same name, so only the pointers show that the paste made a new object.
    EXPECT_NE(Archive(1), Archive(0));
    EXPECT_EQ(Archive(1)->GetDocument(), &m_Document);
}

TEST_F(ArchiveCommandsTest, APastedBinderStandsFirstAmongTheBinders)
{
    // With one binder already there, the first place can be told from the end of the list.
    Archive(0)->OnCommand(13020);
    CMappe source;
    source.SetBezeichnung(L"Eingefügt");
    source.Copy();
    Archive(0)->OnCommand(13019);
    ASSERT_EQ(Archive(0)->GetMappen()->GetSize(), 2);
    EXPECT_EQ(static_cast<CMappe*>(Archive(0)->GetMappen()->GetAt(0))->GetBezeichnung(), CString(L"Eingefügt"));
    // The kind of the copied entry decides where a paste goes: a binder lands inside the archive,
    // so the number of archives stays at two, while a copied archive lands beside it.
    EXPECT_EQ(ArchiveNames().size(), 2u);
}

TEST_F(ArchiveCommandsTest, TheSecondNewBinderStandsFirst)
{
    Archive(0)->OnCommand(13020);
    ASSERT_EQ(Archive(0)->GetMappen()->GetSize(), 1);
    // Kept as a pointer, since the place of the first binder in the list is checked by identity,
    // not by name.
    CObject* pFirst = Archive(0)->GetMappen()->GetAt(0);
    Archive(0)->OnCommand(13020);
    ASSERT_EQ(Archive(0)->GetMappen()->GetSize(), 2);
    EXPECT_NE(Archive(0)->GetMappen()->GetAt(0), pFirst);
    EXPECT_EQ(Archive(0)->GetMappen()->GetAt(1), pFirst);
    EXPECT_TRUE(m_Document.IsModified());
}

TEST_F(ArchiveCommandsTest, ANewFolderStandsFirstWithItsDirectoryAndInfoFile)
{
    const std::string directory = m_Folder / "archiv";
    std::filesystem::create_directories(directory);
    Archive(0)->Set_Verzeichnis(CString(directory.c_str()));
    // An older folder in the list, so that "first" differs from "last" for the new one.
    auto* pOld = new COrdner; // the archive's
    pOld->SetPfad(L"alt");
    CObArray* pList = Archive(0)->GetOrdnerList();
    CTreeEntry::AttachAsChild(pOld, pList, Archive(0), 0);
    // Takes the place of the dialog: it fills in the name to show and the directory name, and TRUE
    // stands for a confirmed input.
    SetFolderNamePrompt(
        [](CString& bezeichner, CString& pfad)
        {
            bezeichner = L"Rechnungen";
            pfad = L"rechnungen";
            return TRUE;
        });
    Archive(0)->OnCommand(13021);
    ASSERT_EQ(Archive(0)->GetOrdnerList()->GetSize(), 2);
    auto* pNew = static_cast<COrdner*>(Archive(0)->GetOrdnerList()->GetAt(0));
    EXPECT_EQ(pNew->GetBezeichner(), CString(L"Rechnungen"));
    EXPECT_TRUE(std::filesystem::is_directory(directory + "/rechnungen"));
    EXPECT_TRUE(std::filesystem::exists(directory + "/rechnungen/Ordner.inf"));
}

TEST_F(ArchiveCommandsTest, ACancelledFolderNameMakesNoFolder)
{
    // FALSE stands for a cancelled dialog.
    SetFolderNamePrompt([](CString&, CString&) { return FALSE; });
    Archive(0)->OnCommand(13021);
    EXPECT_EQ(Archive(0)->GetOrdnerList()->GetSize(), 0);
}

TEST_F(ArchiveCommandsTest, TheDropProbeTakesArchivesOnlyAsTheDropDoes)
{
    CMappe binder;
    binder.SetBezeichnung(L"Mappe");
    binder.Copy();
    COleDataObject binderData;
    ASSERT_TRUE(binderData.AttachClipboard());
    // The menu's paste takes a binder, but a drop on an archive does not. CanPaste and
    // PasteFromDataObject have to agree, or the probe would promise a drop that then does nothing.
    EXPECT_EQ(Archive(0)->CanPaste(&binderData, 0), 0);
    EXPECT_EQ(Archive(0)->PasteFromDataObject(&binderData, 2, &m_Document), 0);
    EXPECT_EQ(Archive(0)->GetMappen()->GetSize(), 0);

    Archive(1)->Copy();
    COleDataObject archiveData;
    ASSERT_TRUE(archiveData.AttachClipboard());
    EXPECT_EQ(Archive(0)->CanPaste(&archiveData, 0), 1);
    EXPECT_EQ(Archive(0)->PasteFromDataObject(&archiveData, 2, &m_Document), 1);
    // The dragged archive stays where it was and a copy is added, so "Zweites" appears twice.
    EXPECT_EQ(ArchiveNames(), (std::vector<CString>{L"Erstes", L"Zweites", L"Zweites"}));
}
