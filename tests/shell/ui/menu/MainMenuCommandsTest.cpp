// The menu bar of a started program and the commands on the marked entry of an opened
// project, as the menu and the keys send them.

#include "../../start/StartFixture.h"
#include "../../../folders/ui/DialogTestSupport.h"

#include "documents/DocumentServices.h"
#include "foundation/system/paths/ShellFolders.h"
#include "documents/Dokumentendatei.h"
#include "foundation/system/paths/ShellFolders.h"
#include "folders/Ordner.h"
#include "folders/ui/NameDesOrdners_Dialog.h"
#include "options/Options.h"
#include "platform/AppProfile.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "project/ORVA_Dokument.h"
#include "project/Verzeichnis.h"
#include "shell/AiCommands.h"
#include "shell/HelpTopic.h"
#include "shell/MainOp.h"
#include "shell/MarkedRecord.h"
#include "shell/commands/MainCommandTable.h"
#include "shell/ui/MainApp.h"
#include "shell/ui/MainFrame.h"
#include "ui/dialogs/FilePicker.h"

#include <filesystem>
#include <fstream>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/evtloop.h>
#include <wx/menu.h>

namespace
{
// Answers every prompt with the one path.
class CFixedFilePicker : public IFilePicker
{
public:
    // The picker is the program's file picker just for its own lifetime. The destructor sets none
    // instead of the one before it, so two of these cannot be nested, and it has to outlive the
    // commands that ask for a file.
    explicit CFixedFilePicker(CString path) : m_Path(std::move(path)) { SetFilePicker(this); }
    ~CFixedFilePicker() override { SetFilePicker(nullptr); }
    // TRUE stands for a confirmed dialog. The path is handed on as it is, without an extension
    // added, which lets a test see what the command itself does with a bare name.
    BOOL PickSaveFile(const CString&, const CString&, CString& chosenPath) override
    {
        chosenPath = m_Path;
        return TRUE;
    }
    BOOL PickOpenFile(const CString&, CString& chosenPath) override
    {
        chosenPath = m_Path;
        return TRUE;
    }

private:
    CString m_Path;
};

// Each test starts the program itself, because some have to write the profile or the environment
// first. The destructor closes it unless the test has already done so and set m_bClosed.
class MainMenuCommands : public ProgramStart
{
protected:
    ~MainMenuCommands() override
    {
        if (!m_bClosed)
            Close();
    }

    // The fixture project opened; its documents in tree order.
    std::vector<CDokumentendatei*> OpenProject()
    {
        // The test works on a copy, so nothing it changes reaches the fixture. The wait is an
        // EXPECT because an ASSERT cannot be used in a function that returns a value; if no
        // project opens, Documents() gives an empty list and the callers' ASSERT on it ends the
        // test.
        Start({CopyFixtureProject(L"project_two_documents.orp")});
        EXPECT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
        return Documents();
    }

    std::vector<CDokumentendatei*> Documents() const
    {
        std::vector<CDokumentendatei*> documents;
        if (GetActiveProjectDocument() == nullptr)
            return documents;
        ForEachDokumentendatei(GetActiveProjectDocument()->GetRootEntry(),
                               [&](CDokumentendatei* pDocument)
                               {
                                   documents.push_back(pDocument);
                                   // True keeps the walk going, so every document is collected.
                                   return true;
                               });
        return documents;
    }

    // A new document behind the last one of the first document's folder.
    CDokumentendatei* AddDocumentBeside(CDokumentendatei& sibling, const wchar_t* name)
    {
        // Makes the record only and writes no file: "Drei" gets the file name "Drei.pdf". The
        // sibling supplies the list, the parent and the project link, so that the new document
        // belongs to the same folder and project.
        auto* pDocument = new CDokumentendatei; // owned by the folder's list
        pDocument->SetBezeichnung(name);
        pDocument->SetDateiname(CString(name) + L".pdf");
        CObArray* pList = sibling.GetParentArray();
        CTreeEntry::AttachAsChild(pDocument, pList, sibling.GetParent(), 0);
        pDocument->SetDocument(sibling.GetDocumentLink());
        return pDocument;
    }

    // Takes the way of a menu click through the frame's event handlers, which run before this
    // returns. Unlike RunCommand it does not say whether the command ran, so tests of disabled
    // commands use RunCommand. What a command leaves for later needs PumpUntil.
    void SendMenu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(Frame());
        Frame()->GetEventHandler()->ProcessEvent(event);
    }

