// The project's context menu and commands, and the save's commit of pending form edits.
#include "ProjectTestSupport.h"

#include "ScriptedFolderPicker.h"

#include "model/ClockDate.h"
#include "foundation/system/desktop/FolderPicker.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "model/IProgressWindow.h"
#include "model/TreeModelShell.h"
#include "model/ViewHints.h"
#include "options/Options.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/View.h"
#include "project/PrepareOcrPrefix.h"

#include <filesystem>

namespace
{
// Stands in for the application's shell while it lives: the constructor registers it and the
// destructor leaves no shell registered. It has to be created before the command runs and outlive
// it. Each request for a progress window is noted by its title.
class CCountingShell : public ITreeModelShell
{
public:
    CCountingShell() { SetTreeModelShell(this); }
    ~CCountingShell() override { SetTreeModelShell(nullptr); }
    void PostDocumentChanged() override {}
    std::unique_ptr<IProgressWindow> CreateProgressWindow(const CString& title) override
    {
        titles.push_back(title);
        // The command gets no window, so it has to manage without one.
        return nullptr;
    }
    std::vector<CString> titles;
};

// A form that commits its pending name into the project on hint 7 and notes whether
// the file existed then.
class CCommittingView : public CView
{
public:
    // The view joins the document on construction but does not leave it by itself; the test has to
    // call RemoveView before the view is destroyed.
    CCommittingView(CORVA_Dokument& document, std::string path) : m_Path(std::move(path))
    {
        document.AddView(this);
    }
    std::vector<LPARAM> hints;
    // Starts as true so that the test fails if the hint never arrives, since it expects false.
    bool fileExistedAtCommit = true;

protected:
    void OnUpdate(CView* /*pSender*/, LPARAM lHint, CObject* /*pHint*/) override
    {
        // Noted before the filter, so a hint of another kind would show up in the test's
        // comparison too.
        hints.push_back(lHint);
        if (lHint != kHintSavePendingInput)
            return;
        fileExistedAtCommit = std::filesystem::exists(m_Path);
        static_cast<CORVA_Dokument*>(GetDocument())->GetProjekt()->SetBezeichnung(L"Aus dem Formular");
    }

private:
    std::string m_Path;
};
} // namespace

// The popup hangs below a bar with a single entry, so the items are reached through GetSubMenu(0).
// MF_ENABLED is zero, which means the state comparison also rules out greyed and checked items.
TEST_F(ProjectTest, ContextMenuHasOnePopupWithTwoEnabledItems)
{
    CProjekt projekt;
    CMenu* pMenu = projekt.GetContextMenu();
    ASSERT_NE(pMenu, nullptr);
    ASSERT_EQ(pMenu->GetMenuItemCount(), 1);
    CString text;
    pMenu->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, CString(L"&Popupmenü"));
    CMenu* pPopup = pMenu->GetSubMenu(0);
    ASSERT_NE(pPopup, nullptr);
    ASSERT_EQ(pPopup->GetMenuItemCount(), 2);
    EXPECT_EQ(pPopup->GetMenuItemID(0), ID_NEUES_ARCHIV);
    EXPECT_EQ(pPopup->GetMenuItemID(1), ID_TEXTERKENNUNG_VORBEREITEN);
    EXPECT_EQ(pPopup->GetMenuState(0, MF_BYPOSITION), MF_ENABLED);
    EXPECT_EQ(pPopup->GetMenuState(1, MF_BYPOSITION), MF_ENABLED);
    pPopup->GetMenuString(ID_TEXTERKENNUNG_VORBEREITEN, text, MF_BYCOMMAND);
    EXPECT_EQ(text, CString(L"Texterkennung vorbereiten"));
}

TEST_F(ProjectTest, NeuesArchivAppendsAnArchiveBoundToTheDocument)
{
    CORVA_Dokument document;
    ASSERT_TRUE(document.OnNewDocument());
    // One archive is there already, which shows that the command appends: the new one must be at
    // index 1, with the document and a data note set.
    AddArchive(document.GetProjekt());
    EXPECT_EQ(document.GetProjekt()->OnCommand(ID_NEUES_ARCHIV), 0);
    ASSERT_EQ(document.GetProjekt()->GetVerzeichnisse()->GetSize(), 2);
    CVerzeichnis* pNew = ArchiveAt(document.GetProjekt(), 1);
    EXPECT_EQ(pNew->GetDocument(), &document);
    EXPECT_NE(pNew->GetDataNote(), nullptr);
    EXPECT_TRUE(document.IsModified());
    RemoveJobByName(L"jbAktualisieren");
}

