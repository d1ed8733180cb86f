// The scan-input pane on a display: the listed files of a scan input folder, the preview
// of a selection in the viewer and the preview pane, taking files over into a project
// and a newly stored page found again.

#include "documents/DocumentFolderFixture.h"
#include "options/ui/render/ScreenCapture.h"
#include "support/ControlLayoutCheck.h"

#include "foundation/ui/JobTimer.h"
#include "options/Options.h"
#include "scanning/ui/ScanInDirTreeCtrl.h"
#include "scanning/ui/Verzeichnisbaum.h"
#include "shell/MarkedRecord.h"
#include "shell/ShellPanes.h"
#include "support/ToolkitWaits.h"
#include "ui/dialogs/MFCButton.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

namespace
{
// Plays the shell as well as the viewer and the preview it hands out, and records what they are
// told to show. Registration follows its lifetime: the constructor makes it the current shell, the
// destructor removes it again.
class CRecordingPanes : public IViewerPane, public IPreviewPane, public IShellPanes
{
public:
    CRecordingPanes() { SetShellPanes(this); }
    ~CRecordingPanes() override { SetShellPanes(nullptr); }
    IViewerPane* GetViewer() override { return this; }
    IPreviewPane* GetPreview() override { return this; }
    void ShowFileInViewer(const CString& path, CObject*) override { shown.push_back(path); }
    void ShowInBrowser(const CString&) override {}
    void ReleaseImage() override {}
    void ShowSummaryPage(CObject*) override {}
    void ShowSummaryText(const CString& text) override { texts.push_back(text); }
    std::vector<CString> shown;
    std::vector<CString> texts;
};

// Gives each test its own input folder and a filled pane in a visible frame. Of the eight files
// made, three must stay out of the list: notes.xyz, Preview_B000001.pdf and B000002.txt, which
// holds the text of B000002.TIF.
class ScanInputPaneTest : public DocumentFolderTest
{
protected:
    ScanInputPaneTest()
    {
        // The take-over waits on the job list, which the real clock and the job timer drive.
        SetClock(nullptr);
        std::filesystem::create_directories(m_Folder / "in");
        for (const char* name : {"B000001.TIF", "B000002.TIF", "B000003.tif", "Brief.docx", "LIESMICH", "notes.xyz",
                                 "Preview_B000001.pdf"})
            MakeInput(name, name);
        MakeInput("B000002.txt", "Rechnung Nr. 4711");
        m_PreviousInput = g_Options.GetEingangsverzeichnis();
        // Has to be set before Fill lists the folder; the destructor puts the previous value back.
        g_Options.SetEingangsverzeichnis(CDirectory(FromUTF8(m_Folder / "in")));
        m_pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Scaneingang"), wxPoint(0, 0), wxSize(560, 480));
        m_pPane = new CVerzeichnisbaum;
        EXPECT_TRUE(m_pPane->Create(m_pFrame));
        m_pFrame->Show();
        m_pPane->SetSize(m_pFrame->GetClientSize());
        m_pPane->RecalcLayout();
        m_pPane->GetTree()->Fill();
        // From here on the timer can work off the job list, so it starts only when the pane is
        // complete.
        m_Timer.StartTicking();
    }
    ~ScanInputPaneTest() override
    {
        // The order matters: no tick may reach a pane that is being torn down. Destroy only
        // schedules the deletion of a frame, so the pending events are handled while the recording
        // panes, a member, still exist.
        m_Timer.Stop();
        SetMarkedRecord(nullptr);
        m_pFrame->Destroy();
        wxYield();
        g_Options.SetEingangsverzeichnis(m_PreviousInput);
    }

    void MakeInput(const std::string& name, const std::string& content)
    {
        CScratchFolder::Write(m_Folder / ("in/" + name), content);
    }
    CString InPath(const std::string& name) const { return FromUTF8(m_Folder / ("in/" + name)); }

    // Reads the direct children of the root folder in the order of the tree. The texts include the
    // marker of a previewed file.
    std::vector<wxString> Listed() const
    {
        std::vector<wxString> texts;
        CScanInDirTreeCtrl* pTree = m_pPane->GetTree();
        wxTreeItemIdValue cookie;
        const wxTreeItemId root = pTree->GetRootFolderItem();
        for (wxTreeItemId child = pTree->GetFirstChild(root, cookie); child.IsOk(); child = pTree->GetNextChild(root, cookie))
            texts.push_back(pTree->GetItemText(child));
        return texts;
    }
    // Compares only the start of the text, as a previewed item ends in (Preview). Case matters and
    // the first match wins. Without a match the returned id is invalid, which callers test with
    // IsOk.
    wxTreeItemId Item(const wxString& text) const
    {
        CScanInDirTreeCtrl* pTree = m_pPane->GetTree();
        wxTreeItemIdValue cookie;
        const wxTreeItemId root = pTree->GetRootFolderItem();
        for (wxTreeItemId child = pTree->GetFirstChild(root, cookie); child.IsOk(); child = pTree->GetNextChild(root, cookie))
            if (pTree->GetItemText(child).StartsWith(text))
                return child;
        return wxTreeItemId();
    }