    // Clears the modified flag, so that closing in the destructor finds no changes to ask about. A
    // project must be open.
    void Discard() { GetActiveProjectDocument()->SetModifiedFlag(FALSE); }

    // The menu bar belongs to the classic layout; the ribbon's keeps it detached.
    static void ShowMenuBarAtStart() { WriteProfileInt(L"Settings", L"Layout", 1); }
};
} // namespace

TEST_F(MainMenuCommands, EveryCommandOfTheMenuHasAHandlerOrIsEnteredByItsOwner)
{
    Start({});
    // The layout commands are entered by the look, which the program registers.
    for (const MainCommand& command : AllMainMenuCommands())
        EXPECT_TRUE(Frame()->HasCommand(command.Id)) << command.Id;
    // The viewer shows no file yet, so its commands are disabled.
    for (UINT id : {6005u, 6010u, 6018u, 6024u, 6032u, 6041u, 6044u, 6048u, 6051u})
        EXPECT_FALSE(Frame()->RunCommand(id)) << id;
}

TEST_F(MainMenuCommands, TheMenuBarShowsTheTableTexts)
{
    // Has to come before Start, since the layout is taken from the profile when the program
    // starts.
    ShowMenuBarAtStart();
    Start({});
    wxMenuBar* pBar = Frame()->GetMenuBar();
    ASSERT_NE(pBar, nullptr);
    // The window list of the project windows follows the table's popups.
    ASSERT_GE(pBar->GetMenuCount(), 8u);
    // GetMenuLabel keeps the mnemonic's "&", while GetItemLabelText further down strips it. Index
    // 7 is the eighth popup, which the check for at least 8 menus makes sure of.
    EXPECT_EQ(pBar->GetMenuLabel(0), wxT("&Datei"));
    EXPECT_EQ(pBar->GetMenuLabel(7), wxT("&Hilfe"));
    wxMenuItem* pItem = pBar->FindItem(6052);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->GetItemLabelText(), wxT("Neuer paralleler Ordner"));
}

TEST_F(MainMenuCommands, CtrlNMovesToTheNextDocumentAndNotPastTheLast)
{
    std::vector<CDokumentendatei*> documents = OpenProject();
    ASSERT_EQ(documents.size(), 2u);
    // Both documents must lie in the same folder, or the second would not be the next one of the
    // first.
    ASSERT_EQ(documents[0]->GetParent(), documents[1]->GetParent());
    // The last document comes first: the mark must stay where it is. From the first document it
    // must then move on by one.
    SetMarkedRecord(documents[1]);
    SendMenu(6060);
    EXPECT_EQ(GetMarkedRecord(), documents[1]);
    SetMarkedRecord(documents[0]);
    SendMenu(6060);
    EXPECT_TRUE(PumpUntil([&] { return GetMarkedRecord() == documents[1]; }));
}

TEST_F(MainMenuCommands, F2WithTheNamePromptCancelledMakesANumberedParallelFolder)
{
    std::vector<CDokumentendatei*> documents = OpenProject();
    ASSERT_FALSE(documents.empty());
    auto* pArchive = dynamic_cast<CVerzeichnis*>(documents[0]->GetParent());
    ASSERT_NE(pArchive, nullptr);
    // The fixture's archive names a folder of the machine; the new folders go to one of the test's own.
    const CString archiveFolder = GetAppDataFolder() + L"/archiv";
    std::filesystem::create_directories(NativePath(archiveFolder));
    pArchive->Set_Verzeichnis(archiveFolder);
    auto* pFolder = new COrdner; // owned by the archive's list
    pFolder->SetPfad(L"Post");
    CObArray* pSiblings = pArchive->GetOrdnerList();
    CTreeEntry::AttachAsChild(pFolder, pSiblings, pArchive, 0);
    pFolder->SetDocument(documents[0]->GetDocumentLink());
    // Counted after "Post" was attached, so the one entry more is the command's own. With "Post"
    // alone in the list, before is 1 and 2 are expected.
    const INT_PTR before = pSiblings->GetSize();
    // With this option on, the command asks for the folder's name in the dialog that the script
    // cancels.
    g_Options.SetBei_parallelen_Ordner_Name_per_Dialog_erfassen(1);
    SetMarkedRecord(pFolder);
    // The first function is the step that clicks Cancel; the second ends a prompt that is still
    // open. An ASSERT in a step leaves only that lambda, not the test, so Finished() is checked
    // afterwards.
    CModalScript script(
        {[] {
            CNameDesOrdners_Dialog* pPrompt = OpenDialog<CNameDesOrdners_Dialog>();
            ASSERT_NE(pPrompt, nullptr);
            ClickButton(pPrompt, CNameDesOrdners_Dialog::CancelId);
        }},
        [] {
            if (CNameDesOrdners_Dialog* pPrompt = OpenDialog<CNameDesOrdners_Dialog>())
                pPrompt->EndModal(wxID_CANCEL);
        });
    {
        // The prompt's own loop runs the script's steps only inside an active event loop.
        wxEventLoop loop;
        // Makes the loop the active one for this block and puts the earlier one back at its end,
        // before the loop itself is destroyed.
        wxEventLoopActivator active(&loop);
        SendMenu(6052);
    }
    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(pSiblings->GetSize(), before + 1);
    // Looks for a folder other than "Post" with a non-empty name; entries that are no COrdner are
    // skipped by the cast. The number itself is not compared.
    bool numbered = false;
    for (INT_PTR i = 0; i < pSiblings->GetSize(); ++i)
        if (auto* pOther = dynamic_cast<COrdner*>(pSiblings->GetAt(i)); pOther != nullptr && pOther != pFolder)
            numbered = numbered || !pOther->GetBezeichner().IsEmpty();
    EXPECT_TRUE(numbered);
    Discard();
}

