// The templates pane in a shown window: its buttons and list, the listed templates of
// a fixture folder, the viewer told of a selected template, the take-over that asks for
// the new name, and its context menu.
#include "ParameterDialogTestSupport.h"
#include "../../foundation/system/files/ScratchFolder.h"

#include "options/Options.h"
#include "panes/ui/NeuerName_Dialog.h"
#include "panes/ui/PanesRegistration.h"
#include "panes/ui/Vorlagen.h"
#include "panes/ui/VorlagenListctrl.h"
#include "platform/Menu.h"
#include "shell/MarkedRecord.h"
#include "shell/ShellPanes.h"
#include "support/core/WaitBound.h"
#include "ui/dialogs/MFCButton.h"

#include <wx/frame.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace
{
// Installed as the program's panes: a viewer that records what it was told to show.
class CRecordingViewer : public IViewerPane, public IShellPanes
{
public:
    // Installs itself on construction and uninstalls on destruction. As a fixture member it is in
    // place before the fixture's constructor body makes the pane, and it goes only after the
    // destructor body has destroyed the pane's frame.
    CRecordingViewer() { SetShellPanes(this); }
    ~CRecordingViewer() override { SetShellPanes(nullptr); }
    IViewerPane* GetViewer() override { return this; }
    void ShowFileInViewer(const CString& path, CObject* pRecord) override
    {
        m_Shown.push_back(path);
        // The flag is sticky: one call with a record sets it for good, so a final false proves
        // that no call at all carried a record.
        m_bRecordGiven = m_bRecordGiven || pRecord != nullptr;
    }
    void ShowInBrowser(const CString&) override {}
    void ReleaseImage() override {}

    std::vector<CString> m_Shown;
    bool m_bRecordGiven = false;
};

// The options, the shell panes and PATH are global to the process, so this fixture saves what it
// changes and puts it back. Otherwise later tests would run with a deleted scratch folder as their
// template folder.
class TemplatesPaneTest : public ::testing::Test
{
protected:
    // Both option values are copied in the initialiser list, before the body overwrites them; the
    // destructor writes these copies back.
    TemplatesPaneTest()
        : m_Templates(g_Options.GetVorlagen_Verzeichnis()), m_Extensions(g_Options.GetErweiterungen())
    {
        RegisterPanes();
        SetMarkedRecord(nullptr);
        // Only three of these six names are expected in the list: Brief.DOCX, Bild.JPG and README,
        // which has no extension. The "~$" and "Preview_" names and the .txt file stand for what
        // must be left out.
        for (const char* name : {"Brief.DOCX", "~$Brief.docx", "Preview_Brief.pdf", "Notiz.txt", "Bild.JPG", "README"})
            CScratchFolder::Write(m_Folder / name, name);
        // A subfolder must not become a row either. It also counts as the seventh entry of the
        // folder in the cancel test below.
        std::filesystem::create_directories(m_Folder / "alt");
        g_Options.SetVorlagen_Verzeichnis(CDirectory(FromUTF8(m_Folder.Path() + "/")));
        // Takes the extensions of a freshly constructed options object, so that the listing does
        // not depend on what the global options held before.
        g_Options.SetErweiterungen(COptions().GetErweiterungen());
        m_pFrame = new wxFrame(wxTheApp->GetTopWindow(), wxID_ANY, wxT("Vorlagen"), wxPoint(0, 0), wxSize(420, 360));
        m_pPane = new CVorlagen; // a child of the frame once made
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(m_pPane->Create(m_pFrame));
        m_pFrame->Show();
        // The size event makes the frame lay out its child, so that tests on positions and the
        // rendered picture see final sizes.
        m_pFrame->SendSizeEvent();
        Settle();
    }
    ~TemplatesPaneTest() override
    {
        // Destroying a top-level window is deferred by wxWidgets until the event loop is idle.
        // Settling afterwards lets the pane go while the viewer and the scratch folders, which are
        // members, still exist.
        m_pFrame->Destroy();
        Settle();
        setenv("PATH", m_Path.c_str(), 1);
        g_Options.SetVorlagen_Verzeichnis(m_Templates);
        g_Options.SetErweiterungen(m_Extensions);
    }

    // The texts of the first column, in the order in which the rows are displayed.
    std::vector<wxString> Rows() const
    {
        std::vector<wxString> rows;
        for (long row = 0; row < m_pPane->GetList()->GetItemCount(); ++row)
            rows.push_back(m_pPane->GetList()->GetItemText(row));
        return rows;
    }
    // Selects a row as a user would, by its exact text. The assertion leaves only this helper when
    // the row is missing; the calling test then continues without a selection.
    void Select(const wxString& text)
    {
        // A start of -1 searches from the first row; the result is -1 if no row has this text.
        const long row = m_pPane->GetList()->FindItem(-1, text);
        ASSERT_GE(row, 0) << text;
        // The second mask names the bits to change and the first their new values, so the row
        // becomes both selected and focused.
        m_pPane->GetList()->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        Settle();
    }

    // A recording "xdg-open" first on PATH, which writes its working folder and its
    // arguments, one a line, into the file "call" beside the templates.
    void InstallRecordingXdgOpen()
    {
        const std::string bin = m_Bin / "bin";
        std::filesystem::create_directories(bin);
        // The output goes to "call.tmp" and is then renamed to "call". A rename within one folder
        // is atomic, so a waiting test never reads a half-written file.
        CScratchFolder::Write(bin + "/xdg-open", "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"" +
                                                     (m_Bin / "call.tmp") + "\"\nmv \"" + (m_Bin / "call.tmp") + "\" \"" +
                                                     (m_Bin / "call") + "\"\n");
        // Without the execute bit the search through PATH would pass over the script.
        std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
        // The script's folder goes in front so that it is found before a real xdg-open. The old
        // PATH stays behind it because the script itself needs mv.
        setenv("PATH", (bin + ":" + m_Path).c_str(), 1);
    }
    // Returns the recorded text, or an empty string if no call came within the wait bound. It
    // leaves the file in place, so a test expecting a second call must remove it first.
    std::string WaitForCall() const
    {
        WaitUntil([this] { return std::filesystem::exists(m_Bin / "call"); });
        return std::filesystem::exists(m_Bin / "call") ? CScratchFolder::Read(m_Bin / "call") : std::string();
    }

    CScratchFolder m_Folder;
    // A second scratch folder, so that the script and its output do not turn up among the
    // templates or in the count of their folder.
    CScratchFolder m_Bin;
    // Read at construction, before a test can change PATH. The null check is needed because a
    // std::string must not be built from a null pointer.
    std::string m_Path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    CRecordingViewer m_Viewer;
    CDirectory m_Templates;
    CString m_Extensions;
    wxFrame* m_pFrame = nullptr;
    CVorlagen* m_pPane = nullptr;
};
} // namespace

