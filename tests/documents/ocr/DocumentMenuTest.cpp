/*
 * Drives the context menu of a document record: which items it shows and enables, and what its
 * commands for rescans, follow-ups, editing, the file manager and mail do. The tests send item ids
 * to the record's OnCommand, while fakes for the viewer, the views, the mail program and the
 * desktop's programs record what reaches them. The fakes are put in through process-wide setters
 * and through PATH, so they must be taken out again. The fixture's destructor does this for what
 * most tests share; StubPrograms restores PATH itself, and the mail test clears its own setters.
 */
#include "OcrFixture.h"

#include "documents/DocumentMenuSeams.h"
#include "documents/RescanRequest.h"
#include "documents/ocr/OcrRegistration.h"
#include "folders/MappeMail.h"
#include "foundation/system/desktop/MailLauncher.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "shell/AiCommands.h"
#include "shell/InfoLine.h"
#include "shell/ShellPanes.h"

#include "calendar/Wiedervorlage.h"
#include "documents/DocumentServices.h"
#include "foundation/system/processes/Exec.h"
#include "model/TreeDocument.h"
#include "model/ViewHints.h"
#include "platform/View.h"
#include "support/core/WaitBound.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

namespace
{
// Keeps the two calls the tests ask about in separate lists: a rescan goes through SetCurrentFile,
// editing through ShowInBrowser. The lists grow over several commands of one test.
class CFakeViewer : public IViewerPane
{
public:
    void ShowFileInViewer(const CString&, CObject*) override {}
    void ShowInBrowser(const CString& path) override { BrowserPages.push_back(path); }
    void ReleaseImage() override {}
    void SetCurrentFile(const CString& path) override { CurrentFiles.push_back(path); }
    std::vector<CString> CurrentFiles;
    std::vector<CString> BrowserPages;
};

class CFakePanes : public IShellPanes
{
public:
    IViewerPane* GetViewer() override { return &Viewer; }
    CFakeViewer Viewer;
};

class CFakeLauncher : public IMailLauncher
{
public:
    BOOL IsAvailable() override { return TRUE; }
    // The mail is not looked at. Answer alone decides whether the send counts as done, and a test
    // may change it between two sends.
    ULONG SendMail(const CMailMessage&) override { return Answer; }
    ULONG Answer = SUCCESS_SUCCESS;
};

// Records the hints it gets; refuses to be left (hint 14) when asked to.
class CHintView : public CView
{
public:
    // The view adds itself to the document, so the document has to be declared first and then
    // outlives the view.
    explicit CHintView(CDocument* pDocument) { pDocument->AddView(this); }
    std::vector<LPARAM> Hints;
    bool Refuse = false;
    // -1 means that no rebuild hint came while pRecord was set, which differs from a refresh that
    // found 0 follow-ups.
    INT_PTR FollowUpsAtRefresh = -1;
    CDokumentendatei* pRecord = nullptr;

protected:
    void OnUpdate(CView*, LPARAM hint, CObject*) override
    {
        // The hint is noted before the view may refuse, so a refused refresh is still seen by the
        // test.
        Hints.push_back(hint);
        if (hint != kHintRebuildTreeViews)
            return;
        // Counted at the moment of the refresh, which shows whether the new follow-up was already
        // in the list. A record without a list counts as 0.
        if (pRecord != nullptr)
            FollowUpsAtRefresh = pRecord->GetWiedervorlagen() ? pRecord->GetWiedervorlagen()->GetSize() : 0;
        // Thrown as a pointer, in the manner of MFC. It breaks off the command that sent the hint.
        if (Refuse)
            throw new CUserException;
    }
};

// Programs of the desktop, stood in for by scripts on PATH that write their arguments
// one a line into "<name>.args" beside them.
class StubPrograms
{
public:
    explicit StubPrograms(const std::filesystem::path& folder) : m_folder(folder)
    {
        std::filesystem::create_directories(m_folder);
        if (const char* path = std::getenv("PATH"))
            m_savedPath = path;
        // The folder goes in front of the old PATH, so a stub wins over an installed program of
        // the same name, while the scripts still find mv in the rest.
        setenv("PATH", (m_folder.string() + ":" + m_savedPath).c_str(), 1);
    }
    ~StubPrograms() { setenv("PATH", m_savedPath.c_str(), 1); }