TEST_F(MainMenuCommands, CtrlFMakesTheMarkedDocumentAPageOfThePreviousOne)
{
    std::vector<CDokumentendatei*> documents = OpenProject();
    ASSERT_EQ(documents.size(), 2u);
    // The two additions make four documents in the folder. "Drei" is the one to become a page, and
    // "Vier" is there so that a document is left for the mark to move to.
    CDokumentendatei* pThird = AddDocumentBeside(*documents[1], L"Drei");
    CDokumentendatei* pFourth = AddDocumentBeside(*documents[1], L"Vier");
    SetMarkedRecord(documents[0]);
    SendMenu(6064);
    // The first document has no previous one to join, so all four stay in the list. Afterwards
    // "Drei" moves into the pages of the second document: one page there, three documents left
    // here.
    EXPECT_EQ(documents[0]->GetParentArray()->GetSize(), 4);
    SetMarkedRecord(pThird);
    SendMenu(6064);
    ASSERT_NE(documents[1]->GetFolgeseiten(), nullptr);
    EXPECT_EQ(documents[1]->GetFolgeseiten()->GetSize(), 1);
    EXPECT_EQ(documents[0]->GetParentArray()->GetSize(), 3);
    EXPECT_TRUE(PumpUntil([&] { return GetMarkedRecord() == pFourth; }));
    Discard();
}

TEST_F(MainMenuCommands, TheAiCommandsAreDisabledWhileNoneIsEntered)
{
    std::vector<CDokumentendatei*> documents = OpenProject();
    ASSERT_FALSE(documents.empty());
    RegisterAiCommands({});
    // A document is marked before the commands are tried, so a refusal comes from the missing AI
    // functions and not from a missing record.
    SetMarkedRecord(documents[0]);
    EXPECT_FALSE(Frame()->RunCommand(6078));
    EXPECT_FALSE(Frame()->RunCommand(6120));
    std::vector<CTreeEntry*> analysed;
    AiCommands commands;
    commands.AnalyseDocument = [&](CTreeEntry* pDocument) { analysed.push_back(pDocument); };
    RegisterAiCommands(commands);
    EXPECT_TRUE(Frame()->RunCommand(6078));
    EXPECT_EQ(analysed, std::vector<CTreeEntry*>{documents[0]});
    // The entered function holds a reference to the local list, so it has to be taken out before
    // the test returns. The checks above are EXPECTs, which do not leave early.
    RegisterAiCommands({});
}

TEST_F(MainMenuCommands, CopyingTheMarkedDocumentsPutsTheirUriListOnTheSystemClipboard)
{
    std::vector<CDokumentendatei*> documents = OpenProject();
    ASSERT_EQ(documents.size(), 2u);
    // Copying goes by the mark on the documents themselves, not by the record set with
    // SetMarkedRecord. Only the second is marked, so the first one's name must be missing from the
    // list.
    documents[1]->SetMarked(1);
    SendMenu(6021);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxCustomDataObject uris(wxDataFormat(wxT("text/uri-list")));
    // The result is kept and checked after Close, so that a failed check cannot leave the
    // clipboard open.
    const bool got = wxTheClipboard->GetData(uris);
    wxTheClipboard->Close();
    ASSERT_TRUE(got);
    // Built from pointer and size, as the clipboard data need not end with a zero.
    const std::string text(static_cast<const char*>(uris.GetData()), uris.GetSize());
    const std::string name = ToUTF8(documents[1]->GetDateiname());
    EXPECT_NE(text.find(name), std::string::npos) << text;
    EXPECT_EQ(text.find(ToUTF8(documents[0]->GetDateiname())), std::string::npos) << text;
    documents[1]->SetMarked(0);
    Discard();
}

