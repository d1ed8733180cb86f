// The small answers of a document to walks: marks, review marks, the lists of marked
// documents, binder entries, the preview's summary and the replacement of the image.
#include "DocumentFolderFixture.h"

#include "documents/CurrentSummaryRecord.h"
#include "folders/Mappe.h"
#include "folders/Mappeneintrag.h"
#include "model/DocumentVisitors.h"
#include "model/UpWalkVisitors.h"
#include "model/ViewHints.h"
#include "options/Options.h"
#include "shell/ShellPanes.h"

#include <filesystem>
#include <set>
#include <vector>

namespace
{
// Stands in for the shell's panes and for the preview pane in one object, so a text sent to the
// preview ends up in Texts, in the order it was shown. It registers itself on construction, so it
// only has to exist before the walk that shows something.
class CRecordingPreview : public IPreviewPane, public IShellPanes
{
public:
    // The registration hands out a plain pointer to this object, usually a local of a test. The
    // destructor therefore has to take it back before the object is gone.
    CRecordingPreview() { SetShellPanes(this); }
    ~CRecordingPreview() override { SetShellPanes(nullptr); }
    IPreviewPane* GetPreview() override { return this; }
    void ShowSummaryPage(CObject*) override {}
    void ShowSummaryText(const CString& text) override { Texts.push_back(text); }
    std::vector<CString> Texts;
};

// Adds a named archive to the folder fixture and puts back the global state that these tests
// change: two options and the current summary record.
class DocumentWalkActionsTest : public DocumentFolderTest
{
protected:
    // The archive's name is the first part of the location in a summary, which is why the tests
    // below expect "Archiv, Post".
    DocumentWalkActionsTest() { m_pArchive->SetBezeichnung(L"Archiv"); }
    ~DocumentWalkActionsTest() override
    {
        // The options are shared by the whole test program, so a changed editor or replace option
        // would carry over into later tests.
        g_Options.SetBearbeiter(m_Bearbeiter);
        g_Options.SetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei(m_Replace);
        // A test may end with one of its documents still shown; clearing the record keeps a
        // pointer to it from outliving the test.
        SetCurrentSummaryRecord(nullptr);
    }

    CString FolderPath(const char* name) const { return CString(PathInFolder(name).c_str()); }

    // Both members are initialised before a test body runs, so they hold the values from before
    // the test's own changes.
    const CString m_Bearbeiter = g_Options.GetBearbeiter();
    const int m_Replace = g_Options.GetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei();
};
} // namespace

TEST_F(DocumentWalkActionsTest, UnmarkingAnUnmarkedRecordStillTellsTheViewsOnce)
{
    CDokumentendatei* pDocument = AddDocument(L"A", L"A.pdf");
    CspUnselectAll unmark;
    pDocument->Accept(&unmark);
    // The mark was already 0, yet the hint comes: the walk reports the entry without regard to
    // whether the value changed.
    EXPECT_EQ(HintsOf(kHintEntryModified).size(), 1u);
    pDocument->SetMarkiert(1);
    // Drops the hints collected so far, so the count below belongs to the second walk alone.
    m_pView->hints.clear();
    pDocument->Accept(&unmark);
    EXPECT_EQ(pDocument->GetMarkiert(), 0);
    EXPECT_EQ(HintsOf(kHintEntryModified).size(), 1u);
}

TEST_F(DocumentWalkActionsTest, ReviewMarksTakeTheEditorAndAreTakenBack)
{
    g_Options.SetBearbeiter(L"Meier");
    CDokumentendatei* pDocument = AddDocument(L"A", L"A.pdf");
    // The request for another check is set first, so that the approving walk can be seen to clear
    // it.
    pDocument->SetNochMalUberprufen(1);
    CspDocumentOk ok;
    pDocument->Accept(&ok);
    EXPECT_EQ(pDocument->GetUberpruft(), 1);
    EXPECT_EQ(pDocument->GetUberpruftVon(), L"Meier");
    EXPECT_EQ(pDocument->GetNochMalUberprufen(), 0);
    // The opposite walk swaps the two flags, from 1 and 0 to 0 and 1, and empties the editor's
    // name, so no name stays on a document that is no longer approved.
    CspDocumentWithErrors again;
    pDocument->Accept(&again);
    EXPECT_EQ(pDocument->GetUberpruft(), 0);
    EXPECT_EQ(pDocument->GetUberpruftVon(), L"");
    EXPECT_EQ(pDocument->GetNochMalUberprufen(), 1);
}