    // Stands before the pane's members so that it is registered when the constructor body creates
    // the pane, and is still there when the destructor body removes the frame.
    CRecordingPanes m_Panes;
    CDirectory m_PreviousInput;
    CJobTimer m_Timer;
    // The frame is the parent of the pane and deletes it along with itself, so the pane is not
    // deleted separately.
    wxFrame* m_pFrame = nullptr;
    CVerzeichnisbaum* m_pPane = nullptr;
};

TEST_F(ScanInputPaneTest, EachButtonsTipHoldsTheTextsThePaneGivesItInTheirOrder)
{
    // The texts of one button are joined by line breaks and compared exactly, so a new wording or
    // order in the pane has to be repeated here.
    const struct
    {
        int id;
        const wchar_t* tip;
    } buttons[] = {
        {CVerzeichnisbaum::refreshId, L"Liest die Verzeichnisse neu ein und aktualisiert die Dateien."},
        {CVerzeichnisbaum::takeOverId, L"Übernehmen\nÜbernimmt das markierte Dokument in den Ordner, der im "
                                       L"Projektbaum markiert ist. / Enter"},
        {CVerzeichnisbaum::followPageId, L"Folgeseite\nÜbernimmt das markierte Dokument alsFolgeseite des "
                                         L"markierten Dokumentes. / Strg-Enter"},
        {CVerzeichnisbaum::changeFolderId, L"Ändert das Scaneingangsverzeichnis\nScaneingangsverzeichnis\n"
                                           L"Verzeichnis ändern\nScaneingangsverzeichnis ändern"},
    };
    for (const auto& button : buttons)
        EXPECT_EQ(m_pPane->GetButton(button.id)->GetToolTipText(), wxString(button.tip)) << button.id;
}

TEST_F(ScanInputPaneTest, ListsTheScanInputFolderAsTheExtensionsAllow)
{
    // Extensions count in either case of letters, and LIESMICH shows that a file without an
    // extension is listed too.
    EXPECT_EQ(Listed(), (std::vector<wxString>{wxT("B000001.TIF"), wxT("B000002.TIF"), wxT("B000003.tif"),
                                               wxT("Brief.docx"), wxT("LIESMICH")}));
    for (int id : {CVerzeichnisbaum::refreshId, CVerzeichnisbaum::takeOverId, CVerzeichnisbaum::followPageId,
                   CVerzeichnisbaum::changeFolderId})
        EXPECT_NE(m_pPane->GetButton(id), nullptr) << id;
    EXPECT_EQ(m_pPane->GetButton(CVerzeichnisbaum::takeOverId)->GetLabel(), wxT("Übernehmen"));
    EXPECT_EQ(m_pPane->GetButton(CVerzeichnisbaum::refreshId)->GetToolTipText(),
              wxT("Liest die Verzeichnisse neu ein und aktualisiert die Dateien."));
    const auto findings = CControlLayoutCheck(m_pPane).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);

    // Too narrow for the labels: the images alone, the texts in the tooltips.
    m_pFrame->SetClientSize(270, 480);
    // Size and layout are applied directly, so the check does not depend on a size event arriving
    // first.
    m_pPane->SetSize(m_pFrame->GetClientSize());
    m_pPane->RecalcLayout();
    EXPECT_EQ(m_pPane->GetButton(CVerzeichnisbaum::takeOverId)->GetLabel(), wxString());
    const auto narrowFindings = CControlLayoutCheck(m_pPane).Findings();
    EXPECT_TRUE(narrowFindings.empty()) << ListFindings(narrowFindings);
    m_pFrame->SetClientSize(560, 480);
    m_pPane->SetSize(m_pFrame->GetClientSize());
    m_pPane->RecalcLayout();

    // A new file appears after a refresh.
    MakeInput("B000004.jpg", "jpg");
    // The file was written without the pane's knowledge; the refresh reads the folder again.
    m_pPane->OnRefresh();
    EXPECT_TRUE(Item(wxT("B000004.jpg")).IsOk());

    m_pPane->GetTree()->SelectItem(Item(wxT("B000002.TIF")));
    Settle();
    // Only the saving is checked, not what the picture shows.
    EXPECT_TRUE(CaptureClient(m_pFrame).SaveFile(wxT("scan-input.png"), wxBITMAP_TYPE_PNG));
}