TEST_F(MainMenuCommands, SettingsSavedWithoutExtensionAndLoadedWithTheSameDockingOnlySaySo)
{
    Start({});
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "orva_menu_settings";
    // Removes what an earlier run may have left; otherwise the check for the file would not prove
    // that this run wrote it.
    std::filesystem::remove(base.string() + ".json");
    CFixedFilePicker picker(FromUTF8(base.string()));
    ScopedMessageBoxScript boxes;
    SendMenu(6012);
    EXPECT_TRUE(std::filesystem::exists(base.string() + ".json"));
    SendMenu(6017);
    // The whole list is compared: saving showed no box, and loading showed this single one. Both
    // commands got the same path without ".json".
    EXPECT_EQ(boxes.Shown(), std::vector<CString>{L"Die Einstellungen wurden geladen."});
    std::filesystem::remove(base.string() + ".json");
}

TEST_F(MainMenuCommands, LoadingAFileThatIsNoJsonShowsTheStoresMessage)
{
    Start({});
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "orva_menu_kaputt.json";
    // The temporary stream is closed at the end of this statement, so the broken text is on disk
    // before the command reads it.
    std::ofstream(file) << "{ kein json";
    CFixedFilePicker picker(FromUTF8(file.string()));
    ScopedMessageBoxScript boxes;
    SendMenu(6017);
    EXPECT_EQ(boxes.Shown(), std::vector<CString>{L"Ungültiges JSON-Format."});
    std::filesystem::remove(file);
}

TEST_F(MainMenuCommands, NextKeywordWithoutASearchListSaysSoAndLeavesReconcilingOn)
{
    Start({});
    ScopedMessageBoxScript boxes;
    SendMenu(6056);
    EXPECT_EQ(boxes.Shown(), std::vector<CString>{L"Keine Dokumente in der Liste des Suchfensters. Bitte zunächst "
                                                  L"eine Suche im Suchfenster durchführen."});
    // The command must leave the switch on also when it stops early with the message.
    EXPECT_TRUE(g_MainOp.RefillReconcileSwitch);
}

// F1 where no help file is installed: the desktop's browser gets the help address of
// the form activated last, through a recording "xdg-open" first on PATH.
TEST_F(MainMenuCommands, HelpWithoutAHelpFileOpensTheHelpAddressInTheBrowser)
{
    const std::filesystem::path bin = std::filesystem::path(GetAppDataFolder().GetString()).parent_path() / "bin";
    const std::filesystem::path calls = bin.parent_path() / "xdg-open-calls.txt";
    std::filesystem::create_directories(bin);
    // The script writes one argument per line to a ".tmp" file and then renames it. The file the
    // test waits for therefore appears only when it is complete.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << calls.string() << ".tmp\"\n"
                                    << "mv \"" << calls.string() << ".tmp\" \"" << calls.string() << "\"\n";
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string, because setenv may invalidate the pointer from getenv. The test puts
    // this value back at its end.
    const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    Start({});
    // The browser is the way taken without a help file, so the test means something only if there
    // is none.
    ASSERT_FALSE(std::filesystem::exists(ToUTF8(g_Options.GetHelpFilePath())));
    SetHelpTopic(L"FormCOrdner.htm");
    ScopedMessageBoxScript boxes;
    SendMenu(6013);
    EXPECT_TRUE(PumpUntil([&] { return std::filesystem::exists(calls); }));
    std::ifstream recorded(calls);
    std::string argument;
    std::getline(recorded, argument);
    EXPECT_EQ(argument, ToUTF8(g_Options.GetHelpFilePath() + L"::/FormCOrdner.htm"));
    EXPECT_TRUE(boxes.Shown().empty());
    setenv("PATH", path.c_str(), 1);
}

TEST_F(MainMenuCommands, PrinterSetUpWithoutPrinterSaysSo)
{
    Start({});
    // The virtual display's machine has no default printer.
    ASSERT_EQ(App()->GetPrintData(), nullptr);
    ScopedMessageBoxScript boxes;
    SendMenu(6034);
    EXPECT_EQ(boxes.Shown(), std::vector<CString>{L"kein Drucker gefunden"});
}

