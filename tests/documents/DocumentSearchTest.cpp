// The keyword index and the search as documents answer them: keywords split at ";"
// exactly as written, and one result row per hit in each of the eight search modes.
#include "DocumentFolderFixture.h"

#include "documents/DocumentRecordVisitors.h"
#include "folders/SearchResultRows.h"
#include "model/DocumentVisitors.h"
#include "model/IProgressWindow.h"

#include <functional>
#include <map>
#include <vector>

namespace
{
// Stands in for the progress window and keeps what the search reports, so that tests can read it
// afterwards. Cancel is set before the walk and answered unchanged on each question.
class CRecordingProgress : public IProgressWindow
{
public:
    void SetRange(int, int) override {}
    int SetStep(int) override { return 0; }
    // Only the last position is kept; after a walk it is the final count.
    int SetPos(int nPos) override
    {
        Position = nPos;
        return 0;
    }
    int StepIt() override { return 0; }
    void SetText(const CString& text) override { Texts.push_back(text); }
    // Counts the calls, which shows how many documents the search reached even when it was
    // cancelled.
    void PumpMessages() override { ++Pumped; }
    BOOL Cancelled() const override { return Cancel; }

    int Position = 0;
    int Pumped = 0;
    BOOL Cancel = FALSE;
    std::vector<CString> Texts;
};

// One result row as the receiver gets it: date, Bezeichnung, location and file name, in that
// order. Entry points at the document in the folder and is not owned, so it must not be used once
// the document is deleted.
struct Row
{
    CString First, Second, Third, Fourth;
    CTreeEntry* Entry;
};

class DocumentSearchTest : public DocumentFolderTest
{
public:
    // The table's set-up steps build the folder through these.
    using DocumentFolderTest::AddDocument;
    using DocumentFolderTest::MakeFile;
    using DocumentFolderTest::PathInFolder;

protected:
    // The receiver is set through a free function and captures this fixture, so it must not
    // outlive it; the destructor takes it away again.
    DocumentSearchTest()
    {
        SetSearchResultRowReceiver([this](const CString& a, const CString& b, const CString& c, const CString& d,
                                          CTreeEntry* pEntry) { m_Rows.push_back({a, b, c, d, pEntry}); });
    }
    ~DocumentSearchTest() override
    {
        // Has to happen before the members are gone, since a later row would be written into a
        // destroyed vector.
        SetSearchResultRowReceiver({});
        // The map holds plain pointers and does not delete its entries, so each one is freed by
        // hand.
        for (POSITION pos = m_Keywords.GetStartPosition(); pos != nullptr;)
        {
            CString key;
            CKeywort_Eintrag* pEntry = nullptr;
            m_Keywords.GetNextAssoc(pos, key, pEntry);
            delete pEntry;
        }
    }

    // The folder's documents walked with the search; the clock moves past the text's pause first.
    void Search(int mode, std::vector<CString> words = {})
    {
        m_Search.SetMode(mode);
        m_Search.SetProgress(&m_Progress);
        // The words of an earlier call are dropped, but the hit count is not: a test that searches
        // more than once sets Hits back itself.
        m_Search.Words.RemoveAll();
        for (const CString& word : words)
            m_Search.Words.Add(word);
        // The clock stands still during the walk itself, so a single walk shows the progress text
        // once at most.
        m_Clock.Advance(1000);
        m_pOrdner->Accept(&m_Search);
    }

    std::vector<CString> HitNames() const
    {
        // Names come in the order the rows arrived, so comparing them also checks the order of the
        // hits.
        std::vector<CString> names;
        for (const Row& row : m_Rows)
            names.push_back(row.Second);
        return names;
    }

    std::vector<CTreeEntry*> Indexed(const CString& keyword)
    {
        // An unknown keyword gives an empty list. A document entered twice under one keyword
        // appears twice, which the "x;x" case depends on.
        CKeywort_Eintrag* pEntry = nullptr;
        if (!m_Keywords.Lookup(keyword, pEntry))
            return {};
        std::vector<CTreeEntry*> documents;
        for (INT_PTR i = 0; i < pEntry->Documents.GetSize(); ++i)
            documents.push_back(pEntry->Documents[i]);
        return documents;
    }