TEST_F(ScanInputPaneTest, SelectingAnImageShowsItWithItsTextAndMarksIt)
{
    CScanInDirTreeCtrl* pTree = m_pPane->GetTree();
    pTree->SelectItem(Item(wxT("B000002.TIF")));
    EXPECT_EQ(m_Panes.shown, (std::vector<CString>{InPath("B000002.TIF")}));
    // The text comes from B000002.txt, the file of the same name beside the image.
    EXPECT_EQ(m_Panes.texts, (std::vector<CString>{L"Rechnung Nr. 4711"}));
    EXPECT_EQ(pTree->GetItemText(Item(wxT("B000002.TIF"))), wxT("B000002.TIF (Preview)"));

    pTree->SelectItem(Item(wxT("B000003.tif")));
    EXPECT_EQ(pTree->GetItemText(Item(wxT("B000002.TIF"))), wxT("B000002.TIF"));
    EXPECT_EQ(pTree->GetItemText(Item(wxT("B000003.tif"))), wxT("B000003.tif (Preview)"));
    // B000003.tif has no text file. An empty text is still sent, so the one of the previous
    // selection does not stay in the preview.
    EXPECT_EQ(m_Panes.texts.back(), CString());

    // The viewer shows another file: the marker goes.
    m_pPane->ClearPreviewMark();
    EXPECT_EQ(pTree->GetItemText(Item(wxT("B000003.tif"))), wxT("B000003.tif"));
}

TEST_F(ScanInputPaneTest, EnterHandsTheFileToTheSelectedFolderAndTheItemGoes)
{
    // The marked record is the destination. With a folder marked, OnItemEnter(false) moves the
    // file there as a new document and drops its item from the tree.
    SetMarkedRecord(m_pOrdner);
    CScanInDirTreeCtrl* pTree = m_pPane->GetTree();
    pTree->SelectItem(Item(wxT("B000001.TIF")));
    // Selecting has already shown B000001.TIF; after clearing, the list holds only what the
    // take-over itself shows.
    m_Panes.shown.clear();
    pTree->OnItemEnter(false);
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "in/B000001.TIF"));
    EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), 1);
    EXPECT_FALSE(Item(wxT("B000001.TIF")).IsOk());
    // The next item is selected and shown.
    EXPECT_EQ(pTree->GetItemText(pTree->GetSelection()), wxT("B000002.TIF (Preview)"));
    EXPECT_EQ(m_Panes.shown.back(), InPath("B000002.TIF"));

    // Without a selected entry nothing is taken over.
    SetMarkedRecord(nullptr);
    // With nothing marked there is no destination, so the file must keep its place in the list.
    pTree->OnItemEnter(false);
    EXPECT_TRUE(Item(wxT("B000002.TIF")).IsOk());
}

TEST_F(ScanInputPaneTest, CtrlEnterMakesAFollowPageOfTheSelectedDocument)
{
    CDokumentendatei* pRechnung = AddDocument(L"Rechnung", L"Rechnung.tif");
    // This time a document is marked, not a folder, and OnItemEnter(true) attaches the file to it
    // as a further page.
    SetMarkedRecord(pRechnung);
    CScanInDirTreeCtrl* pTree = m_pPane->GetTree();
    pTree->SelectItem(Item(wxT("B000002.TIF")));
    pTree->OnItemEnter(true);
    ASSERT_EQ(pRechnung->GetFolgeseiten()->GetSize(), 1);
    // The new page is named after its document: Rechnung plus -02 for the first follow page, with
    // the extension of the scanned file in its own case of letters. The text file goes along under
    // the same name.
    EXPECT_TRUE(std::filesystem::exists(PathInFolder("Rechnung-02.TIF")));
    EXPECT_TRUE(std::filesystem::exists(PathInFolder("Rechnung-02.txt")));
    EXPECT_FALSE(Item(wxT("B000002.TIF")).IsOk());
    EXPECT_EQ(pTree->GetItemText(pTree->GetSelection()), wxT("B000003.tif (Preview)"));
}

TEST_F(ScanInputPaneTest, ANewlyStoredPageIsSelectedAndMarkedOnce)
{
    CScanInDirTreeCtrl* pTree = m_pPane->GetTree();
    // This path differs from the listed B000003.tif only in case. It must find that item and not
    // add a second one, so the count stays at five.
    m_pPane->ShowNewScanInputFile(InPath("b000003.TIF"));
    EXPECT_EQ(Listed().size(), 5u);
    EXPECT_EQ(pTree->GetItemText(pTree->GetSelection()), wxT("B000003.tif (Preview)"));

    MakeInput("B000005.tif", "new");
    // This file is not in the tree yet, so the call has to list it before selecting it, which
    // makes six entries. The marker moves to it and leaves B000003.tif plain.
    m_pPane->ShowNewScanInputFile(InPath("B000005.tif"));
    EXPECT_EQ(Listed().size(), 6u);
    EXPECT_EQ(pTree->GetItemText(pTree->GetSelection()), wxT("B000005.tif (Preview)"));
    EXPECT_EQ(pTree->GetItemText(Item(wxT("B000003.tif"))), wxT("B000003.tif"));
}
} // namespace