TEST_F(MainMenuCommands, ArrangingMovesAFloatingPaneToTheBottomAndLeavesALeftOne)
{
    Start({});
    wxAuiManager& manager = Frame()->GetDockingManager();
    wxAuiPaneInfo& floating = manager.GetPane(wxT("Pane-1563"));
    wxAuiPaneInfo& left = manager.GetPane(wxT("Pane-1564"));
    ASSERT_TRUE(floating.IsOk());
    ASSERT_TRUE(left.IsOk());
    floating.Show().Float();
    left.Show().Left();
    // Float() and Left() only change the pane descriptions; Update() applies them to the windows.
    manager.Update();
    SendMenu(6073);
    // The panes are looked up again by name, since wxAUI keeps them in an array and an earlier
    // reference need not stay valid.
    EXPECT_FALSE(manager.GetPane(wxT("Pane-1563")).IsFloating());
    EXPECT_EQ(manager.GetPane(wxT("Pane-1563")).dock_direction, wxAUI_DOCK_BOTTOM);
    EXPECT_EQ(manager.GetPane(wxT("Pane-1564")).dock_direction, wxAUI_DOCK_LEFT);
}

// The state a command's rule checks reaches its item of the menu bar: the pane toggles,
// the scan modes, the designs and "nur aktuelle Ordner anzeigen" show check marks.
TEST_F(MainMenuCommands, TheMenuItemsShowTheChecksOfTheirRules)
{
    ShowMenuBarAtStart();
    Start({});
    wxMenuBar* pBar = Frame()->GetMenuBar();
    ASSERT_NE(pBar, nullptr);
    // UpdateUI makes each menu ask for its items' states now, as opening it would; without it the
    // marks could be those from before the last command. The lambda returns a value, so it uses
    // EXPECT and tests the pointer again.
    auto checked = [&](int id)
    {
        for (size_t i = 0; i < pBar->GetMenuCount(); ++i)
            pBar->GetMenu(i)->UpdateUI(Frame());
        wxMenuItem* pItem = pBar->FindItem(id);
        EXPECT_TRUE(pItem != nullptr && pItem->IsCheckable()) << id;
        return pItem != nullptr && pItem->IsChecked();
    };
    // The preview waits as a tab behind the viewer at the first start: open, so checked.
    EXPECT_TRUE(checked(6029));
    SendMenu(6029);
    EXPECT_FALSE(checked(6029));
    SendMenu(6029);
    EXPECT_TRUE(checked(6029));
    EXPECT_TRUE(checked(6036)) << "the light design is the first start's look";
    EXPECT_FALSE(checked(6065));
    SendMenu(6065);
    EXPECT_TRUE(checked(6065));
    EXPECT_FALSE(checked(6036));
    const bool connected = checked(6000);
    // Exactly one of the two scan modes may be checked; which one depends on the settings, so the
    // test compares them with each other.
    EXPECT_NE(checked(6007), connected) << "one of the two scan modes";
    EXPECT_EQ(checked(6053), g_Options.Getnur_aktuelle_Ordner_anzeigen() != 0);
    // The menu bar shows in the classic layout, which "Extras > Layout" names checked.
    EXPECT_TRUE(checked(6090));
    EXPECT_FALSE(checked(6079));
    // An item whose rule checks nothing has no check mark to show.
    EXPECT_FALSE(pBar->FindItem(6038)->IsCheckable());
}

TEST_F(MainMenuCommands, APaneToggleShowsAHiddenPaneAndHidesAShownOneAndItsRuleFollows)
{
    Start({});
    // Open at the first start, as a tab behind the viewer.
    const bool openAtStart = Frame()->IsPaneOpen(1546);
    // Two toggles lead away from the start state and back. With the pane open at first, false and
    // then true are expected.
    for (bool expected : {!openAtStart, openAtStart})
    {
        SendMenu(6029);
        EXPECT_EQ(Frame()->IsPaneOpen(1546), expected);
        // A pane the toggle opens comes to the front of its group.
        EXPECT_EQ(Frame()->GetDockingManager().GetPane(wxT("Pane-1546")).IsShown(), expected);
        // Fetched anew after each toggle, so the rule is evaluated on the present state. This
        // checks the rule itself, without the menu bar.
        const CommandState state = Frame()->GetCommandState();
        EXPECT_EQ(EvaluateCommandRule(*FindMainCommand(6029), state).Checked, expected);
    }
}