TEST_F(TemplatesPaneTest, ItListsTheFixtureFolderOnlyAfterARefresh)
{
    // The constructor has set the folder and shown the pane, yet the list stays empty until a
    // refresh is asked for.
    EXPECT_TRUE(Rows().empty());
    m_pPane->RefreshTemplateList();
    // The rows are expected with lower-case extensions, although the fixture wrote Brief.DOCX and
    // Bild.JPG.
    EXPECT_EQ(Rows(), (std::vector<wxString>{wxT("Bild.jpg"), wxT("Brief.docx"), wxT("README")}));
    CScratchFolder::Write(m_Folder / "Angebot.pdf", "neu");
    // The new file alone changes nothing: still three rows here, and four after the button has
    // been clicked.
    EXPECT_EQ(Rows().size(), 3U);
    ClickButton(m_pPane, CVorlagen::RefreshId);
    EXPECT_EQ(Rows().size(), 4U);
}

TEST_F(TemplatesPaneTest, ItShowsItsButtonsAndListAndIsRendered)
{
    // Fills the list first, so that the layout check and the picture cover rows too.
    m_pPane->RefreshTemplateList();
    Settle();
    const struct
    {
        int nId;
        const wchar_t* caption;
    } buttons[] = {{CVorlagen::RefreshId, L"Aktualisieren"}, {CVorlagen::TakeOverId, L"Übernehmen"},
                   {CVorlagen::EditId, L"Bearbeiten"}};
    for (const auto& button : buttons)
    {
        auto* pButton = dynamic_cast<CMFCButton*>(m_pPane->FindWindow(button.nId));
        ASSERT_NE(pButton, nullptr) << button.nId;
        EXPECT_EQ(pButton->GetLabel(), wxString(button.caption));
        EXPECT_TRUE(pButton->IsEnabled());
        EXPECT_TRUE(pButton->GetBitmap().IsOk()) << button.nId;
    }
    wxListItem column;
    column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
    // GetColumn fills in only the fields named by the mask, here the text and the width.
    ASSERT_TRUE(m_pPane->GetList()->GetColumn(0, column));
    EXPECT_EQ(column.GetText(), wxT("Name"));
    EXPECT_EQ(column.GetWidth(), CVorlagenListctrl::NameColumnWidth);
    // Compared with an empty vector rather than tested with empty(), so that a failure prints the
    // findings.
    EXPECT_EQ(CControlLayoutCheck(m_pPane).Findings(), std::vector<std::string>{});
    // Rendered for a reviewer to look at; made by this test in the build folder.
    EXPECT_TRUE(RenderWindow(m_pPane, wxT("templates_pane.png")));
}

