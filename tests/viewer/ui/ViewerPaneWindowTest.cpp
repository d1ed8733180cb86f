/*
 * Shows files in the viewer pane and compares its state with what the user should then see: the
 * mode, the visible and enabled controls, the file label, the browser's address and painted
 * pixels. A typical test calls ShowFileInViewer with a fixture or a TemporaryFile, then reads the
 * result from the pane, its CBitmapDisplay or its browser. nPreviewChanged goes up by one on a
 * load and stays on a mere redraw, which tells the two apart. Tests of layout and resizing call
 * Settle before they look. Shell panes and the external opener are global and refer to locals, so
 * their tests reset them before those locals die.
 */
#include "ViewerPaneSupport.h"

#include "foundation/system/jobs/FakeTime.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/system/jobs/JobRemoveFile.h"
#include "documents/Dokumentendatei.h"
#include "model/CurrentFolder.h"
#include "model/ObserverRegistries.h"
#include "model/TreeEntry.h"
#include "support/ControlLayoutCheck.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/MFCMenuButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/image/ImageHandlers.h"
#include "viewer/ExternalOpen.h"
#include "viewer/ui/BitmapDisplay.h"
#include "viewer/ui/ViewerStepDocumentEvent.h"
#include "viewer/ui/WebViewer.h"

#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// Indexed by button id minus 1000, so the order here must follow the ids 1000 to 1008. The texts
// are compared character for character with those of the pane.
const wchar_t* const Tooltips[] = {
    L"Nächstes Bild anzeigen",         L"Vorheriges Bild anzeigen",       L"Bild auf ganze Breite vergrößern",
    L"Bild auf ganze Höhe vergrößern", L"Bild um 90° nach links drehen",  L"Bild um 90° nach rechts drehen",
    L"Bildum 180° drehen",             L"Bild vertikal spiegeln",         L"Bild horizontal spiegeln",
};

// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string, so a
// search for an expected sentence then fails.
std::string ReadText(const CString& path)
{
    std::ifstream in(ToUTF8(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file of its own in a temporary folder, removed with the object.
struct TemporaryFile
{
    // The process id in the folder name keeps test runs at the same time apart. Within one run the
    // same name means the same path, and a second object would overwrite the first one's file.
    explicit TemporaryFile(const std::string& name, const std::string& content = "<p>Seite</p>")
    {
        folder = std::filesystem::temp_directory_path() / ("orva-viewer-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        path = folder / name;
        // The unnamed stream is closed at the end of this statement, so the content is in the file
        // before the pane is asked to show it.
        std::ofstream(path, std::ios::binary) << content;
    }
    // Removes the file alone; the folder stays, since other objects of the same run share it.
    ~TemporaryFile() { std::filesystem::remove(path); }
    CString Path() const { return CString(path.wstring().c_str()); }

    std::filesystem::path folder;
    std::filesystem::path path;
};

// Copies the pixels from the screen instead of asking the window to draw, so native child windows
// are captured too. The window must be visible and uncovered, because the blit takes whatever
// stands at those screen coordinates.
wxImage CaptureClient(wxWindow* pWnd)
{
    // Carries out pending paints now; otherwise the screen could still show the earlier state.
    pWnd->Update();
    const wxSize size = pWnd->GetClientSize();
    const wxPoint origin = pWnd->ClientToScreen(wxPoint(0, 0));
    wxBitmap bitmap(size.x, size.y, 24);
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    // The bitmap has to be released from the DC before it is converted, as wx does not allow
    // reading it while it is selected.
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// Uses RemoveFirstWhere as a plain search: the predicate notes a match but answers false, so the
// job stays queued and still belongs to the list. The caller must not delete the result, which is
// null if no removal job names this path.
CJobRemoveFile* QueuedRemovalOf(const CString& path)
{
    CJobRemoveFile* pFound = nullptr;
    GetJobList().RemoveFirstWhere(
        [&](const CvgJob& job)
        {
            auto* pRemove = dynamic_cast<const CJobRemoveFile*>(&job);
            // The list hands out const jobs, but the caller wants to call Run on the one found,
            // hence the const_cast.
            if (pRemove != nullptr && pRemove->GetFilename() == path)
                pFound = const_cast<CJobRemoveFile*>(pRemove);
            return false;
        });
    return pFound;
}

// Checks the state before any file is shown: image mode, with the nine image buttons and the
// display visible, while the browser's menu button and file label exist but are hidden.
TEST_F(ViewerPaneTest, OpensWithTheNineButtonsTheirTooltipsAndTheHiddenBrowserBar)
{
    EXPECT_EQ(pPane->GetId(), 1567);
    EXPECT_EQ(pPane->GetMode(), CFoto_1::imageMode);
    for (int i = 0; i < 9; ++i)
    {
        CMFCButton* pButton = pPane->GetButton(1000 + i);
        // ASSERT instead of EXPECT, because the following lines use the pointer.
        ASSERT_NE(pButton, nullptr) << i;
        EXPECT_TRUE(pButton->IsShown()) << i;
        EXPECT_EQ(pButton->GetToolTipText(), wxString(Tooltips[i])) << i;
        // 18 x 18 at least, raised to what the toolkit needs to draw the image whole.
        EXPECT_GE(pButton->GetSize().y, 18) << i;
        EXPECT_LE(pButton->GetSize().x, 40) << i;
    }
    ASSERT_NE(pPane->GetMenuButton(), nullptr);
    EXPECT_EQ(pPane->GetMenuButton()->GetLabel(), wxT("Bearbeiten"));
    EXPECT_FALSE(pPane->GetMenuButton()->IsShown());
    ASSERT_NE(pPane->GetFileLabel(), nullptr);
    // The dash is the label's text while no file is named; the pane returns to it when the shown
    // record is destroyed.
    EXPECT_EQ(pPane->GetFileLabel()->GetLabel(), wxT("-"));
    EXPECT_FALSE(pPane->GetFileLabel()->IsShown());
    EXPECT_TRUE(pPane->GetDisplay()->IsShown());
    // Before any file the previous and next page are not there.
    EXPECT_FALSE(pPane->GetButton(1000)->IsEnabled());
    EXPECT_FALSE(pPane->GetButton(1001)->IsEnabled());
}

// Checks the geometry in image mode: a margin of 8 around the controls, the first button in the
// top left corner and the display filling the rest to the right and bottom.
TEST_F(ViewerPaneTest, RendersAPageWithItsButtonsBesideTheImageWithoutLayoutFaults)
{
    pPane->ShowFileInViewer(ViewerFixture("three_pages_300dpi.tif").c_str(), nullptr);
    Settle();
    const std::vector<std::string> findings =
        CControlLayoutCheck(pPane).Without(pPane->GetBrowser().GetActiveWindow()).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    const wxRect display = pPane->GetDisplay()->GetRect();
    EXPECT_EQ(pPane->GetButton(1000)->GetPosition(), wxPoint(8, 8));
    // GetRight is the last column inside the button, so one more is the first column the display
    // may use without overlapping it.
    EXPECT_GE(display.x, pPane->GetButton(1000)->GetRect().GetRight() + 1);
    // In a pane 700 wide with a margin of 8 the last display column is 691; in the same way the
    // last row at a height of 500 is 491.
    EXPECT_EQ(display.GetRight(), 700 - 8 - 1);
    EXPECT_EQ(display.GetBottom(), 500 - 8 - 1);
    const wxImage shown = CaptureClient(pPane);
    ASSERT_TRUE(shown.SaveFile(wxT("viewer.png"), wxBITMAP_TYPE_PNG));
}

// A fitted image must follow the pane's size, whereas a zoom set explicitly must survive a resize.
// Both halves use the same display, so the second also shows that SetZoom ends the fitting.
TEST_F(ViewerPaneTest, AFittedImageIsFittedAgainWhenThePaneChangesItsSize)
{
    // 400 x 100 of #1040c0, fitted whole: the width decides in every size below.
    pPane->ShowFileInViewer(ViewerFixture("wide_400x100.png").c_str(), nullptr);
    Settle();
    CBitmapDisplay* pDisplay = pPane->GetDisplay();
    // The widths go up and then down again, so that enlarging and shrinking are both covered. Even
    // at 900 the image is less than 250 high, well within the 500 of the frame.
    for (const int width : {400, 900, 600})
    {
        pFrame->SetClientSize(width, 500);
        Settle();
        // The pane gets its size explicitly from the frame, so the checks below do not depend on
        // the frame resizing its child.
        pPane->SetSize(pFrame->GetClientSize());
        const wxImage shown = PaintedBackBuffer(pDisplay);
        const wxSize client = pDisplay->GetClientSize();
        ASSERT_EQ(shown.GetSize(), client) << width;
        EXPECT_DOUBLE_EQ(pDisplay->GetZoom(), client.x / 400.0) << width;
        // For a display 800 wide the zoom would be 2.0 and the image 200 high: row 100 must then
        // show the image's blue and row 204 the grey background.
        const int imageHeight = static_cast<int>(100 * pDisplay->GetZoom());
        EXPECT_EQ(PixelAt(shown, client.x - 1, imageHeight / 2), Rgb(0x10, 0x40, 0xc0)) << "reaches the right edge";
        EXPECT_EQ(PixelAt(shown, client.x / 2, imageHeight + 4), Rgb(164, 164, 164)) << "ends below the image";
        if (width == 600)
        {
            ASSERT_TRUE(shown.SaveFile(wxT("viewer-fitted-again.png"), wxBITMAP_TYPE_PNG));
        }
    }
    // The user's own zoom stays.
    pDisplay->SetZoom(0.5);
    pFrame->SetClientSize(700, 500);
    Settle();
    pPane->SetSize(pFrame->GetClientSize());
    Settle();
    // A new fit would have given the display's width divided by 400, which is above 1 in a pane of
    // 700. A value of 0.5 therefore shows that the resize left the zoom alone.
    EXPECT_DOUBLE_EQ(pDisplay->GetZoom(), 0.5);
}

// ShowInBrowser clears the label and the current file. Without that, the pane would take the
// second request for the same path as a repetition and leave the other page standing.
TEST_F(ViewerPaneTest, APageShownInTheBrowserLeavesNoOtherFileNamedAndTheFileLoadsAgain)
{
    TemporaryFile page("Brief.htm");
    pPane->ShowFileInViewer(page.Path(), nullptr);
    ASSERT_EQ(pPane->GetShownFileName(), page.Path());
    // The job's page for a document that is gone names that document only.
    pPane->ShowInBrowser(L"/tmp/Das Dokument fehlt.html");
    EXPECT_TRUE(pPane->GetShownFileName().IsEmpty());
    EXPECT_TRUE(pPane->GetCurrentFile().IsEmpty());
    // Read after ShowInBrowser, so the difference below counts just the second ShowFileInViewer.
    const int shownBefore = nPreviewChanged;
    pPane->ShowFileInViewer(page.Path(), nullptr);
    EXPECT_EQ(Address(), page.Path()) << "shown again, not left as it was";
    EXPECT_EQ(pPane->GetShownFileName(), page.Path());
    EXPECT_EQ(nPreviewChanged, shownBefore + 1);
}

// Shows two files for two records, then destroys the records in the order shown. Destroying the
// earlier one must change nothing, because the pane now belongs to the later one; destroying that
// one clears the image, names, record pointer and preview text.
TEST_F(ViewerPaneTest, TheDestructionOfTheShownRecordEmptiesTheViewerAndThePreview)
{
    // Keeps the texts it receives in order, so the test can check both the number of calls and
    // their content.
    class CRecordingPreview : public IPreviewPane
    {
    public:
        void ShowSummaryPage(CObject*) override {}
        void ShowSummaryText(const CString& text) override { texts.push_back(text); }
        std::vector<CString> texts;
    };
    // Stands in for the shell and offers no more than the recording preview, which is where the
    // pane's message about the emptied viewer arrives.
    class CPanes : public IShellPanes
    {
    public:
        IPreviewPane* GetPreview() override { return &preview; }
        CRecordingPreview preview;
    };
    CPanes panes;
    // The shell keeps a pointer to a local object, so it is set back to null below before the test
    // returns. The checks in between are EXPECTs, which do not leave the function early.
    SetShellPanes(&panes);
    auto pRecord = std::make_unique<CTreeEntry>();
    auto pEarlier = std::make_unique<CTreeEntry>();
    pPane->ShowFileInViewer(ViewerFixture("photo.jpg").c_str(), pEarlier.get());
    pPane->ShowFileInViewer(ViewerFixture("wide_400x100.png").c_str(), pRecord.get());
    pEarlier.reset();
    EXPECT_TRUE(pPane->GetDisplay()->HoldsImage()) << "a record shown before changes nothing";
    EXPECT_TRUE(panes.preview.texts.empty());
    // The pane is told of this from within the record's destruction and must drop its pointer
    // there; afterwards the pointer would dangle.
    pRecord.reset();
    SetShellPanes(nullptr);
    EXPECT_EQ(pPane->GetShownEntry(), nullptr);
    EXPECT_TRUE(pPane->GetCurrentFile().IsEmpty());
    EXPECT_FALSE(pPane->GetDisplay()->HoldsImage());
    EXPECT_TRUE(pPane->GetDisplay()->GetFileName().IsEmpty());
    EXPECT_EQ(pPane->GetShownFileName(), CString(L"-"));
    EXPECT_EQ(pPane->GetMode(), CFoto_1::imageMode);
    // Exactly one empty text: the preview is cleared once, and not at all for the earlier record.
    EXPECT_EQ(panes.preview.texts, std::vector<CString>{CString()});
    // The point lies near the top left corner, where a file name drawn in place of an image would
    // show. Grey there means plain background.
    EXPECT_EQ(PixelAt(PaintedBackBuffer(pPane->GetDisplay()), 20, 14), Rgb(164, 164, 164)) << "no path drawn";
}

// Button 1000 leads to the next page and 1001 to the previous one. Page indexes start at 0, so the
// three pages end at index 2.
TEST_F(ViewerPaneTest, PagingThroughAThreePageTiffEnablesTheButtonsThatLeadOn)
{
    pPane->ShowFileInViewer(ViewerFixture("three_pages_300dpi.tif").c_str(), nullptr);
    EXPECT_EQ(pPane->GetDisplay()->GetPageCount(), 3);
    EXPECT_TRUE(pPane->GetButton(1000)->IsEnabled());
    EXPECT_FALSE(pPane->GetButton(1001)->IsEnabled());
    wxCommandEvent click(wxEVT_BUTTON, 1000);
    click.SetEventObject(pPane->GetButton(1000));
    // ProcessEvent runs the handler before it returns, so the new page index can be checked at
    // once. The same event object serves for all three clicks.
    pPane->GetButton(1000)->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(pPane->GetDisplay()->GetPageIndex(), 1);
    EXPECT_TRUE(pPane->GetButton(1001)->IsEnabled());
    pPane->GetButton(1000)->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(pPane->GetDisplay()->GetPageIndex(), 2);
    // At the last page the next page is disabled and the command changes nothing.
    EXPECT_FALSE(pPane->GetButton(1000)->IsEnabled());
    pPane->GetButton(1000)->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(pPane->GetDisplay()->GetPageIndex(), 2);
}

// Showing the same path again is skipped only while its first page is shown. The counter goes 1,
// 1, then 2 after paging to index 2, and that new load starts again at page 0.
TEST_F(ViewerPaneTest, TheSamePathAtPageZeroOnlyRedrawsAndAfterPagingLoadsAgain)
{
    const CString tiff = ViewerFixture("three_pages_300dpi.tif").c_str();
    pPane->ShowFileInViewer(tiff, nullptr);
    EXPECT_EQ(nPreviewChanged, 1);
    pPane->ShowFileInViewer(tiff, nullptr);
    EXPECT_EQ(nPreviewChanged, 1);
    wxCommandEvent click(wxEVT_BUTTON, 1000);
    pPane->GetButton(1000)->GetEventHandler()->ProcessEvent(click);
    pPane->GetButton(1000)->GetEventHandler()->ProcessEvent(click);
    ASSERT_EQ(pPane->GetDisplay()->GetPageIndex(), 2);
    pPane->ShowFileInViewer(tiff, nullptr);
    EXPECT_EQ(nPreviewChanged, 2);
    EXPECT_EQ(pPane->GetDisplay()->GetPageIndex(), 0);
    EXPECT_EQ(pPane->GetCurrentFile(), tiff);
}

// Checks that the two sets of controls replace each other completely: in browser mode the nine
// buttons and the display are hidden and the bar with menu button and label appears, and an image
// turns this round.
TEST_F(ViewerPaneTest, AnHtmPageSwitchesToBrowserModeWithTheMenuButtonAndThePath)
{
    TemporaryFile page("Seite.htm");
    pPane->ShowFileInViewer(page.Path(), nullptr);
    Settle();
    EXPECT_EQ(pPane->GetMode(), CFoto_1::browserMode);
    EXPECT_EQ(Address(), page.Path());
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(pPane->GetButton(1000 + i)->IsShown()) << i;
    EXPECT_FALSE(pPane->GetDisplay()->IsShown());
    EXPECT_TRUE(pPane->GetMenuButton()->IsShown());
    EXPECT_TRUE(pPane->GetFileLabel()->IsShown());
    EXPECT_EQ(pPane->GetShownFileName(), page.Path());
    ASSERT_NE(pPane->GetBrowser().GetActiveWindow(), nullptr);
    EXPECT_TRUE(pPane->GetBrowser().GetActiveWindow()->IsShown());
    const std::vector<std::string> findings = CControlLayoutCheck(pPane).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    ASSERT_TRUE(CaptureClient(pPane).SaveFile(wxT("viewer-browser.png"), wxBITMAP_TYPE_PNG));
    // Back to an image: the image controls return.
    pPane->ShowFileInViewer(ViewerFixture("wide_400x100.png").c_str(), nullptr);
    EXPECT_EQ(pPane->GetMode(), CFoto_1::imageMode);
    EXPECT_TRUE(pPane->GetButton(1004)->IsShown());
    EXPECT_FALSE(pPane->GetMenuButton()->IsShown());
}

// Whether the file exists is decided before the extension is looked at, otherwise a .jpg name
// would lead to image mode. The message is written to an .htm file, and the browser's address is
// that file's path.
TEST_F(ViewerPaneTest, AMissingFileShowsTheInformationPageEvenForAnImageName)
{
    pPane->ShowFileInViewer(L"/nicht/da/Brief.jpg", nullptr);
    EXPECT_EQ(pPane->GetMode(), CFoto_1::browserMode);
    EXPECT_EQ(CFilename(Address()).GetExtension(), CString(L".htm"));
    const std::string page = ReadText(Address());
    EXPECT_NE(page.find("Das Dokument existiert nicht. Eventuell wurde es extern gelöscht."), std::string::npos);
    // The date of the last change needs an existing file, so this page must leave the line out.
    EXPECT_EQ(page.find("letzte Änderung"), std::string::npos);
    EXPECT_EQ(nPreviewChanged, 1);
    // The information page is a real file on disk; the test removes it because no TemporaryFile
    // owns it.
    std::filesystem::remove(ToUTF8(Address()));
}

// An existing file with an extension the pane does not show gets the information page with another
// sentence and, unlike a missing file, with the date of its last change.
TEST_F(ViewerPaneTest, ATiffWithFourLettersIsNoImageAndNotInTheQuickViewList)
{
    TemporaryFile scan("Scan.TIFF", "II*");
    pPane->ShowFileInViewer(scan.Path(), nullptr);
    const std::string page = ReadText(Address());
    EXPECT_NE(page.find("Das Dokument wird nicht in der Vorschau angezeigt."), std::string::npos);
    EXPECT_NE(page.find("letzte Änderung"), std::string::npos);
    std::filesystem::remove(ToUTF8(Address()));
}

// A web address is not looked up as a file, so it must not end in the page for missing documents;
// its query part has to arrive intact.
TEST_F(ViewerPaneTest, AWebAddressGoesToTheBrowserUnchanged)
{
    pPane->ShowFileInViewer(L"https://example.invalid/akte?id=1", nullptr);
    EXPECT_EQ(pPane->GetMode(), CFoto_1::browserMode);
    EXPECT_EQ(Address(), CString(L"https://example.invalid/akte?id=1"));
}

// The browser gets a copy, and a queued job removes it later, so that the page has time to load.
// Time comes from the fake clock, and the test calls Run itself at the moments that matter.
TEST_F(ViewerPaneTest, AFileWithoutExtensionIsShownAsACopyRemovedNoEarlierThanFiveSeconds)
{
    // Made before the file is shown, because the job's earliest time is calculated from this clock
    // during that call.
    CFakeClock clock;
    TemporaryFile file("LIESMICH", "Hallo");
    pPane->ShowFileInViewer(file.Path(), nullptr);
    const CString copy = Address();
    EXPECT_NE(copy, file.Path());
    EXPECT_TRUE(CFilename(copy).GetExtension().IsEmpty());
    EXPECT_EQ(ReadText(copy), "Hallo");
    CJobRemoveFile* pRemove = QueuedRemovalOf(copy);
    ASSERT_NE(pRemove, nullptr);
    EXPECT_EQ(pRemove->GetNotBefore(), clock.GetTick() + 5000);
    // At 4999 ms Run must leave the file alone; one more millisecond reaches the limit exactly,
    // and the limit itself already counts as due.
    clock.Advance(4999);
    pRemove->Run();
    EXPECT_TRUE(std::filesystem::exists(ToUTF8(copy)));
    clock.Advance(1);
    pRemove->Run();
    EXPECT_FALSE(std::filesystem::exists(ToUTF8(copy)));
}

// A path ending in a.html#x names no file of that name, so the part from the # on is cut and the
// address is the bare path.
TEST_F(ViewerPaneTest, AnAnchorIsCutBeforeTheBrowserGetsThePage)
{
    TemporaryFile page("a.html");
    pPane->ShowDocumentInBrowser(page.Path() + L"#x");
    EXPECT_EQ(Address(), page.Path());
}

// A PDF page is handled as an image, not as a browser page. With two pages and the first one
// shown, the next page must be available.
TEST_F(ViewerPaneTest, APdfIsShownInImageModeWithItsPageCount)
{
    const CString pdf = CString(ORVA_TEST_DATA L"/viewer/two_pages.pdf");
    pPane->ShowFileInViewer(pdf, nullptr);
    EXPECT_EQ(pPane->GetMode(), CFoto_1::imageMode);
    EXPECT_TRUE(pPane->GetDisplay()->HoldsImage());
    EXPECT_EQ(pPane->GetDisplay()->GetPageCount(), 2);
    EXPECT_TRUE(pPane->GetButton(1000)->IsEnabled());
}

// A quarter turn exchanges the sides, 400 x 100 becoming 100 x 400, in the display's figures as
// well as in the loaded image. Turning back has to restore every pixel, not just the size.
TEST_F(ViewerPaneTest, TurningLeftThenRightBringsBackOrientationAndSize)
{
    pPane->ShowFileInViewer(ViewerFixture("wide_400x100.png").c_str(), nullptr);
    CBitmapDisplay* pDisplay = pPane->GetDisplay();
    ASSERT_EQ(pDisplay->GetImageWidth(), 400);
    const wxImage before = pDisplay->GetLoadedImage().ToWxImage();
    pPane->RotateLeft();
    EXPECT_EQ(pDisplay->GetImageWidth(), 100);
    EXPECT_EQ(pDisplay->GetImageHeight(), 400);
    EXPECT_EQ(pDisplay->GetLoadedImage().GetWidth(), 100);
    pPane->RotateRight();
    EXPECT_EQ(pDisplay->GetImageWidth(), 400);
    EXPECT_EQ(pDisplay->GetImageHeight(), 100);
    const wxImage after = pDisplay->GetLoadedImage().ToWxImage();
    // Must hold before memcmp, which reads 400 * 100 * 3 = 120000 bytes from both images, three
    // for each pixel.
    ASSERT_EQ(after.GetSize(), before.GetSize());
    EXPECT_EQ(0, memcmp(after.GetData(), before.GetData(), 400 * 100 * 3));
    // A half turn and a mirroring keep the size.
    wxCommandEvent halfTurn(wxEVT_BUTTON, 1006);
    pPane->GetButton(1006)->GetEventHandler()->ProcessEvent(halfTurn);
    EXPECT_EQ(pDisplay->GetImageWidth(), 400);
}

// Here the record stays alive and just its deletion is announced. The pane has to let go on the
// announcement already, without waiting for the destructor.
TEST_F(ViewerPaneTest, TheShownRecordIsForgottenWhenItIsDeleted)
{
    CTreeEntry record;
    pPane->ShowFileInViewer(ViewerFixture("wide_400x100.png").c_str(), &record);
    EXPECT_EQ(pPane->GetShownEntry(), &record);
    FireEntryDeleted(&record);
    EXPECT_EQ(pPane->GetShownEntry(), nullptr);
}

// The display's image and the loaded image are held separately: after ReleaseImage the first is
// gone while the second still reports its width of 400. Printing before any file is shown must
// return without effect.
TEST_F(ViewerPaneTest, ReleasingTheImageLetsGoOfTheDisplayCopyAndPrintingNothingDoesNothing)
{
    pPane->PrintViewerImage();
    pPane->ShowFileInViewer(ViewerFixture("wide_400x100.png").c_str(), nullptr);
    EXPECT_TRUE(pPane->GetDisplay()->HoldsImage());
    pPane->ReleaseImage();
    EXPECT_FALSE(pPane->GetDisplay()->HoldsImage());
    EXPECT_EQ(pPane->GetDisplay()->GetLoadedImage().GetWidth(), 400);
}

TEST_F(ViewerPaneTest, TheShellReachesThePaneThroughItsViewerEntry)
{
    ShellPaneEntries entries;
    FindShellPane(CFoto_1::paneId)->Entries(pPane, entries);
    // The pointer is converted to the interface before the comparison, since the base part of an
    // object may lie at another address than the object itself.
    ASSERT_EQ(entries.Viewer, static_cast<IViewerPane*>(pPane));
    entries.Viewer->ShowFileInViewer(ViewerFixture("wide_400x100.png").c_str(), nullptr);
    entries.Viewer->SetCurrentFile(CString());
    EXPECT_TRUE(pPane->GetCurrentFile().IsEmpty());
    entries.Viewer->ShowInBrowser(L"/opt/orva/empty.htm");
    EXPECT_EQ(Address(), CString(L"/opt/orva/empty.htm"));
    EXPECT_EQ(GetViewerPane(), pPane);
}
// Command 2001 depends on the record: it is there for a document and missing without a record.
// Command 2000 is offered for the document, and 2002 is not.
TEST_F(ViewerPaneTest, TheMenuButtonOffersTheCommandsForTheShownRecord)
{
    CDokumentendatei document;
    pPane->ShowFileInViewer(ViewerFixture("wide_400x100.png").c_str(), &document);
    wxMenu* pMenu = pPane->GetMenuButton()->GetMenu();
    ASSERT_NE(pMenu, nullptr);
    EXPECT_NE(pMenu->FindItem(2000), nullptr);
    EXPECT_NE(pMenu->FindItem(2001), nullptr);
    EXPECT_EQ(pMenu->FindItem(2002), nullptr);
    EXPECT_EQ(pMenu->FindItem(2000)->GetItemLabelText(), wxT("Im externen Editor öffnen"));
    pPane->ShowFileInViewer(ViewerFixture("photo.jpg").c_str(), nullptr);
    // The menu is fetched anew, because showing another file may replace the one that pMenu points
    // to.
    EXPECT_EQ(pPane->GetMenuButton()->GetMenu()->FindItem(2001), nullptr);
}

// The opener is replaced by one that just notes the paths, so no outside program starts. It refers
// to the local vector and is therefore reset at the end.
TEST_F(ViewerPaneTest, OpeningExternallyTakesTheLabelledFileAndEmptiesTheLabel)
{
    std::vector<CString> opened;
    SetExternalOpener([&](const CString& path) { opened.push_back(path); });
    TemporaryFile page("Brief.htm");
    pPane->ShowFileInViewer(page.Path(), nullptr);
    pPane->OnOpenExternally();
    EXPECT_EQ(opened, (std::vector<CString>{page.Path()}));
    EXPECT_TRUE(pPane->GetShownFileName().IsEmpty());
    // Nothing is opened for a file that is gone.
    pPane->SetFileLabel(L"/nicht/da.pdf");
    pPane->OnOpenExternally();
    EXPECT_EQ(opened.size(), 1u);
    SetExternalOpener({});
}

// Without a record or folder there is no neighbour to step to, so the event must come back with 0
// in both directions.
TEST_F(ViewerPaneTest, SteppingWithoutShownRecordOrCurrentFolderAnswersZero)
{
    g_pCurrentFolder = nullptr;
    pPane->ShowFileInViewer(ViewerFixture("wide_400x100.png").c_str(), nullptr);
    EXPECT_EQ(SendViewerStepDocument(pPane, pPane->GetDisplay(), +1), 0);
    EXPECT_EQ(SendViewerStepDocument(pPane, pPane->GetDisplay(), -1), 0);
}

// Passes with or without a working web view. The setting is switched on and the remembered
// availability dropped before Create, because the new pane chooses its browser window from them.
TEST_F(ViewerPaneTest, WithWebKitHereThePaneShowsPagesInItsWebView)
{
    // A pane made with the setting on; the simple window where WebKit cannot start.
    g_Options.SetMicrosoft_Webviewer_verwenden(1);
    ForgetWebViewAvailability();
    auto* pWebPane = static_cast<CFoto_1*>(FindShellPane(CFoto_1::paneId)->Create(pFrame, true));
    TemporaryFile page("Web.htm");
    pWebPane->ShowFileInViewer(page.Path(), nullptr);
    EXPECT_EQ(pWebPane->GetMode(), CFoto_1::browserMode);
    EXPECT_EQ(pWebPane->GetBrowser().GetCurrentAddress(), page.Path());
    if (IsWebView2Available())
    {
        ASSERT_EQ(pWebPane->GetBrowser().GetMode(), 0);
        ASSERT_NE(pWebPane->GetBrowser().GetWebViewer(), nullptr);
        EXPECT_EQ(pWebPane->GetBrowser().GetWebViewer()->GetLoadCount(), 1);
        // The web view receives a file URL, while GetCurrentAddress above still answers the plain
        // path. Eight is the length of the prefix compared.
        EXPECT_EQ(pWebPane->GetBrowser().GetWebViewer()->GetLastAddress().Left(8), CString(L"file:///"));
    }
    else
        EXPECT_EQ(pWebPane->GetBrowser().GetMode(), 1);
    // This second pane is made by the test and destroyed here, while the page file it shows still
    // exists.
    pWebPane->Destroy();
    Settle();
}
} // namespace