TEST_F(DocumentWalkActionsTest, MarkedAndToBeDeletedDocumentsAreCollectedWithTheirPages)
{
    CDokumentendatei* pA = AddDocument(L"A", L"A.pdf");
    CDokumentendatei* pPage = AddFollowPage(*pA, L"A2", L"A_02.pdf");
    CDokumentendatei* pB = AddDocument(L"B", L"B.pdf");
    // The page is marked but its document A is not, so it is found only if the walk enters the
    // pages of unmarked documents.
    pPage->SetMarkiert(1);
    pB->SetMarkiert(1);
    pA->SetLoschen(1);
    CspFindMarked marked;
    m_pOrdner->Accept(&marked);
    // The order is that of the tree: A's page comes before B, because A's pages are visited before
    // the next document of the list.
    ASSERT_EQ(marked.Documents.GetSize(), 2);
    EXPECT_EQ(marked.Documents[0], pPage);
    EXPECT_EQ(marked.Documents[1], pB);
    CspDeleteDocumentensMarkedToDelete toDelete;
    m_pOrdner->Accept(&toDelete);
    // This walk goes by Loschen instead of Markiert. A is collected alone: neither its marked page
    // nor the marked B comes with it.
    ASSERT_EQ(toDelete.Documents.GetSize(), 1);
    EXPECT_EQ(toDelete.Documents[0], pA);
}

TEST_F(DocumentWalkActionsTest, AMarkedDocumentBecomesABinderEntryAndLosesItsMark)
{
    auto* pBinder = new CMappe; // owned by the folder's list
    pBinder->SetBezeichnung(L"Steuer");
    CTreeEntry::AttachAsChild(pBinder, *m_pOrdner->GetMappenMember(), m_pOrdner, 0);
    pBinder->SetDocument(m_Document.get());
    CDokumentendatei* pMarked = AddDocument(L"Rechnung", L"Rechnung.pdf");
    pMarked->SetMarkiert(1);
    // An unmarked neighbour, so that the single entry expected below also shows that documents
    // without a mark are passed by.
    AddDocument(L"Brief", L"Brief.pdf");
    // The setup may have modified the document already; with the flag cleared, the last check can
    // only be met by the walk.
    m_Document->SetModifiedFlag(FALSE);
    CspCreateMappeItemFromMarkedDocument takeOver;
    takeOver.SetBinder(pBinder);
    // BinderEntries is a copy of the list pointer, not a link to the binder's member. If the
    // binder has no list yet, one must be created in the member first and the pointer read again,
    // or the visitor would keep its null.
    takeOver.BinderEntries = *pBinder->GetMappeneintraegeMember();
    if (takeOver.BinderEntries == nullptr)
    {
        *pBinder->GetMappeneintraegeMember() = new CObArray;
        takeOver.BinderEntries = *pBinder->GetMappeneintraegeMember();
    }
    m_pOrdner->Accept(&takeOver);
    CObArray* pEntries = pBinder->GetMappeneintraege();
    ASSERT_EQ(pEntries->GetSize(), 1);
    auto* pEntry = static_cast<CMappeneintrag*>(pEntries->GetAt(0));
    EXPECT_EQ(pEntry->GetBezeichnung(), L"Rechnung");
    // The document holds just "Rechnung.pdf", but the entry receives the full path, since it no
    // longer lies in the folder that would complete the name.
    EXPECT_EQ(pEntry->GetDateiname(), CString(PathInFolder("Rechnung.pdf").c_str()));
    EXPECT_EQ(pEntry->GetParent(), pBinder);
    EXPECT_EQ(pEntry->IsNew(), 1);
    EXPECT_EQ(HintsOf(kHintEntryAddedChild).size(), 1u);
    EXPECT_EQ(pMarked->GetMarkiert(), 0);
    EXPECT_TRUE(m_Document->IsModified());
}