TEST_F(TemplatesPaneTest, ASelectedTemplateIsShownInTheViewerWithoutARecord)
{
    m_pPane->RefreshTemplateList();
    Select(wxT("Brief.docx"));
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(m_Viewer.m_Shown.empty());
    EXPECT_EQ(m_Viewer.m_Shown.back(), FromUTF8(m_Folder / "Brief.docx"));
    EXPECT_FALSE(m_Viewer.m_bRecordGiven);
}

TEST_F(TemplatesPaneTest, TakingOverAsksForTheNameWithTheTemplatesTitleAndACancelCreatesNothing)
{
    m_pPane->RefreshTemplateList();
    Select(wxT("Brief.docx"));
    wxString proposed;
    // The first function opens the modal dialog and does not return before it closes; the step in
    // the list runs meanwhile and has to close it.
    RunWithScript<CNeuerName_Dialog>(
        [&]
        {
            m_pPane->TakeOverTemplate();
            return 0;
        },
        {[&]
         {
             ASSERT_NE(OpenDialog<CNeuerName_Dialog>(), nullptr);
             // Copied out before the cancel, while the dialog and its field still exist.
             proposed = TextOf(OpenDialog<CNeuerName_Dialog>(), CNeuerName_Dialog::NameId);
             ClickButton(OpenDialog<CNeuerName_Dialog>(), CNeuerName_Dialog::CancelId);
         }});
    // The proposal is the template's name without its extension.
    EXPECT_EQ(proposed, wxT("Brief"));
    // Six files and the folder "alt" make seven entries. A document created here in spite of the
    // cancel would make eight.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_Folder.Path()), {}), 7);
}

TEST_F(TemplatesPaneTest, WithoutASelectionTheActionsDoNothing)
{
    // The list has rows but none is selected, so it is the missing selection that is tested and
    // not an empty list. No script is there to answer a dialog, so the take-over must return
    // without one.
    m_pPane->RefreshTemplateList();
    m_pPane->TakeOverTemplate();
    m_pPane->EditTemplate();
    m_pPane->ShowSelectedTemplate();
    EXPECT_TRUE(m_Viewer.m_Shown.empty());
}

