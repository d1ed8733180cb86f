// The prompt-template pane in a shown window: the templates of a fixture folder, the
// buttons' states, the prompt of a marked document on the clipboard, a run against the
// test server that opens the result window while the program's timers keep firing, and
// the editor's saving through scripted input.
#include "../../../documents/DocumentFolderFixture.h"
#include "../../../folders/ui/DialogTestSupport.h"
#include "../../FakeOllamaServer.h"

#include "ai/KiPromptRun.h"
#include "ai/OllamaClient.h"
#include "ai/ui/NewKiPromptDialog.h"
#include "ai/ui/OllamaResultFrame.h"
#include "ai/ui/PromptTemplatesRegistration.h"
#include "ai/ui/Scripte.h"
#include "documents/SideFiles.h"
#include "foundation/ui/WxClipboard.h"
#include "options/Options.h"
#include "platform/AppProfile.h"
#include "shell/MarkedRecord.h"
#include "shell/ShellPanes.h"
#include "app/ui/MainFrameReports.h"
#include "support/ToolkitWaits.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <chrono>
#include <filesystem>

namespace
{
// Hands out whatever pane the fixture puts into m_pPane, and null until then. Registered through
// SetShellPanes, it leads code that asks the shell for the templates pane to the one under test.
class CPromptPanes : public IShellPanes
{
public:
    IPromptTemplatesPane* GetPromptTemplates() override { return m_pPane; }
    IPromptTemplatesPane* m_pPane = nullptr;
};

// Shows the pane in a real frame over a folder of template files. Options, clipboard, shell panes,
// the marked record and the running mark are shared by the whole process, so the constructor keeps
// the two option values it changes and the destructor undoes the rest.
class PromptPaneTest : public DocumentFolderTest
{
protected:
    PromptPaneTest() : m_Setting(g_Options.GetPythonScriptVerzeichnis()), m_Model(g_Options.GetKiOllamaModel())
    {
        RegisterPromptTemplates([this](CTreeEntry*, bool) { ++m_nRecognitions; });
        SetClipboard(&m_Clipboard);
        // A folder with the ending of a template: it must not turn up as a row.
        std::filesystem::create_directories(m_Folder / "vorlagen/Ordner.txt");
        // Three files count as templates, whatever the case of their ending, and notiz.md does
        // not. Each holds a UTF-8 byte order mark and "Prüfe: #Text#". The literal is split after
        // \xBC because the letters f and e are hex digits and would otherwise be read as part of
        // the escape.
        for (const char* name : {"Rechnung.txt", "anfrage.TXT", "Brief.Entwurf.txt", "notiz.md"})
            CScratchFolder::Write(m_Folder / (std::string("vorlagen/") + name), "\xEF\xBB\xBFPr\xC3\xBC" "fe: #Text#");
        g_Options.SetPythonScriptVerzeichnis(CDirectory(FromUTF8(m_Folder / "vorlagen")));
        g_Options.SetKiOllamaModel(L"");
        m_pFrame = new wxFrame(nullptr, wxID_ANY, wxT("KI-Analysen"), wxPoint(0, 0), wxSize(420, 360));
        // The frame deletes its children, so the destructor destroys only the frame and never this
        // pointer.
        m_pPane = new CScripte; // a child of the frame once made
        EXPECT_TRUE(m_pPane->Create(m_pFrame));
        m_Panes.m_pPane = m_pPane;
        SetShellPanes(&m_Panes);
        m_pFrame->Show();
        m_pFrame->SendSizeEvent();
        Settle();
    }
    ~PromptPaneTest() override
    {
        // The mark and the shell's panes are taken away while the pane still exists, so that
        // nothing can reach it through them once the frame is going.
        SetMarkedRecord(nullptr);
        SetShellPanes(nullptr);
        // A run leaves its result window open, and that is a top-level window of its own. Destroy
        // only schedules the deletion, so the list is not changed while it is walked; Settle lets
        // the deletions happen.
        for (wxWindow* pWindow : wxTopLevelWindows)
            if (dynamic_cast<COllamaResultFrame*>(pWindow) != nullptr)
                pWindow->Destroy();
        m_pFrame->Destroy();
        Settle();
        SetClipboard(nullptr);
        SetKiPromptTextRecognition({});
        // The mark is kept outside the pane, so a run that a failed test left marked would carry
        // over into the next test.
        ClearKiPromptRunning();
        g_Options.SetPythonScriptVerzeichnis(m_Setting);
        g_Options.SetKiOllamaModel(m_Model);
    }