    void Install(const std::string& name, int exitCode)
    {
        const std::filesystem::path script = m_folder / name;
        const std::string args = (m_folder / (name + ".args")).string();
        // The script writes to a ".part" file and then renames it, so a reader that finds
        // "<name>.args" finds it complete. Install("gdbus", 1) gives a script that leaves
        // "gdbus.args" and exits with 1.
        const std::string text = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + args + ".part'\nmv '" + args + ".part' '" +
                                 args + "'\nexit " + std::to_string(exitCode) + "\n";
        CScratchFolder::Write(script.string(), text);
        // The file is written without the right to execute, which the script needs to be started
        // by name.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    void Remove(const std::string& name) { std::filesystem::remove(m_folder / name); }
    // The arguments of the program's run; waits a while for a program not waited for.
    std::vector<CString> Arguments(const std::string& name) const
    {
        const std::filesystem::path args = m_folder / (name + ".args");
        WaitUntil([&args] { return std::filesystem::exists(args); });
        std::vector<CString> lines;
        // If the wait ran out the result is empty, and the caller's comparison fails with a
        // readable message.
        if (!std::filesystem::exists(args))
            return lines;
        std::string text = CScratchFolder::Read(args.string());
        // Each line break ends one argument, so empty ones are kept: "a\n\nb\n" gives "a", "" and
        // "b".
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(FromUTF8(text.substr(start, end - start)));
        return lines;
    }
    // Looks once and does not wait, so a caller that wants to show that nothing ran has to leave
    // some time first.
    bool Ran(const std::string& name) const { return std::filesystem::exists(m_folder / (name + ".args")); }
    // Needed before a second run of the same program, or Arguments would return at once with the
    // old run's lines. A missing file is no error.
    void Forget(const std::string& name) const { std::filesystem::remove(m_folder / (name + ".args")); }

private:
    std::filesystem::path m_folder;
    std::string m_savedPath;
};

struct Item
{
    CString text;
    bool separatorBefore;
    bool enabled;
};

// Lists the popup's items by id. A separator has no entry of its own but is noted at the item that
// follows it.
std::map<UINT, Item> Items(CMenu* pMenu)
{
    std::map<UINT, Item> items;
    CMenu* pPopup = pMenu->GetSubMenu(0);
    bool separator = false;
    for (int i = 0; i < pPopup->GetMenuItemCount(); ++i)
    {
        const UINT id = pPopup->GetMenuItemID(i);
        const UINT state = pPopup->GetMenuState(i, MF_BYPOSITION);
        if (state & MF_SEPARATOR)
        {
            separator = true;
            continue;
        }
        CString text;
        pPopup->GetMenuString(i, text, MF_BYPOSITION);
        // Either flag, grayed or disabled, makes an item count as not enabled.
        items[id] = {text, separator, (state & (MF_GRAYED | MF_DISABLED)) == 0};
        separator = false;
    }
    return items;
}
} // namespace

class DocumentMenuTest : public OcrTest
{
protected:
    DocumentMenuTest()
    {
        RegisterDocumentRecognition();
        SetShellPanes(&m_Panes);
    }
    ~DocumentMenuTest() override
    {
        // The pointer is withdrawn here because m_Panes is destroyed right after this body.
        SetShellPanes(nullptr);
        // Empty functions undo the registration. The test that expects the AI items to be off
        // relies on finding none.
        RegisterAiCommands({});
        SetKiDataApplier({});
        SetScanStarter({});
        RescanRequest::Pending = false;
        RescanRequest::Path.Empty();
    }
    CFakePanes m_Panes;
};

TEST_F(DocumentMenuTest, EveryItemHasItsTextAndIsEnabledByItsRule)
{
    m_Root.SetDateiname(CString((m_Folder / "Akte.tif").c_str()));
    // The page's file is never written, unlike the root's. That is what sets the two menus apart
    // at item 12542 below.
    CDokumentendatei* pPage = AddPageAt(m_Folder / "fehlt.tif");
    CScratchFolder::Write(m_Folder / "Akte.tif", "tif");

    CMenu* pMenu = m_Root.GetContextMenu();
    ASSERT_NE(pMenu, nullptr);
    const std::map<UINT, Item> items = Items(pMenu);
    // The three AI items 12549, 12550 and 12590 are off because no function is registered for
    // them. For 12540 the record's own CanSaveAsPdf gives the expected state.
    const std::vector<std::tuple<UINT, const wchar_t*, bool>> expected = {
        {12533, L"Kopieren", true},
        {12534, L"Löschen", true},
        {12536, L"Bearbeiten", true},
        {12537, L"Löschen mit Bilddatei", true},
        {12538, L"Drucken", true},
        {12539, L"Als E-Mail versenden", true},
        {12540, L"Als PDF-Dokument speichern", m_Root.CanSaveAsPdf() != FALSE},
        {12541, L"Dateiname in die Zwischenablage", true},
        {12542, L"Datei im Dateimanager anzeigen", true},
        {12543, L"Als Vorlage für neues Dokument", true},
        {12544, L"Neue Version erstellen", true},
        {12545, L"Markierte Dokumente als Folgeseiten einordnen", false},
        {12546, L"Dokument ist doch keine Folgeseite", false},
        {12547, L"Seite erneut scannen", true},
        {12548, L"Texterkennung aufrufen", true},
        {12549, L"KI-Daten übernehmen", false},
        {12550, L"Neue KI-Analyse starten", false},
        {12590, L"Dokument mit KI benennen", false},
        {12551, L"Text kopieren", true},
        {12552, L"Wiedervorlage", true},
    };
    // The table has 20 rows; the one further item is only counted, not compared.
    EXPECT_EQ(items.size(), 21u);
    for (const auto& [id, text, enabled] : expected)
    {
        ASSERT_EQ(items.count(id), 1u) << id;
        EXPECT_EQ(items.at(id).text, CString(text)) << id;
        EXPECT_EQ(items.at(id).enabled, enabled) << id;
        EXPECT_EQ(items.at(id).separatorBefore, id == 12549 || id == 12552) << id;
    }

    const std::map<UINT, Item> pageItems = Items(pPage->GetContextMenu());
    // Only a following page can be turned back into a document, so this item is off for the root
    // and on here.
    EXPECT_TRUE(pageItems.at(12546).enabled);
    EXPECT_FALSE(pageItems.at(12542).enabled);
}

TEST_F(DocumentMenuTest, TheAiItemsAreEnabledOnceTheirFunctionsAreRegistered)
{
    m_Root.SetDateiname(L"/fixed/Akte.tif");
    // Empty functions are enough, since the menu is only fetched and no command is given.
    AiCommands ai;
    ai.AnalyseDocument = [](CTreeEntry*) {};
    ai.NameDocumentThroughChat = [](CTreeEntry*) {};
    RegisterAiCommands(ai);
    SetKiDataApplier([](CDokumentendatei&) {});

    const std::map<UINT, Item> items = Items(m_Root.GetContextMenu());

    EXPECT_TRUE(items.at(12549).enabled);
    EXPECT_TRUE(items.at(12550).enabled);
    EXPECT_TRUE(items.at(12590).enabled);
}

TEST_F(DocumentMenuTest, RescanningKeepsTheRequestOnlyWhenTheScanStarts)
{
    m_Root.SetDateiname(L"/fixed/Akte.tif");
    // 0 means that the scan did not start: no request may stay behind, and the viewer keeps its
    // file.
    SetScanStarter([] { return 0; });
    m_Root.OnCommand(12547);
    EXPECT_FALSE(RescanRequest::Pending);
    EXPECT_TRUE(RescanRequest::Path.IsEmpty());
    EXPECT_TRUE(m_Panes.Viewer.CurrentFiles.empty());

    SetScanStarter([] { return 1; });
    m_Root.OnCommand(12547);
    EXPECT_TRUE(RescanRequest::Pending);
    EXPECT_EQ(RescanRequest::Path, CString(L"/fixed/Akte.tif"));
    // The list spans both commands, so the single empty path also shows that the failed start did
    // not touch the viewer.
    EXPECT_EQ(m_Panes.Viewer.CurrentFiles, std::vector<CString>{L""});
}

TEST_F(DocumentMenuTest, AFollowUpForARecordWithoutTreeDocumentMakesNothing)
{
    m_Root.OnCommand(12552);
    // The list may not exist at all, which counts as no follow-up just like an empty one.
    EXPECT_EQ(m_Root.GetWiedervorlagen() == nullptr ? 0 : m_Root.GetWiedervorlagen()->GetSize(), 0);
}

TEST_F(DocumentMenuTest, AFollowUpRefreshesTheViewsFirstAndIsThenPutFirst)
{
    CTreeDocument document;
    CHintView view(&document);
    view.pRecord = &m_Root;
    m_Root.SetDocument(&document);
    auto* pOld = new CWiedervorlage;
    pOld->SetBezeichnung(L"alt");
    // This is the address of the record's list pointer, so the test can create the list when the
    // record has none yet.
    CObArray** ppFollowUps = m_Root.GetWiedervorlagenMember();
    if (*ppFollowUps == nullptr)
        *ppFollowUps = new CObArray;
    (*ppFollowUps)->Add(pOld);

    m_Root.OnCommand(12552);

    ASSERT_EQ(m_Root.GetWiedervorlagen()->GetSize(), 2);
    EXPECT_EQ(m_Root.GetWiedervorlagen()->GetAt(1), pOld);
    EXPECT_NE(dynamic_cast<CWiedervorlage*>(m_Root.GetWiedervorlagen()->GetAt(0)), nullptr);
    ASSERT_FALSE(view.Hints.empty());
    EXPECT_EQ(view.Hints.front(), kHintRebuildTreeViews);
    // Only the old follow-up was there at the refresh, so the views were refreshed before the new
    // one was inserted.
    EXPECT_EQ(view.FollowUpsAtRefresh, 1);
    EXPECT_GT(view.Hints.size(), 1u);
}

TEST_F(DocumentMenuTest, AFollowUpIsNotMadeWhenAViewRefusesToBeLeft)
{
    CTreeDocument document;
    CHintView view(&document);
    view.Refuse = true;
    m_Root.SetDocument(&document);

    m_Root.OnCommand(12552);

    EXPECT_EQ(m_Root.GetWiedervorlagen() == nullptr ? 0 : m_Root.GetWiedervorlagen()->GetSize(), 0);
    // The rebuild hint is the only one: the command stopped at the refusal and sent nothing
    // afterwards.
    EXPECT_EQ(view.Hints, std::vector<LPARAM>{kHintRebuildTreeViews});
}

TEST_F(DocumentMenuTest, EditingLetsTheViewerGoOfTheFileThenOpensItWithTheDesktop)
{
    StubPrograms stubs(m_Folder / "bin");
    stubs.Install("xdg-open", 0);
    // The blanks show that the path reaches the program as one argument and is not split.
    const std::string file = m_Folder / "Akte mit Leerzeichen.tif";
    m_Root.SetDateiname(CString(file.c_str()));

    const auto start = std::chrono::steady_clock::now();
    m_Root.OnCommand(12536);
    const auto waited = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(m_Panes.Viewer.BrowserPages, std::vector<CString>{GetProgramFolder() + L"empty.htm"});
    // The command itself pauses before it returns. Only the lower bound is checked, so a slow
    // machine cannot fail the test.
    EXPECT_GE(waited, std::chrono::milliseconds(800));
    EXPECT_EQ(stubs.Arguments("xdg-open"), std::vector<CString>{CString(file.c_str())});
}

TEST_F(DocumentMenuTest, TheFileManagerShowsTheFileElseTheFolderIsOpened)
{
    StubPrograms stubs(m_Folder / "bin");
    const std::string file = m_Folder / "Akte.tif";
    CScratchFolder::Write(file, "tif");
    m_Root.SetDateiname(CString(file.c_str()));
    // The expected call comes from the same helper the command is held to; its literal form is
    // checked in the last test.
    const std::vector<CString> showItems = ShowItemsArguments(CString(file.c_str()));
    const std::vector<CString> expectedCall(showItems.begin(), showItems.end());

    // The file manager answers: nothing else is started.
    stubs.Install("gdbus", 0);
    stubs.Install("xdg-open", 0);
    m_Root.OnCommand(12542);
    EXPECT_EQ(stubs.Arguments("gdbus"), expectedCall);
    // xdg-open is not waited for when it is started, so a wrong start could show up a little
    // later.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(stubs.Ran("xdg-open"));

    // No file manager answers, or there is no D-Bus tool at all: the folder is opened.
    const CString folder = FromUTF8(m_Folder.Path()) + L"/";
    // First gdbus runs but exits with 1, then its stub is gone. The xdg-open stub from above stays
    // in place for both rounds.
    for (const bool present : {true, false})
    {
        stubs.Forget("gdbus");
        if (present)
            stubs.Install("gdbus", 1);
        else
            stubs.Remove("gdbus");
        m_Root.OnCommand(12542);
        const std::vector<CString> opened = stubs.Arguments("xdg-open");
        ASSERT_EQ(opened.size(), 1u) << present;
        // The folder may be passed with or without its closing slash.
        EXPECT_TRUE(opened[0] == folder || opened[0] + L"/" == folder) << ToUTF8(opened[0]);
        // Otherwise the second round would read the arguments of the first.
        stubs.Forget("xdg-open");
    }
}

TEST_F(DocumentMenuTest, TheSentTextIsShownOnlyWhenTheMailProgramTookTheMail)
{
    m_Root.SetDateiname(L"/fixed/Akte.tif");
    std::vector<CString> infoTexts;
    // The function holds a reference to the local list, so it has to be taken out before the test
    // ends.
    SetInfoTextSetter([&infoTexts](const CString& text) { infoTexts.push_back(text); });
    // Stands in for the mail dialog: it fills in recipient, subject and text, and TRUE lets the
    // sending go on.
    SetEMailComposer([](CString& an, CString& betreff, CString& text) {
        an = L"x@y";
        betreff = L"Akte";
        text = L"Anbei";
        return TRUE;
    });
    CFakeLauncher launcher;
    SetMailLauncher(&launcher);
    ScopedMessageBoxScript boxes;

    m_Root.OnCommand(12539);
    EXPECT_EQ(infoTexts, (std::vector<CString>{L"Sende E-Mail an x@y", L"Email an x@y gesendet"}));

    infoTexts.clear();
    launcher.Answer = MAPI_E_FAILURE;
    m_Root.OnCommand(12539);
    // The first text appears before the result is known, so a failed send leaves out only the
    // second.
    EXPECT_EQ(infoTexts, std::vector<CString>{L"Sende E-Mail an x@y"});

    SetMailLauncher(nullptr);
    SetEMailComposer({});
    SetInfoTextSetter({});
}

// The address stands in single quotes inside the list, so an apostrophe in the name has to be
// escaped as %27. A blank becomes %20, and "ä" becomes its two UTF-8 bytes, %C3%A4.
TEST(DocumentMenuCommands, TheFileManagerIsAskedToShowTheFileByItsAddress)
{
    const std::vector<CString> expected = {L"call", L"--session", L"--dest", L"org.freedesktop.FileManager1",
                                           L"--object-path", L"/org/freedesktop/FileManager1", L"--method",
                                           L"org.freedesktop.FileManager1.ShowItems",
                                           L"['file:///home/a/O%27Brien%20Brief%C3%A4.tif']", L""};
    EXPECT_EQ(ShowItemsArguments(L"/home/a/O'Brien Briefä.tif"), expected);
    // Only the doubled backslash right after the colon is reduced to one; the later pair stays
    // doubled.
    EXPECT_EQ(WithSingleBackslashAfterColon(L"C:\\\\Akte\\\\x.tif"), CString(L"C:\\Akte\\\\x.tif"));
}
