// The scan status window on a display: its controls, its minimum size, the commands it
// sends the main window, the updating flag and the list of the last scans.

#include "documents/DocumentFolderFixture.h"
#include "options/ui/render/ScreenCapture.h"
#include "support/ControlLayoutCheck.h"

#include "scanning/ui/ScanStackPreview.h"
#include "scanning/ui/ScanStatusDialog.h"
#include "shell/ScanGroup.h"
#include "shell/ShellPanes.h"
#include "support/ToolkitWaits.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

namespace
{
// Stands in for the main window: records the commands it gets and plays their effect
// on the scan group, as the main window's own handlers do.
class CCommandFrame : public wxFrame
{
public:
    CCommandFrame() : wxFrame(nullptr, wxID_ANY, wxT("Hauptfenster"), wxPoint(0, 0), wxSize(900, 700))
    {
        // Bound without an id, so the handler takes any menu command that reaches the frame,
        // whichever control of the dialog caused it.
        Bind(wxEVT_MENU,
             [this](wxCommandEvent& event)
             {
                 commands.push_back(event.GetId());
                 // ID_NEXT_DOCUMENT_SCAN turns connected scanning on, any other command turns it
                 // off. The main document is cleared in both cases, which is why a press of the
                 // button ends with the button off and a preview of 0 pages.
                 ScanGroup::ConnectedScanning = event.GetId() == CScanStatusDialog::ID_NEXT_DOCUMENT_SCAN ? 1 : 0;
                 ScanGroup::CurrentMainDocument = nullptr;
             });
        Show();
    }
    // Ids in order of arrival. Tests compare the whole vector, so a surplus command fails them as
    // well as a missing one.
    std::vector<int> commands;
};

// Plays the panes and their viewer in one object and keeps the paths it is asked to show. It is
// the global shell panes for its own lifetime and leaves null behind, not the panes that were set
// before, so two of these must not overlap.
class CRecordingPanes : public IViewerPane, public IShellPanes
{
public:
    CRecordingPanes() { SetShellPanes(this); }
    ~CRecordingPanes() override { SetShellPanes(nullptr); }
    IViewerPane* GetViewer() override { return this; }
    void ShowFileInViewer(const CString& path, CObject*) override { shown.push_back(path); }
    void ShowInBrowser(const CString&) override {}
    void ReleaseImage() override {}
    std::vector<CString> shown;
};

// A main document that clicks the mode check box while the window asks for its name,
// that is, while the window refreshes its mode text.
class CClickingDocument : public CDokumentendatei
{
public:
    // Called from inside the dialog's UpdateModeText(), so the click arrives in the middle of a
    // refresh.
    CString GetDisplayName() override
    {
        if (pCheck != nullptr)
        {
            // SetValue() sends no event in wx, so the click is built by hand. ProcessWindowEvent()
            // runs the handlers before it returns, and so before the name is handed back.
            pCheck->SetValue(!pCheck->GetValue());
            wxCommandEvent click(wxEVT_CHECKBOX, pCheck->GetId());
            click.SetEventObject(pCheck);
            pCheck->ProcessWindowEvent(click);
        }
        return CDokumentendatei::GetDisplayName();
    }
    // Not owned. While it is null the document behaves like its base class, so a test arms it just
    // for the refresh it wants to disturb.
    wxCheckBox* pCheck = nullptr;
};

// Opens a fresh status window over a recording frame for each test. The scan group is global state
// shared by frame, dialog and tests, so the fixture resets it on both sides of a test.
class ScanStatusDialogTest : public DocumentFolderTest
{
protected:
    ScanStatusDialogTest()
    {
        // Reset before the dialog exists: the opening test expects the continuous mode from the
        // first moment, whatever an earlier test left in the group.
        ScanGroup::ConnectedScanning = 0;
        ScanGroup::CurrentMainDocument = nullptr;
        m_pFrame = new CCommandFrame;
        m_pDialog = new CScanStatusDialog;
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(m_pDialog->CreatePopup(m_pFrame));
    }
    ~ScanStatusDialogTest() override
    {
        // The group's pointer is dropped first, while the base fixture and its documents still
        // exist; the base destructor runs after this one. The dialog then goes before the frame
        // that owns it.
        ScanGroup::ConnectedScanning = 0;
        ScanGroup::CurrentMainDocument = nullptr;
        m_pDialog->Destroy();
        m_pFrame->Destroy();
        // wx defers the deletion of a top-level window to its event handling. Yielding lets it
        // happen here, so that the windows do not linger into the next test.
        wxYield();
    }