    std::vector<wxString> Rows() const
    {
        std::vector<wxString> rows;
        for (long row = 0; row < m_pPane->GetList()->GetItemCount(); ++row)
            rows.push_back(m_pPane->GetList()->GetItemText(row));
        return rows;
    }

    bool ButtonEnabled(int nId)
    {
        // Button states come from update-UI handlers, which normally run in idle time. They are
        // forced here, children included, because IsEnabled would otherwise give the state of the
        // last idle round.
        m_pPane->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return m_pPane->GetButton(nId)->IsEnabled();
    }

    // A document with its recognised text, marked in the tree.
    CDokumentendatei* MarkDocument()
    {
        CDokumentendatei* pDocument = AddDocument(L"Rechnung Mai", L"rechnung.tif");
        // The recognised text is "12 EUR", which takes the place of #Text# in a template: the
        // prompt becomes "Prüfe: 12 EUR".
        pDocument->SetWurdeMitTexterkennungBearbeitet(1);
        CScratchFolder::Write(CStringA(SideFilePath(*pDocument, SideFile::RecognizedText)).GetString(), "12 EUR");
        SetMarkedRecord(pDocument);
        return pDocument;
    }

    CDirectory m_Setting;
    CString m_Model;
    CWxClipboard m_Clipboard;
    CPromptPanes m_Panes;
    wxFrame* m_pFrame = nullptr;
    CScripte* m_pPane = nullptr;
    int m_nRecognitions = 0;
};
} // namespace

TEST_F(PromptPaneTest, ListsTheFoldersTemplatesSortedAndKeepsThemWhileHidden)
{
    m_pPane->RefreshKiPromptTemplateList();
    // Sorted without regard to case: by character codes "Brief" would come before "anfrage". Only
    // the last ending is cut off, so "Brief.Entwurf.txt" keeps its inner dot.
    EXPECT_EQ(Rows(), (std::vector<wxString>{wxT("anfrage"), wxT("Brief.Entwurf"), wxT("Rechnung")}));
    EXPECT_EQ(m_pPane->GetList()->GetItemBackgroundColour(0), wxColour(255, 255, 128));
    wxListItem column;
    column.SetMask(wxLIST_MASK_TEXT);
    ASSERT_TRUE(m_pPane->GetList()->GetColumn(0, column));
    EXPECT_EQ(column.GetText(), wxT("KI-Prompt-Vorlage"));
    EXPECT_EQ(m_pPane->GetButton(CScripte::CopyId)->GetLabel(), wxT("Prompt kopieren"));
    EXPECT_EQ(m_pPane->GetButton(CScripte::RunId)->GetToolTipText(),
              wxT("Sendet den erzeugten Prompt direkt an das lokale Ollama und zeigt das Ergebnis in einem Fenster an."));
    m_pPane->GetList()->SelectTemplateByName(L"Brief.Entwurf");
    Settle();
    EXPECT_EQ(CControlLayoutCheck(m_pPane).Findings(), std::vector<std::string>{});
    // Rendered for a reviewer to look at; made by this test in the build folder.
    EXPECT_TRUE(RenderWindow(m_pPane, wxT("prompt_pane.png")));

    // A hidden pane does not read the folder again: the file is removed, yet three rows remain
    // after the refresh. Once the pane is shown, a refresh with no folder set empties the list.
    m_pPane->Hide();
    std::filesystem::remove(m_Folder / "vorlagen/Rechnung.txt");
    m_pPane->RefreshKiPromptTemplateList();
    EXPECT_EQ(Rows().size(), 3u);
    m_pPane->Show();
    g_Options.SetPythonScriptVerzeichnis(CDirectory(L""));
    m_pPane->RefreshKiPromptTemplateList();
    EXPECT_TRUE(Rows().empty());
}