    void Index(CDokumentendatei* pDocument)
    {
        // Each call uses a new visitor but writes into the same map, so the entries of several
        // calls add up until the map is emptied.
        CspUpdateIndex index;
        index.SetKeywordMap(&m_Keywords);
        pDocument->Accept(&index);
    }

    CKeywordMap m_Keywords;
    CspUpdateSearchInfo m_Search;
    CRecordingProgress m_Progress;
    std::vector<Row> m_Rows;
};
} // namespace

TEST_F(DocumentSearchTest, KeywordsAreSplitAtSemicolonsAsWritten)
{
    struct Case
    {
        const wchar_t* Keywort;
        // The number says how often the document stands in the keyword's list.
        std::map<CString, int> Entries;
    };
    // Empty pieces are dropped, so "a;;b;" gives two keywords. Blanks are kept, so "a; b" gives
    // "a" and " b". Repeated keywords are not merged, and upper and lower case make different
    // keys. Quotation marks protect the semicolon between them and are themselves removed.
    const Case cases[] = {
        {L"a;;b;", {{L"a", 1}, {L"b", 1}}},
        {L"a; b", {{L"a", 1}, {L" b", 1}}},
        {L"x;x", {{L"x", 2}}},
        {L"X;x", {{L"X", 1}, {L"x", 1}}},
        {L"\"c;d\";e", {{L"c;d", 1}, {L"e", 1}}},
    };
    for (const Case& test : cases)
    {
        CDokumentendatei* pDocument = AddDocument(L"Brief", L"Brief.pdf", false);
        pDocument->SetKeywort(test.Keywort);
        Index(pDocument);
        // Comparing the total reveals surplus keys, such as an empty one, which looking up the
        // expected keywords would miss.
        EXPECT_EQ(m_Keywords.GetCount(), static_cast<INT_PTR>(test.Entries.size())) << CStringA(test.Keywort);
        for (const auto& [keyword, times] : test.Entries)
            EXPECT_EQ(Indexed(keyword), std::vector<CTreeEntry*>(times, pDocument)) << CStringA(test.Keywort);
        // The entries are freed before RemoveAll drops the last pointers to them, and the map is
        // emptied before the document goes, because its lists point at that document.
        for (POSITION pos = m_Keywords.GetStartPosition(); pos != nullptr;)
        {
            CString key;
            CKeywort_Eintrag* pEntry = nullptr;
            m_Keywords.GetNextAssoc(pos, key, pEntry);
            delete pEntry;
        }
        m_Keywords.RemoveAll();
        pDocument->Delete();
    }
}

