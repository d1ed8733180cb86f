// Copying the listed documents: every document row is handed to the copier, the final
// text counts what was copied, and a cancel stops at once.
#include "SearchFixture.h"

#include "documents/DocumentCopies.h"
#include "panes/SearchListCopy.h"

namespace
{
// CopyListedDocuments takes the copier as a function, so most tests here pass a recorder and look
// at which records reach it, in which order, and at the progress and the final text. The last test
// passes the real copier and looks into the target directory instead.
class SearchListCopyTest : public SearchFixture
{
protected:
    std::vector<CTreeEntry*> Copied;
    // An answer of 1 counts as a copied document, 0 as a failed one. The returned function keeps a
    // pointer to the test object and must not outlive it.
    DocumentCopier Recorder(int answer = 1)
    {
        return [this, answer](CTreeEntry* pRecord, const CDirectory&, BOOL)
        {
            Copied.push_back(pRecord);
            return answer;
        };
    }
};

TEST_F(SearchListCopyTest, TheFinalTextCountsTheCopies)
{
    CRecordingProgress progress;
    const CString text = CopyListedDocuments({m_pRechnung, m_pBrief, m_pAngebot}, CDirectory(L"/home/u/x"), FALSE,
                                             progress, Recorder());
    EXPECT_EQ(text, L"3 Dokumente nach /home/u/x kopiert.");
    EXPECT_EQ(Copied, (std::vector<CTreeEntry*>{m_pRechnung, m_pBrief, m_pAngebot}));
    EXPECT_EQ(progress.Upper, 3);
    EXPECT_EQ(progress.Position, 3);
}

TEST_F(SearchListCopyTest, FailedCopiesAreNamedApartAndFolderRowsSkipped)
{
    CRecordingProgress progress;
    // Of the three rows the folder appears in neither count: two documents are tried and both
    // fail.
    const CString text =
        CopyListedDocuments({m_pRechnung, m_pOrdner, m_pBrief}, CDirectory(L"/x"), FALSE, progress, Recorder(0));
    EXPECT_EQ(text, L"0 Dokumente nach /x kopiert.\n2 Dokumente konnten nicht kopiert werden.");
    EXPECT_EQ(Copied, (std::vector<CTreeEntry*>{m_pRechnung, m_pBrief}));
}

TEST_F(SearchListCopyTest, ACancelStopsAtOnce)
{
    CRecordingProgress progress;
    // By the second pump one document has been copied; the other two must not reach the copier.
    progress.CancelAtPump = 2;
    CopyListedDocuments({m_pRechnung, m_pBrief, m_pAngebot}, CDirectory(L"/x"), FALSE, progress, Recorder());
    EXPECT_EQ(Copied, std::vector<CTreeEntry*>{m_pRechnung});
}

TEST_F(SearchListCopyTest, TheDocumentsLandInTheDirectory)
{
    CRecordingProgress progress;
    // The test does not create this directory itself. The files b.pdf and v.pdf are expected there
    // under the designations of their documents, with the extension kept.
    const std::string target = m_Folder / "Ziel";
    const CString text = CopyListedDocuments({m_pBrief, m_pVertrag}, CDirectory(CString(target.c_str())), FALSE,
                                             progress, CopyDocumentToDirectory);
    EXPECT_EQ(text, CString(L"2 Dokumente nach ") + CString(target.c_str()) + L" kopiert.");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(target) / "Brief.pdf"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(target) / "Vertrag.pdf"));
}
} // namespace
