// A selected binder entry: its file in the viewer (through the merged show job), its
// recognised text in the preview pane, and the current document let go.
#include "BinderTestSupport.h"

#include "foundation/system/jobs/JobList.h"
#include "model/CurrentDocument.h"
#include "model/ObserverRegistries.h"
#include "shell/JbNeueZeichnungAnzeigen.h"
#include "shell/ShellPanes.h"

#include <filesystem>

namespace
{
// Keeps the texts in the order they are shown, so a test can check what reached the preview and,
// by an empty list, that nothing did. Summary pages are dropped.
class CRecordingPreview : public IPreviewPane
{
public:
    void ShowSummaryPage(CObject* /*pRecord*/) override {}
    void ShowSummaryText(const CString& text) override { Texts.push_back(text); }
    std::vector<CString> Texts;
};

// Registers itself as the shell's panes for as long as it lives. The destructor sets the panes to
// null and does not bring back earlier ones, so two of these must not overlap.
class CRecordingPanes : public IShellPanes
{
public:
    CRecordingPanes() { SetShellPanes(this); }
    ~CRecordingPanes() override { SetShellPanes(nullptr); }
    IPreviewPane* GetPreview() override { return &Preview; }
    CRecordingPreview Preview;
};

class BinderEntryShowTest : public FolderTest
{
protected:
    // A test that stops at a failed ASSERT leaves its jobs queued; without this they would turn up
    // in the next test's TakeShowJobs.
    ~BinderEntryShowTest() override { GetJobList().RemoveAllJobs(); }

    CString Path(const std::string& relative) { return CString((m_Folder / relative).c_str()); }
    void File(const std::string& relative, const std::string& content)
    {
        std::filesystem::create_directories(std::filesystem::path(m_Folder / relative).parent_path());
        CScratchFolder::Write(m_Folder / relative, content);
    }

    // The queued show jobs, taken out of the list.
    static std::vector<CString> TakeShowJobs()
    {
        std::vector<CString> paths;
        // The predicate does the collecting: it notes the path of the job it accepts, and the loop
        // ends once no show job is left. Jobs of other kinds stay queued.
        while (GetJobList().RemoveFirstWhere(
            [&](const CvgJob& job)
            {
                auto* pShow = dynamic_cast<const CjbNeueZeichnungAnzeigen*>(&job);
                if (pShow != nullptr)
                    paths.push_back(pShow->GetPath());
                return pShow != nullptr;
            }))
        {
        }
        return paths;
    }

    // Declared before the binder and so destroyed after it: the panes are still registered while
    // the binder goes.
    CRecordingPanes m_Panes;
    CMappe m_Binder;
};

// Any record will do as the current document.
CMappe g_SomeDocument;
} // namespace

TEST_F(BinderEntryShowTest, TheTextBesideATifImageIsFoundWithoutRegardToCaseAndTheJobIsMergedToOne)
{
    // ".TIF" in a folder name stays as it is.
    File("Post.TIF/bild1.txt", "erkannt");
    // Image and text differ in the case of the name as well as of the extension, so an exact name
    // match would not find the text.
    File("Post.TIF/Bild1.TIF", "image");
    CMappeneintrag* pEntry = AppendEntry(m_Binder, NewEntry(1, L"Bild", L"", Path("Post.TIF/Bild1.TIF")));
    // This entry is never fired; its path must not appear among the jobs.
    AppendEntry(m_Binder, NewEntry(2, L"andere", L"", Path("Post.TIF/other.jpg")));
    g_pCurrentDocument = &g_SomeDocument;

    FireEntryContentChanged(pEntry);
    EXPECT_EQ(g_pCurrentDocument, nullptr);
    ASSERT_FALSE(m_Panes.Preview.Texts.empty());
    // How often the text is shown is left open, but each showing must carry the same text.
    for (const CString& text : m_Panes.Preview.Texts)
        EXPECT_EQ(text, CString(L"erkannt"));
    // Comparing whole lists also checks the count: a second job for the same path would fail here.
    EXPECT_EQ(TakeShowJobs(), std::vector<CString>{Path("Post.TIF/Bild1.TIF")});
}

TEST_F(BinderEntryShowTest, AnEntryWithoutFileNameDoesNothing)
{
    CMappeneintrag* pEntry = AppendEntry(m_Binder, NewEntry(1, L"leer", L"", L""));
    g_pCurrentDocument = &g_SomeDocument;
    FireEntryContentChanged(pEntry);
    // The current document is let go only for an entry that has a file to show.
    EXPECT_EQ(g_pCurrentDocument, &g_SomeDocument);
    EXPECT_TRUE(m_Panes.Preview.Texts.empty());
    EXPECT_TRUE(TakeShowJobs().empty());
    // A binder's broadcast is no entry's.
    FireEntryContentChanged(&m_Binder);
    EXPECT_TRUE(TakeShowJobs().empty());
    // Nothing in this test let the document go, and the global outlives the test.
    g_pCurrentDocument = nullptr;
}

TEST_F(BinderEntryShowTest, APdfEntryShowsItsFileButNoText)
{
    File("Post/Brief.pdf", "%PDF-1.4");
    // The text file exists, so an empty preview can only come from the PDF extension.
    File("Post/Brief.txt", "kein Vorschautext");
    CMappeneintrag* pEntry = AppendEntry(m_Binder, NewEntry(1, L"Brief", L"", Path("Post/Brief.pdf")));
    FireEntryContentChanged(pEntry);
    EXPECT_TRUE(m_Panes.Preview.Texts.empty());
    EXPECT_EQ(TakeShowJobs(), std::vector<CString>{Path("Post/Brief.pdf")});
}

TEST_F(BinderEntryShowTest, OnlyTheFinalTifOrJpgExtensionNamesTheTextFile)
{
    // The folder name contains ".jpg" too: replacing the first match would look for
    // a.txt.d/Scan.JPG. The result must also have the spelling found on disk, SCAN.TXT.
    File("a.jpg.d/Scan.JPG", "image");
    File("a.jpg.d/SCAN.TXT", "text");
    File("b/Seite.tif", "image");
    const struct
    {
        std::string path;
        std::string found;
    } cases[] = {
        {"a.jpg.d/Scan.JPG", "a.jpg.d/SCAN.TXT"},
        {"b/Seite.tif", ""},      // no text beside it
        {"a.jpg.d/Scan.png", ""}, // no image with text beside it
        {"a.jpg.d", ""},          // the folder name's extension does not count
    };
    // An empty expectation is compared with an empty string directly, because Path would put the
    // scratch folder in front of it.
    for (const auto& c : cases)
        EXPECT_EQ(RecognizedTextName(Path(c.path)), c.found.empty() ? CString() : Path(c.found)) << c.path;
    EXPECT_EQ(RecognizedTextName(L""), CString());
}