TEST_F(DocumentSearchTest, EachModeFindsItsDocuments)
{
    struct Case
    {
        int Mode;
        std::vector<CString> Words;
        std::function<void(DocumentSearchTest&)> Setup;
        std::vector<CString> Hits;
    };
    // The list is captured by value because the returned function runs long after this call has
    // ended.
    auto documents = [](std::vector<std::pair<const wchar_t*, const wchar_t*>> list)
    {
        return [list](DocumentSearchTest& test)
        {
            for (const auto& [name, file] : list)
                test.AddDocument(name, file);
        };
    };
    // Without words, modes 0 and 1 hit every document. The last case uses 8, which is outside the
    // range 0 to 7 and finds nothing. Expected hits stand in the order in which the set-up adds
    // the documents.
    const std::vector<Case> cases = {
        {0, {}, documents({{L"A", L"A.pdf"}, {L"B", L"B.tif"}}), {L"A", L"B"}},
        {1, {}, documents({{L"A", L"A.pdf"}, {L"B", L"B.tif"}}), {L"A", L"B"}},
        {0, {L"STEUER"},
         [](DocumentSearchTest& test)
         {
             // Mode 0 looks in the Bezeichnung and in the comment. The word is given in capitals
             // and still matches "Steuer 2023" and the beginning of "steuerfrei".
             test.AddDocument(L"Steuer 2023", L"A.pdf");
             test.AddDocument(L"Brief", L"B.pdf")->SetKommentar(L"steuerfrei");
             test.AddDocument(L"Rest", L"C.pdf");
         },
         {L"Steuer 2023", L"Brief"}},
        {1, {L"MIETE"},
         [](DocumentSearchTest& test)
         {
             // Mode 1 adds the keywords and the recognised text beside the file. "Vertrag" matches
             // in both and still gives one row; "D.tif" has no text and is left out. The
             // extensions "JPG" and "TXT" show that their case does not matter.
             test.AddDocument(L"Vertrag", L"A.tif")->SetKeywort(L"Miete");
             test.MakeFile("A.txt");
             CScratchFolder::Write(test.PathInFolder("A.txt"), "Die Miete steigt");
             test.AddDocument(L"Bild", L"B.JPG");
             CScratchFolder::Write(test.PathInFolder("B.txt"), "Miete");
             test.AddDocument(L"Scan", L"C.tif");
             CScratchFolder::Write(test.PathInFolder("C.TXT"), "Nebenkosten der Miete");
             test.AddDocument(L"Kein Text", L"D.tif");
             // The text of every kind that is recognised, not only of TIFF and JPEG.
             test.AddDocument(L"Rechnung", L"E.png");
             CScratchFolder::Write(test.PathInFolder("E.txt"), "Miete März");
         },
         {L"Vertrag", L"Bild", L"Scan", L"Rechnung"}},
        {2, {},
         [](DocumentSearchTest& test)
         {
             // Mode 2 finds images that are neither checked nor marked for deletion. A file name
             // that consists of the extension alone is not a hit, nor is a PDF. No file has to
             // exist for this.
             test.AddDocument(L"Anfang", L".tif", false);
             test.AddDocument(L"Bild", L"Bild.tif", false);
             test.AddDocument(L"Geprüft", L"G.jpg", false)->SetUberpruft(1);
             test.AddDocument(L"Löschen", L"L.gif", false)->SetLoschen(1);
             test.AddDocument(L"PDF", L"P.pdf", false);
         },
         {L"Bild"}},
        {3, {},
         [](DocumentSearchTest& test)
         {
             test.AddDocument(L"Nochmal", L"A.pdf", false)->SetNochMalUberprufen(1);
             test.AddDocument(L"Gut", L"B.pdf", false);
         },
         {L"Nochmal"}},
        {4, {},
         [](DocumentSearchTest& test)
         {
             test.AddDocument(L"Weg", L"A.pdf", false)->SetLoschen(1);
             test.AddDocument(L"Bleibt", L"B.pdf", false);
         },
         {L"Weg"}},
        {5, {},
         [](DocumentSearchTest& test)
         {
             // Mode 5 finds images without a text file. "B.TIF" has one, and the PDF is no hit
             // although it has none.
             test.AddDocument(L"Ohne", L"A.jpg");
             test.AddDocument(L"Mit", L"B.TIF");
             test.MakeFile("B.txt");
             test.AddDocument(L"PNG", L"C.png");
             test.AddDocument(L"PDF", L"D.pdf");
         },
         {L"Ohne", L"PNG"}},
        {6, {},
         [](DocumentSearchTest& test)
         {
             // Mode 6 finds records whose file is absent, so the second document needs a real file
             // to be passed over.
             test.AddDocument(L"Fehlt", L"A.pdf", false);
             test.AddDocument(L"Da", L"B.pdf");
         },
         {L"Fehlt"}},
        {7, {},
         [](DocumentSearchTest& test)
         {
             test.AddDocument(L"Ohne Datum", L"A.pdf", false);
             test.AddDocument(L"Datiert", L"B.pdf", false)->SetDatumsangabe(1);
         },
         {L"Ohne Datum"}},
        {8, {}, documents({{L"A", L"A.pdf"}}), {}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Mode);
        // Records and files of the previous case are both cleared. An "A.pdf" left over from the
        // first case would make the document "Fehlt" of mode 6 look present.
        m_pOrdner->DeleteDokumente();
        for (const std::string& name : FilesInFolder())
            std::filesystem::remove(PathInFolder(name));
        m_Rows.clear();
        // The counter runs on from walk to walk and would otherwise include the hits of earlier
        // cases.
        m_Search.Hits = 0;
        test.Setup(*this);
        Search(test.Mode, test.Words);
        EXPECT_EQ(HitNames(), test.Hits);
        EXPECT_EQ(m_Search.Hits, static_cast<int>(test.Hits.size()));
    }
}