TEST_F(PromptPaneTest, CopiesThePromptOfTheMarkedDocumentToTheClipboard)
{
    m_pPane->RefreshKiPromptTemplateList();
    // Copying needs both a selected template and a marked document. The button is checked with
    // neither, with the template alone and then with both.
    EXPECT_FALSE(ButtonEnabled(CScripte::CopyId));
    // Names are matched without regard to case, and the selected name comes back in the file's own
    // spelling.
    m_pPane->GetList()->SelectTemplateByName(L"ANFRAGE");
    EXPECT_EQ(m_pPane->GetList()->GetSelectedTemplateName(), CString(L"anfrage"));
    EXPECT_FALSE(ButtonEnabled(CScripte::CopyId));
    MarkDocument();
    EXPECT_TRUE(ButtonEnabled(CScripte::CopyId));
    EXPECT_TRUE(ButtonEnabled(CScripte::RunId));
    ScopedMessageBoxScript boxes;
    ClickButton(m_pPane, CScripte::CopyId);
    CString copied;
    EXPECT_TRUE(m_Clipboard.ReadText(copied));
    // The byte order mark at the start of the template file must not end up in the prompt.
    EXPECT_EQ(copied, CString(L"Prüfe: 12 EUR"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // Find gives 0 only for a match at the very start, so the text after the blank line is left
    // open.
    EXPECT_EQ(boxes.Shown()[0].Find(L"Der KI-Prompt für die Vorlage 'anfrage' wurde in die Zwischenablage kopiert.\n\n"),
              0);
    EXPECT_EQ(boxes.ShownTypes()[0] & MB_ICONMASK, MB_ICONINFORMATION);
}

TEST_F(PromptPaneTest, ARunOpensTheResultWindowWhileTimersKeepFiring)
{
    FakeOllamaServer server;
    InitOllamaClient();
    ReplaceOllamaEndpointForTests(server.Port(), 2000);
    FakeReply reply = JsonReply(200, R"({"model":"qwen3:8b","response":"Alles bezahlt.","done":true})");
    // Long enough for the timer to fire while the run is in flight.
    reply.delayBeforeHeadersMs = 300;
    server.Script(reply);
    CMainFrameReports reports(m_pFrame);
    SetMainWindowReports(&reports);
    m_pPane->RefreshKiPromptTemplateList();
    m_pPane->GetList()->SelectTemplateByName(L"Rechnung");
    MarkDocument();
    int nTicks = 0;
    // Ticks every 50 ms against a reply held back for 300 ms, which leaves room for about five
    // ticks. Just one is demanded further down, so a slow machine does not fail the test.
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++nTicks; });
    timer.Start(50);
    ClickButton(m_pPane, CScripte::RunId);
    // The click returns while the run is still in flight. The mark is set by then, and it keeps
    // the button disabled so that no second run can be started.
    EXPECT_TRUE(IsKiPromptRunning());
    EXPECT_FALSE(ButtonEnabled(CScripte::RunId));
    COllamaResultFrame* pResult = nullptr;
    // The result window is opened from the event loop and nothing hands it to the test, so it is
    // looked for among the top-level windows while events are pumped. A null pointer afterwards
    // means that it did not appear in time.
    PumpUntil(
        [&]
        {
            for (wxWindow* pWindow : wxTopLevelWindows)
                if (auto* pFrame = dynamic_cast<COllamaResultFrame*>(pWindow))
                    pResult = pFrame;
            return pResult != nullptr;
        });
    // Timer, reports and endpoint are put back before the first ASSERT, which leaves the test at
    // once when it fails. The reports object and the server are locals, and the registrations
    // would outlive them.
    timer.Stop();
    SetMainWindowReports(nullptr);
    ReplaceOllamaEndpointForTests(0, 0);
    ASSERT_NE(pResult, nullptr);
    EXPECT_EQ(pResult->GetTitle(), wxT("Ollama Analyse-Ergebnis (Rechnung - qwen3:8b)"));
    EXPECT_FALSE(IsKiPromptRunning());
    EXPECT_GT(nTicks, 0);
    ASSERT_EQ(server.Requests().size(), 1u);
}