    // Gives null for an unknown id and also for a control of another type, so a check against null
    // tests both.
    template <class T> T* Control(int id) { return dynamic_cast<T*>(m_pDialog->FindWindow(id)); }

    // Toggles the box first and sends the event second, the order a real click has. The event
    // carries no checked state, so the new value can be read from the control alone.
    void Click(wxCheckBox* pCheck)
    {
        pCheck->SetValue(!pCheck->GetValue());
        wxCommandEvent click(wxEVT_CHECKBOX, pCheck->GetId());
        click.SetEventObject(pCheck);
        pCheck->ProcessWindowEvent(click);
    }

    // The index counts from the top, where the newest scan stands. SetSelection() sends no event,
    // so the selection event follows by hand, with the row in its int value.
    void Select(int index)
    {
        wxListBox* pList = Control<wxListBox>(CScanStatusDialog::IDC_RECENT_LIST);
        pList->SetSelection(index);
        wxCommandEvent select(wxEVT_LISTBOX, pList->GetId());
        select.SetEventObject(pList);
        select.SetInt(index);
        pList->ProcessWindowEvent(select);
    }

    // Both windows are released through Destroy() in the destructor and must not be deleted
    // directly.
    CCommandFrame* m_pFrame = nullptr;
    CScanStatusDialog* m_pDialog = nullptr;
};

TEST_F(ScanStatusDialogTest, OpensWithItsSixControlsAboveTheMinimumSize)
{
    EXPECT_EQ(m_pDialog->GetTitle(), wxT("Scan-Status"));
    EXPECT_TRUE(m_pDialog->IsShown());
    EXPECT_EQ(m_pDialog->GetParent(), m_pFrame);
    EXPECT_NE(Control<CScanStackPreview>(CScanStatusDialog::IDC_PREVIEW), nullptr);
    // With ConnectedScanning 0 and no main document the dialog must show the continuous mode, an
    // empty check box and a disabled button.
    EXPECT_EQ(m_pDialog->GetModeText(),
              wxT("Modus: Fortlaufend scannen\nJeder Scan legt ein eigenes Dokument im Projektbaum an."));
    EXPECT_EQ(Control<wxCheckBox>(CScanStatusDialog::IDC_MODE_CHECK)->GetLabel(), wxT("Zusammenhängendes Scannen"));
    EXPECT_FALSE(Control<wxCheckBox>(CScanStatusDialog::IDC_MODE_CHECK)->GetValue());
    EXPECT_EQ(Control<wxButton>(CScanStatusDialog::IDC_NEW_DOCUMENT)->GetLabel(), wxT("Neues Dokument beginnen"));
    EXPECT_FALSE(Control<wxButton>(CScanStatusDialog::IDC_NEW_DOCUMENT)->IsEnabled());
    // The label may hold line breaks; they become spaces so that the wording alone is compared.
    wxString label = Control<wxStaticText>(CScanStatusDialog::IDC_RECENT_LABEL)->GetLabel();
    label.Replace(wxT("\n"), wxT(" "));
    EXPECT_EQ(label, wxT("Zuletzt gescannte Dokumente (Klick zum Wechseln):"));
    EXPECT_NE(Control<wxListBox>(CScanStatusDialog::IDC_RECENT_LIST), nullptr);
    EXPECT_EQ(m_pDialog->GetClientSize(), m_pDialog->FromDIP(wxSize(490, 370)));

    // 100 by 100 lies below the minimum of 380 by 300 DIP, so the window has to stop shrinking
    // there. The size is read after Settle(), since a display applies a new size asynchronously,
    // and it is compared as a lower bound.
    m_pDialog->SetSize(100, 100);
    Settle();
    const wxSize minimum = m_pDialog->FromDIP(wxSize(380, 300));
    EXPECT_GE(m_pDialog->GetSize().x, minimum.x);
    EXPECT_GE(m_pDialog->GetSize().y, minimum.y);
    m_pDialog->SetClientSize(m_pDialog->FromDIP(wxSize(490, 370)));
    Settle();

    // Closing hides the window; it stays for the next scan.
    m_pDialog->Close();
    // The dialog pointer is used again after Close(), so closing must hide the window and not
    // destroy it.
    EXPECT_FALSE(m_pDialog->IsShown());
    m_pDialog->ShowWithoutActivating();
    EXPECT_TRUE(m_pDialog->IsShown());
}

TEST_F(ScanStatusDialogTest, FloatsAsAToolWindowOverItsOwnerOnly)
{
    EXPECT_TRUE(m_pDialog->HasFlag(wxFRAME_TOOL_WINDOW));
    EXPECT_TRUE(m_pDialog->HasFlag(wxFRAME_FLOAT_ON_PARENT));
    EXPECT_FALSE(m_pDialog->HasFlag(wxSTAY_ON_TOP)) << "that would keep it above every window of the desktop";
    // What the window manager is told: a utility window that belongs to the main window.
    using TransientFor = void* (*)(void* window);
    using TypeHint = int (*)(void* window);
    // dlsym() looks the functions up among the libraries already loaded, which spares the test the
    // GTK headers. The window pointers pass as void* and the hint's enumeration as int.
    auto transientFor = reinterpret_cast<TransientFor>(dlsym(RTLD_DEFAULT, "gtk_window_get_transient_for"));
    auto typeHint = reinterpret_cast<TypeHint>(dlsym(RTLD_DEFAULT, "gtk_window_get_type_hint"));
    // Both pointers are called below, so a missing symbol has to end the test here.
    ASSERT_NE(transientFor, nullptr);
    ASSERT_NE(typeHint, nullptr);
    EXPECT_EQ(transientFor(m_pDialog->GetHandle()), static_cast<void*>(m_pFrame->GetHandle()));
    const int utilityHint = 5; // GDK_WINDOW_TYPE_HINT_UTILITY
    EXPECT_EQ(typeHint(m_pDialog->GetHandle()), utilityHint);
}

TEST_F(ScanStatusDialogTest, TheModeSwitchAndTheButtonSendTheMainWindowsCommands)
{
    wxCheckBox* pCheck = Control<wxCheckBox>(CScanStatusDialog::IDC_MODE_CHECK);
    // The first click turns the box on and sends ID_NEXT_DOCUMENT_SCAN; the frame sets
    // ConnectedScanning to 1 during the call, and the dialog shows the new mode by the time
    // Click() returns. The second click takes the same way back with ID_CONTINUOUS_SCAN.
    Click(pCheck);
    EXPECT_TRUE(pCheck->GetValue());
    EXPECT_EQ(m_pDialog->GetModeText(),
              wxT("Modus: Zusammenhängend scannen\nNächster Scan beginnt ein neues Hauptdokument."));
    EXPECT_TRUE(m_pDialog->GetPreview()->IsConnected());
    Click(pCheck);
    EXPECT_EQ(m_pFrame->commands,
              (std::vector<int>{CScanStatusDialog::ID_NEXT_DOCUMENT_SCAN, CScanStatusDialog::ID_CONTINUOUS_SCAN}));
    EXPECT_FALSE(m_pDialog->GetPreview()->IsConnected());

    CDokumentendatei* pRechnung = AddDocument(L"Rechnung", L"Rechnung.tif");
    AddFollowPage(*pRechnung, L"Seite 2", L"Rechnung-02.tif");
    // The group is changed directly here, without a command, so the dialog learns of it through
    // UpdateModeText(). The main document and its one follow page make the 2 pages of the preview.
    ScanGroup::ConnectedScanning = 1;
    ScanGroup::CurrentMainDocument = pRechnung;
    m_pDialog->UpdateModeText();
    EXPECT_TRUE(Control<wxButton>(CScanStatusDialog::IDC_NEW_DOCUMENT)->IsEnabled());
    EXPECT_EQ(m_pDialog->GetPreview()->GetPages(), 2);
    // The command reaches the frame while the event is processed. The frame clears the main
    // document, and the dialog must have refreshed itself when the call returns.
    wxCommandEvent press(wxEVT_BUTTON, CScanStatusDialog::IDC_NEW_DOCUMENT);
    Control<wxButton>(CScanStatusDialog::IDC_NEW_DOCUMENT)->ProcessWindowEvent(press);
    EXPECT_EQ(m_pFrame->commands.back(), CScanStatusDialog::ID_NEXT_DOCUMENT_SCAN);
    // The main window started a new document: no main document, the button off.
    EXPECT_FALSE(Control<wxButton>(CScanStatusDialog::IDC_NEW_DOCUMENT)->IsEnabled());
    EXPECT_EQ(m_pDialog->GetPreview()->GetPages(), 0);
}

TEST_F(ScanStatusDialogTest, AClickWhileTheModeTextIsRefreshedSendsNothing)
{
    auto* pDocument = new CClickingDocument; // owned by the folder's list
    pDocument->SetBezeichnung(L"Rechnung");
    CObArray* pList = m_pOrdner->GetDokumente();
    CTreeEntry::AttachAsChild(pDocument, pList, m_pOrdner, 0);
    pDocument->SetDocument(m_Document.get());
    // Armed after the dialog was built and right before the refresh, so that exactly the name
    // request of UpdateModeText() produces the click.
    pDocument->pCheck = Control<wxCheckBox>(CScanStatusDialog::IDC_MODE_CHECK);
    ScanGroup::ConnectedScanning = 1;
    ScanGroup::CurrentMainDocument = pDocument;
    m_pDialog->UpdateModeText();
    // Disarmed again, so that a later request for the name cannot click the box.
    pDocument->pCheck = nullptr;
    // The click toggled the box for real, yet no command may go out while the updating flag is
    // set. The flag must be down again afterwards, or later clicks of the user would be swallowed
    // too.
    EXPECT_TRUE(m_pFrame->commands.empty());
    EXPECT_FALSE(m_pDialog->IsUpdating());
}

TEST_F(ScanStatusDialogTest, TheListShowsTheLastScansAndAClickShowsOneAgain)
{
    // Has to live until the last selection, as it takes the files shown in the viewer.
    CRecordingPanes panes;
    CDokumentendatei* pBrief = AddDocument(L"Brief", L"Brief.tif");
    MakeFile("B000001.tif");
    const CString scanInput(PathInFolder("B000001.tif").c_str());
    // Without a document the row shows the file name and "(Scaneingang)"; with one it shows the
    // document's name.
    m_pDialog->AddRecentDocument(nullptr, scanInput, false);
    m_pDialog->AddRecentDocument(pBrief, CString(PathInFolder("Brief.tif").c_str()), false);
    m_pDialog->AddRecentDocument(nullptr, L"/gibt/es/nicht.tif", false);
    wxListBox* pList = Control<wxListBox>(CScanStatusDialog::IDC_RECENT_LIST);
    ASSERT_EQ(pList->GetCount(), 3u);
    // The rows stand newest first, the reverse of the calls above. Just their ends are compared,
    // so the text in front of the two spaces is left open.
    EXPECT_TRUE(pList->GetString(0).EndsWith(wxT("  nicht.tif (Scaneingang)")));
    EXPECT_TRUE(pList->GetString(1).EndsWith(wxT("  Brief")));
    EXPECT_TRUE(pList->GetString(2).EndsWith(wxT("  B000001.tif (Scaneingang)")));

    Select(2);
    // Row 2 has no document, so its file goes straight to the viewer.
    EXPECT_EQ(panes.shown, (std::vector<CString>{scanInput}));
    m_pView->hints.clear();
    Select(1);
    // Row 1 has a document and goes through the view instead: one hint with code 5, and no new
    // path in the viewer, as the count of 1 below confirms.
    EXPECT_EQ(HintsOf(5).size(), 1u);
    // A missing file is not shown.
    Select(0);
    EXPECT_EQ(panes.shown.size(), 1u);

    // The layout is checked with the list filled, connected scanning on and a main document set, a
    // fuller state than the one the dialog opens in.
    ScanGroup::ConnectedScanning = 1;
    ScanGroup::CurrentMainDocument = pBrief;
    m_pDialog->UpdateModeText();
    const auto findings = CControlLayoutCheck(m_pDialog).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    // The window is raised and given time to settle before its client area is captured.
    m_pDialog->Raise();
    Settle();
    EXPECT_TRUE(CaptureClient(m_pDialog).SaveFile(wxT("scan-status.png"), wxBITMAP_TYPE_PNG));
}

TEST(ScanStatusPosition, RightOfTheOwnerUnlessThatLeavesItsLeftEdge)
{
    const wxRect wide(100, 50, 1000, 700);
    // The right edge less the popup's width and 28 gives x = 100 + 1000 - 500 - 28 = 572; y is the
    // owner's top plus 90, so 50 + 90 = 140.
    EXPECT_EQ(CScanStatusDialog::PopupPosition(&wide, wxSize(500, 400)), wxPoint(100 + 1000 - 500 - 28, 140));
    const wxRect narrow(100, 50, 400, 300);
    // Here the same sum gives 100 + 400 - 500 - 28 = -28, which is left of the owner's edge at
    // 100. The popup then starts 20 inside that edge, at 120, with y unchanged. Without an owner
    // the place is fixed at 80, 80.
    EXPECT_EQ(CScanStatusDialog::PopupPosition(&narrow, wxSize(500, 400)), wxPoint(120, 140));
    EXPECT_EQ(CScanStatusDialog::PopupPosition(nullptr, wxSize(500, 400)), wxPoint(80, 80));
}
} // namespace