TEST_F(DocumentSearchTest, ARowHoldsDateNameLocationAndFileName)
{
    m_pArchive->SetBezeichnung(L"Archiv");
    CDokumentendatei* pDocument = AddDocument(L"Rechnung", L"Rechnung.pdf");
    pDocument->SetDatum(COleDateTime(2024, 5, 2, 0, 0, 0));
    pDocument->SetDatumsangabe(1);
    Search(0);
    ASSERT_EQ(m_Rows.size(), 1u);
    EXPECT_EQ(m_Rows[0].First, pDocument->GetDateText());
    // Keeps the comparison above from passing with two empty texts.
    EXPECT_FALSE(m_Rows[0].First.IsEmpty());
    EXPECT_EQ(m_Rows[0].Second, L"Rechnung");
    EXPECT_EQ(m_Rows[0].Third, L"Archiv, Post");
    EXPECT_EQ(m_Rows[0].Fourth, L"Rechnung.pdf");
    EXPECT_EQ(m_Rows[0].Entry, pDocument);
}

TEST_F(DocumentSearchTest, TheProgressCountsExaminedAndFoundDocumentsWithFollowPages)
{
    CDokumentendatei* pDocument = AddDocument(L"Rechnung", L"Rechnung.pdf");
    AddFollowPage(*pDocument, L"Seite", L"Rechnung_02.tif");
    AddDocument(L"Brief", L"Brief.pdf");
    Search(0, {L"RECHNUNG"});
    // The document, its follow page and the second document make three. The page's file name
    // contains the word but yields no hit, so the count of hits stays at one.
    EXPECT_EQ(m_Search.GetExamined(), 3);
    EXPECT_EQ(m_Search.Hits, 1);
    EXPECT_EQ(m_Progress.Position, 3);
    // The text is shown for the first document only: the others come within the pause.
    EXPECT_EQ(m_Progress.Texts, (std::vector<CString>{L"1 untersuchte Dokumente, 1 Dokumente gefunden."}));
}

TEST_F(DocumentSearchTest, WithoutDateTheFollowPagesAreNotExaminedAndTheTextStays)
{
    CDokumentendatei* pDocument = AddDocument(L"Ohne Datum", L"A.pdf");
    AddFollowPage(*pDocument, L"Seite", L"A_02.pdf");
    Search(7);
    EXPECT_EQ(HitNames(), (std::vector<CString>{L"Ohne Datum"}));
    // Mode 7 reports the document without counting it as examined, so neither the count nor the
    // progress text moves, and the follow page gets no row.
    EXPECT_EQ(m_Search.GetExamined(), 0);
    EXPECT_TRUE(m_Progress.Texts.empty());
}

TEST_F(DocumentSearchTest, ACancelledSearchCountsNothing)
{
    AddDocument(L"A", L"A.pdf");
    AddDocument(L"B", L"B.pdf");
    // Set before the walk, so the first document already meets the cancellation.
    m_Progress.Cancel = TRUE;
    Search(0);
    EXPECT_TRUE(m_Rows.empty());
    EXPECT_EQ(m_Search.Hits, 0);
    EXPECT_EQ(m_Search.GetExamined(), 0);
    // Messages are pumped once for each of the two documents, so a cancelled walk still visits
    // them but passes over each without a row or a count.
    EXPECT_EQ(m_Progress.Pumped, 2);
}