TEST_F(PromptPaneTest, AFailedRunShowsItsTextAndClearsTheMark)
{
    ScopedMessageBoxScript boxes;
    auto pResult = std::make_unique<CKiPromptRunResult>();
    pResult->ErrorText = L"Ollama antwortet nicht.";
    // The result is handed straight to the pane, which takes ownership of it, so this test needs
    // neither a server nor a worker.
    m_pPane->OnPromptResult(std::move(pResult));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0], CString(L"Ollama antwortet nicht."));
    EXPECT_EQ(boxes.ShownTypes()[0] & MB_ICONMASK, MB_ICONERROR);
    EXPECT_FALSE(IsKiPromptRunning());
}

TEST_F(PromptPaneTest, NewTemplateAsksForTheFolderFirst)
{
    // A folder name of blanks counts as no folder. The one message box is all that comes of the
    // click, and no editor has to be closed.
    g_Options.SetPythonScriptVerzeichnis(CDirectory(L"  "));
    ScopedMessageBoxScript boxes;
    ClickButton(m_pPane, CScripte::NewId);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0], CString(L"Bitte konfigurieren Sie zuerst das Script-Verzeichnis in den Optionen."));
}

TEST_F(PromptPaneTest, TheEditorSavesANewTemplateThatTheListThenSelects)
{
    m_pPane->RefreshKiPromptTemplateList();
    // The editor is modal, so NewTemplate returns only after the dialog has closed. The two steps
    // run inside the dialog's own loop: the first checks it and enters a name, the second presses
    // OK.
    RunWithScript<CNewKiPromptDialog>(
        [&]
        {
            m_pPane->NewTemplate();
            return 0;
        },
        {[]
         {
             CNewKiPromptDialog* pDialog = OpenDialog<CNewKiPromptDialog>();
             ASSERT_NE(pDialog, nullptr);
             EXPECT_EQ(pDialog->GetTitle(), wxT("Neue KI-Prompt-Vorlage erstellen"));
             EXPECT_EQ(pDialog->GetNameEdit()->GetValue(), wxT("Eigene_Vorlage"));
             EXPECT_EQ(pDialog->GetSize(), wxSize(640, 480));
             EXPECT_EQ(CControlLayoutCheck(pDialog).Findings(), std::vector<std::string>{});
             EXPECT_TRUE(RenderWindow(pDialog, wxT("prompt_editor.png")));
             // Blanks around the name and an ending already typed are dropped before ".txt" is
             // added: " Mahnung.TXT " becomes "Mahnung.txt", not "Mahnung.TXT.txt". The list then
             // shows and selects it without a refresh by the test.
             pDialog->GetNameEdit()->SetValue(wxT(" Mahnung.TXT "));
         },
         [] { ClickButton(OpenDialog<CNewKiPromptDialog>(), wxID_OK); }});
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "vorlagen/Mahnung.txt"));
    EXPECT_EQ(m_pPane->GetList()->GetSelectedTemplateName(), CString(L"Mahnung"));
}