TEST_F(ProjectTest, SavingCommitsTheFormBeforeTheFileIsWritten)
{
    CORVA_Dokument document;
    ASSERT_TRUE(document.OnNewDocument());
    const std::string path = m_Folder / "form.orp";
    CCommittingView view(document, path);
    ASSERT_TRUE(document.OnSaveDocument(CString(path.c_str())));
    // Exactly one hint may arrive during a save. Together with the two checks below it fixes the
    // order: the form writes its name into the project while no file exists, and the file then
    // contains that name.
    ASSERT_EQ(view.hints, std::vector<LPARAM>{kHintSavePendingInput});
    EXPECT_FALSE(view.fileExistedAtCommit);
    EXPECT_EQ(Opened(CScratchFolder::Read(path))->GetProjekt()->GetBezeichnung(), CString(L"Aus dem Formular"));
    // The view is destroyed before the document, which would otherwise keep a pointer to it.
    document.RemoveView(&view);
    RemoveJobByName(L"jbAktualisieren");
}

TEST_F(ProjectTest, CancelledFolderChoiceEndsPrepareOcrWithoutProgressWindow)
{
    const CDirectory saved = g_Options.GetTexterkennungs_Verzeichnis();
    // A folder that does not exist makes the command show its message and then ask for another.
    // The options are global, so the old value is kept and put back at the end for the tests that
    // follow.
    g_Options.SetTexterkennungs_Verzeichnis(CDirectory(L"/gibt/es/nicht"));
    CCountingShell shell;
    // An empty list of answers makes the picker act as if the user had cancelled.
    CScriptedFolderPicker picker({});
    ScopedMessageBoxScript script;
    CProjekt projekt;
    EXPECT_EQ(projekt.OnCommand(ID_TEXTERKENNUNG_VORBEREITEN), 0);
    ASSERT_EQ(script.Shown().size(), 1u);
    // Only the first 39 characters are compared, exactly the length of the expected text, so the
    // rest of the message may change freely.
    EXPECT_EQ(script.Shown()[0].Left(39), CString(L"Bei Extra/Parameter/Erfassen wurde kein"));
    ASSERT_EQ(picker.Titles().size(), 1u);
    EXPECT_EQ(picker.Titles()[0], CString(L"Verzeichnis für die Texterkennung auswählen"));
    EXPECT_TRUE(shell.titles.empty());
    // Cancelling must leave the setting as it was, even though it points to no folder.
    EXPECT_EQ(g_Options.GetTexterkennungs_Verzeichnis(), CDirectory(L"/gibt/es/nicht"));
    g_Options.SetTexterkennungs_Verzeichnis(saved);
}

TEST_F(ProjectTest, ChosenFolderOpensTheProgressWindow)
{
    const CDirectory saved = g_Options.GetTexterkennungs_Verzeichnis();
    g_Options.SetTexterkennungs_Verzeichnis(CDirectory(L"/gibt/es/nicht"));
    CCountingShell shell;
    CScriptedFolderPicker picker({CString(m_Folder.Path().c_str())});
    ScopedMessageBoxScript script;
    CProjekt projekt;
    projekt.OnCommand(ID_TEXTERKENNUNG_VORBEREITEN);
    // The chosen folder is stored in the options before the work goes on, and exactly one progress
    // window is asked for.
    EXPECT_EQ(g_Options.GetTexterkennungs_Verzeichnis(), CDirectory(CString(m_Folder.Path().c_str())));
    EXPECT_EQ(shell.titles, std::vector<CString>{CString(L"Berechne...")});
    g_Options.SetTexterkennungs_Verzeichnis(saved);
}

TEST_F(ProjectTest, OcrPrefixHasNoSeparatorsInAnyLocale)
{
    // The clock is fixed, so the expected text does not depend on when the test runs.
    m_Clock.SetLocalNow({2026, 12, 17, 10, 21, 0, 0});
    const COleDateTime now = CurrentClockDate();
    {
        ScopedLocaleOverride german(CString(L"de-DE"));
        EXPECT_EQ(PrepareOcrPrefix(now), CString(L"17_12_2026_10_21_"));
    }
    {
        // The locale decides the order of day and month, while dots, slashes, colons and blanks
        // all become underscores. 17 December, 10:21 gives 17_12_2026_10_21_ in German and
        // 12_17_2026_10_21_ in English. Seconds are left out, and the closing underscore separates
        // the prefix from what follows it.
        ScopedLocaleOverride english(CString(L"en-US"));
        EXPECT_EQ(PrepareOcrPrefix(now), CString(L"12_17_2026_10_21_"));
    }
}