TEST_F(TemplatesPaneTest, ItsContextMenuHoldsTheFourActions)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(CVorlagen::ContextMenuId));
    CMenu* pPopup = menu.GetSubMenu(0);
    ASSERT_NE(pPopup, nullptr);
    const struct
    {
        UINT nId;
        const wchar_t* text;
    } items[] = {{CVorlagen::MenuTakeOverId, L"Dokument übernehmen"},
                 {CVorlagen::MenuEditId, L"Vorlage bearbeiten"},
                 {CVorlagen::MenuOpenFolderId, L"Vorlagenordner öffnen"},
                 {CVorlagen::MenuRefreshId, L"Aktualisieren"}};
    // The texts below are looked up by command, which would not notice an extra entry; the count
    // does.
    EXPECT_EQ(pPopup->GetMenuItemCount(), 4);
    for (const auto& item : items)
    {
        CString text;
        pPopup->GetMenuString(item.nId, text, MF_BYCOMMAND);
        EXPECT_EQ(text, CString(item.text)) << item.nId;
    }
}

TEST_F(TemplatesPaneTest, EditingOpensTheTemplateItselfAndTheMenuOpensTheFolder)
{
    // Spaces and a semicolon in the name show that the path reaches the opened program as one
    // argument, neither split nor read by a shell.
    CScratchFolder::Write(m_Folder / "Brief an; Meier.docx", "Vorlage");
    m_pPane->RefreshTemplateList();
    Select(wxT("Brief an; Meier.docx"));
    InstallRecordingXdgOpen();
    ClickButton(m_pPane, CVorlagen::EditId);
    const std::string edit = WaitForCall();
    // The script writes its working folder first, so every argument has a line break before and
    // after it. Searching with both breaks demands a whole line equal to the path, not just a part
    // of one.
    EXPECT_NE(edit.find("\n" + (m_Folder / "Brief an; Meier.docx") + "\n"), std::string::npos) << edit;
    // Otherwise the next wait would end at once with the output of the first call.
    std::filesystem::remove(m_Bin / "call");
    wxCommandEvent open(wxEVT_MENU, CVorlagen::MenuOpenFolderId);
    m_pPane->GetList()->GetEventHandler()->ProcessEvent(open);
    const std::string folder = m_Folder.Path() + "/";
    // The first line is the working folder, with symbolic links resolved and no slash at the end.
    // The second is the only argument, the folder as the options hold it, with its slash.
    EXPECT_EQ(WaitForCall(), std::filesystem::canonical(m_Folder.Path()).string() + "\n" + folder + "\n");
}

TEST_F(TemplatesPaneTest, EachButtonsTipHoldsBothTextsThePaneGivesItInTheirOrder)
{
    // Each tip joins two texts with a line break, and a text may have breaks of its own: the
    // take-over tip has four lines, the last of which is its second text.
    const struct
    {
        int nId;
        const wchar_t* tip;
    } buttons[] = {
        {CVorlagen::RefreshId, L"Liest das Verzeichnis für die Vorlagen neu\nAktualisiert die Liste"},
        {CVorlagen::TakeOverId,
         L"Erstellt ein neues Dokument im markierten Ordner.\nDas Vorlagendokument wird zuvor "
         L"umbenannt.\nDazu wird ein Eingabedialog geöffnet.\nÜbernimmt eine Kopie der Vorlage "
         L"in das aktuelle Verzeichnis"},
        {CVorlagen::EditId,
         L"Das Vorlagendokument wird bearbeitet.\nEs wird dabei keine Kopie des Dokumentes "
         L"angelegt.\nVorlage bearbeiten"},
    };
    for (const auto& button : buttons)
        EXPECT_EQ(m_pPane->FindWindow(button.nId)->GetToolTipText(), wxString(button.tip)) << button.nId;
}

TEST_F(TemplatesPaneTest, ALanguageSwitchSetsTheCaptionsAgain)
{
    // A foreign caption is set first, so that the expected one can only come from the update;
    // without this an update that did nothing would pass.
    m_pPane->FindWindow(CVorlagen::RefreshId)->SetLabel(wxT("Refresh"));
    m_pPane->UpdateLanguageTexts();
    EXPECT_EQ(m_pPane->FindWindow(CVorlagen::RefreshId)->GetLabel(), wxT("Aktualisieren"));
}