TEST_F(DocumentWalkActionsTest, TheSummaryShowsLocationFileAndRecognisedText)
{
    // TextFile is the recognised text's file beside the document, or null if none is written.
    // WithText tells whether the summary gets a third part at all.
    struct Case
    {
        const char* File;
        const char* TextFile;
        const char* Text;
        bool WithText;
    };
    const Case cases[] = {
        {"Scan.tif", "Scan.txt", "erkannter Text", true},
        {"Notiz.txt", nullptr, nullptr, true},
        // Every kind of document shows the text recognised from it.
        {"Brief.pdf", "Brief.txt", "Text des Briefes", true},
        {"Rechnung.png", "Rechnung.txt", "Rechnung Nr. 7", true},
        {"Foto.jpg", nullptr, nullptr, false},
    };
    for (const Case& test : cases)
    {
        CDokumentendatei* pDocument = AddDocument(L"X", CString(test.File));
        if (test.TextFile != nullptr)
            CScratchFolder::Write(PathInFolder(test.TextFile), test.Text);
        // For "Scan.tif" this gives the location, a line break, "Dateiname: " with the full path,
        // and then, after a further line break, "erkannter Text".
        CString expected = L"Archiv, Post\r\nDateiname: " + FolderPath(test.File);
        // A case with text but no TextFile is its own text: the fixture's file "Notiz.txt"
        // contains its own name, so that name is expected. "Foto.jpg" has no text and must not end
        // in an empty line either.
        if (test.WithText)
            expected += L"\r\n" + CString(test.TextFile != nullptr ? test.Text : test.File);
        EXPECT_EQ(pDocument->BuildSummaryText(), expected) << test.File;
    }
}

TEST_F(DocumentWalkActionsTest, ShowingHandsTheSummaryToThePreviewAndForgetsTheRecordWhenItGoes)
{
    CRecordingPreview preview;
    CDokumentendatei* pDocument = AddDocument(L"Brief", L"Brief.pdf");
    CDok show;
    pDocument->AcceptToTop(&show);
    EXPECT_EQ(preview.Texts, (std::vector<CString>{L"Archiv, Post\r\nDateiname: " + FolderPath("Brief.pdf")}));
    EXPECT_EQ(GetCurrentSummaryRecord(), pDocument);
    // Showing a second document replaces the remembered record; the first one is not kept beside
    // it.
    CDokumentendatei* pOther = AddDocument(L"Andere", L"Andere.pdf");
    pOther->AcceptToTop(&show);
    EXPECT_EQ(GetCurrentSummaryRecord(), pOther);
    // Deleting a document that is no longer the current one must leave the record alone. Only the
    // deletion of the current document resets it to null, as the pointer would otherwise dangle.
    pDocument->Delete();
    EXPECT_EQ(GetCurrentSummaryRecord(), pOther);
    pOther->Delete();
    EXPECT_EQ(GetCurrentSummaryRecord(), nullptr);
}

TEST_F(DocumentWalkActionsTest, AReplacedImageKeepsTheOldOneWithItsTextAsBackup)
{
    // With this option on, a document that receives a new file takes it as its own image instead
    // of passing the walk on.
    g_Options.SetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei(1);
    CDokumentendatei* pDocument = AddDocument(L"Alt", L"A.jpg");
    // The flag describes the old image. It has to fall back to 0 below, because the new image has
    // not been through recognition.
    pDocument->SetWurdeMitTexterkennungBearbeitet(1);
    // The side files contain their own names, which lets the checks below tell where each content
    // has gone.
    for (const char* side : {"A.txt", "A.ki"})
        MakeFile(side);
    // A backup left from an earlier replacement.
    CScratchFolder::Write(PathInFolder("XXA.jpg"), "älter");
    const std::filesystem::path source = m_Folder / "Neuer Scan.jpg";
    CScratchFolder::Write(source, "neu");
    CttCreateNewDocumentFromFilename takeOver;
    takeOver.SetFilePath(CString(source.c_str()));
    EXPECT_EQ(pDocument->AcceptToTop(&takeOver), 1);
    // The new image takes over the old file name "A.jpg", while the old image and its side files
    // get "XX" in front. The side files are moved, not copied: a remaining "A.txt" would pass for
    // the text of the new image.
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"A.jpg", "XXA.jpg", "XXA.txt", "XXA.ki"}));
    EXPECT_EQ(CScratchFolder::Read(PathInFolder("A.jpg")), "neu");
    // The content is that of the image just replaced, so the older backup "älter" has been
    // overwritten and no second backup name was made up.
    EXPECT_EQ(CScratchFolder::Read(PathInFolder("XXA.jpg")), "A.jpg");
    EXPECT_EQ(CScratchFolder::Read(PathInFolder("XXA.txt")), "A.txt");
    // The title comes from the source file's name without its extension, although the file itself
    // is stored as "A.jpg".
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Neuer Scan");
    EXPECT_EQ(pDocument->GetWurdeMitTexterkennungBearbeitet(), 0);
    EXPECT_EQ(takeOver.Created, nullptr);
}