TEST_F(PromptPaneTest, TheEditorsLayoutFollowsItsClientSize)
{
    CNewKiPromptDialog dialog(FromUTF8(m_Folder / "vorlagen"), L"Brief", L"a\rb\nc");
    ASSERT_TRUE(dialog.Create(m_pFrame));
    EXPECT_EQ(dialog.GetTitle(), wxT("KI-Prompt-Vorlage bearbeiten"));
    // A lone \r and a lone \n each become \r\n.
    EXPECT_EQ(dialog.GetPromptText(), CString(L"a\r\nb\r\nc"));
    dialog.SetClientSize(640, 480);
    dialog.LayoutControls();
    // Heights grow where the theme needs more; places and widths are the table's.
    const int below = dialog.GetNameEdit()->GetSize().y - 24;
    EXPECT_GE(below, 0);
    // A name edit 24 high gives below = 0, and the prompt edit runs from 88 to 428. At 34 high it
    // starts at 98 and is 330 high: its lower edge stays at 428, 12 above the buttons. Its width
    // is 640 less a margin of 12 on either side.
    EXPECT_EQ(dialog.GetPromptEdit()->GetRect(), wxRect(12, 88 + below, 616, 340 - below));
    // OK ends at 396 + 110 = 506, and Cancel follows after a gap of 12. Both places are counted
    // from the right edge, 244 and 122 to the left of it.
    EXPECT_EQ(dialog.FindWindow(wxID_OK)->GetPosition(), wxPoint(396, 440));
    EXPECT_EQ(dialog.FindWindow(wxID_CANCEL)->GetPosition(), wxPoint(518, 440));
    EXPECT_EQ(dialog.FindWindow(wxID_OK)->GetSize().x, 110);
    EXPECT_GE(dialog.FindWindow(wxID_OK)->GetSize().y, 28);
    // Too small for the layout, so the lower limits apply: the name edit stays 120 wide although
    // only 96 fit between the margins, and the prompt edit stays 60 high. The buttons stop at the
    // left margin, where 120 - 244 would put OK outside the window.
    dialog.SetClientSize(120, 150);
    dialog.LayoutControls();
    EXPECT_EQ(dialog.GetNameEdit()->GetPosition(), wxPoint(12, 33));
    EXPECT_EQ(dialog.GetNameEdit()->GetSize().x, 120);
    EXPECT_EQ(dialog.GetPromptEdit()->GetSize().y, 60);
    EXPECT_EQ(dialog.FindWindow(wxID_OK)->GetPosition().x, 12);
    EXPECT_EQ(dialog.FindWindow(wxID_CANCEL)->GetPosition().x, 12);
}

TEST_F(PromptPaneTest, DeletingAsksAndEditingAMissingFileSaysSo)
{
    m_pPane->RefreshKiPromptTemplateList();
    m_pPane->GetList()->SelectTemplateByName(L"anfrage");
    // The answers are used in order: the first question is declined and the file stays, the second
    // is accepted and the file goes.
    ScopedMessageBoxScript boxes({IDNO, IDYES});
    m_pPane->GetList()->DeleteTemplate();
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "vorlagen/anfrage.TXT"));
    m_pPane->GetList()->DeleteTemplate();
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "vorlagen/anfrage.TXT"));
    // The row has gone without a refresh by the test, so deleting brings the list up to date
    // itself.
    EXPECT_EQ(Rows(), (std::vector<wxString>{wxT("Brief.Entwurf"), wxT("Rechnung")}));
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0], CString(L"Möchten Sie die KI-Prompt-Vorlage 'anfrage' wirklich löschen?"));
    EXPECT_EQ(boxes.ShownTypes()[0], MB_YESNO | MB_ICONQUESTION);

    m_pPane->GetList()->SelectTemplateByName(L"Rechnung");
    // Removed behind the list's back, so the row is still there and still selected when editing
    // and deleting are tried.
    std::filesystem::remove(m_Folder / "vorlagen/Rechnung.txt");
    m_pPane->GetList()->EditTemplate();
    boxes.QueueAnswer(IDYES);
    m_pPane->GetList()->DeleteTemplate();
    // Boxes 0 and 1 are the two questions about "anfrage", 2 is the missing file on editing, 3 the
    // question about "Rechnung" and 4 the failed deletion.
    ASSERT_EQ(boxes.Shown().size(), 5u);
    EXPECT_EQ(boxes.Shown()[2], CString(L"Die Vorlagendatei wurde nicht gefunden."));
    EXPECT_EQ(boxes.ShownTypes()[2] & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(boxes.Shown()[4], CString(L"Die Vorlage konnte nicht gelöscht werden."));
}

TEST_F(PromptPaneTest, ADoubleClickInTheListCopiesTheSelectedTemplatesPrompt)
{
    m_pPane->RefreshKiPromptTemplateList();
    m_pPane->GetList()->SelectTemplateByName(L"Rechnung");
    MarkDocument();
    ScopedMessageBoxScript boxes;
    wxMouseEvent click(wxEVT_LEFT_DCLICK);
    // The generic list control takes mouse input in an inner window and not in itself, so the
    // double click is given to its children directly.
    for (wxWindow* pChild : m_pPane->GetList()->GetChildren())
        pChild->GetEventHandler()->ProcessEvent(click);
    Settle();
    CString copied;
    EXPECT_TRUE(m_Clipboard.ReadText(copied));
    EXPECT_EQ(copied, CString(L"Prüfe: 12 EUR"));
}
