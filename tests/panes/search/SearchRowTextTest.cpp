// What a result row shows of its file and what the list puts on the clipboard.
#include "SearchFixture.h"

#include "panes/SearchRows.h"

namespace
{
// These tests cover the texts derived from a result row: SearchRowPath joins record and file name
// to a path, SearchRowSizeText turns that path into the size column, and BuildSearchListText makes
// the clipboard text. The folder column is read from the rows of a real search.
class SearchRowTextTest : public SearchFixture
{
};

TEST_F(SearchRowTextTest, TheSizeColumnHasTwelveDigitsOrNothing)
{
    // 1234 bytes fill four digits, so eight zeros lead them.
    CScratchFolder::Write(PathInFolder("r.tif"), std::string(1234, 'x'));
    const CString path = SearchRowPath(m_pRechnung, L"r.tif");
    EXPECT_EQ(path, m_pRechnung->GetFilePath());
    EXPECT_EQ(SearchRowSizeText(path), L"000000001234");
    EXPECT_EQ(SearchRowSizeText(SearchRowPath(m_pRechnung, L"fehlt.tif")), L"");
    // Without a record there is no folder to put in front, and the name comes back as it is.
    EXPECT_EQ(SearchRowPath(nullptr, L"r.tif"), L"r.tif");
}

TEST_F(SearchRowTextTest, TheFolderColumnBeginsWithTheArchiveOnlyWhenItHasADesignation)
{
    Scope = 0;
    SearchText = L"mahnung";
    const struct
    {
        const wchar_t* archive;
        const wchar_t* folder;
    } cases[] = {{L"", L"Akten"}, {L"Archiv", L"Archiv, Akten"}};
    for (const auto& c : cases)
    {
        m_pArchive->SetBezeichnung(c.archive);
        RunSearchNow();
        // An assertion that ends the test, because the next line reads the first row.
        ASSERT_EQ(Rows.size(), 1U);
        EXPECT_EQ(Rows[0].Folder, c.folder);
    }
}

TEST_F(SearchRowTextTest, ADirectoryHasNoSize)
{
    // The keyword index lists its documents with their directory and no file text.
    EXPECT_EQ(SearchRowSizeText(SearchRowPath(m_pRechnung, L"")), L"");
}

TEST_F(SearchRowTextTest, TheClipboardListsNameTabPathForEachDocumentRow)
{
    // The folder and the null row are skipped without leaving an empty line, and the last line
    // ends with a line break too.
    const CString text = BuildSearchListText({m_pAngebot, m_pOrdner, nullptr, m_pBrief});
    const CString expected = CString(L"Angebot Firma Meier\t") + m_pAngebot->GetFilePath() + L"\r\nBrief\t" +
                             m_pBrief->GetFilePath() + L"\r\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(BuildSearchListText({}), L"");
}
} // namespace
