// The old versions of a document's file as the document form lists and opens them:
// which copies are listed and how, and that opening works on a temporary copy.
#include "copies/CopiesTestSupport.h"

#include "documents/DocumentVersions.h"
#include "foundation/system/files/TempFileNames.h"
#include "support/core/WaitBound.h"

#include <regex>

namespace
{
// Gives each test one document whose file is "Rechnung.pdf"; its old versions are files beside it
// with "_" and a four-digit number after the full name. The tests lay such files and compare what
// is listed or opened.
class DocumentVersionListTest : public CopiesTest
{
protected:
    DocumentVersionListTest() { m_pDocument = AddDocument(L"Rechnung", L"Rechnung.pdf"); }

    std::vector<int> ListedNumbers() const
    {
        // The numbers are kept in the order listed and not sorted, so comparisons also check the
        // order.
        std::vector<int> numbers;
        for (const DocumentVersionRow& row : ListDocumentVersions(m_pDocument))
            numbers.push_back(row.nNumber);
        return numbers;
    }

    CDokumentendatei* m_pDocument = nullptr;
};

TEST_F(DocumentVersionListTest, ListsTheVersionsZeroToNinetyEightInNumberOrder)
{
    // Created out of order, and with 99 as the first number beyond the range, which must not be
    // listed. The result also shows that 10 comes after 2, by value and not as text.
    for (const char* name : {"Rechnung.pdf_0010", "Rechnung.pdf_0000", "Rechnung.pdf_0002",
                             "Rechnung.pdf_0099", "Rechnung.pdf_0001", "Rechnung.pdf_0098"})
        MakeFile(name);
    EXPECT_EQ(ListedNumbers(), (std::vector<int>{0, 1, 2, 10, 98}));
    const std::vector<DocumentVersionRow> rows = ListDocumentVersions(m_pDocument);
    ASSERT_EQ(rows.size(), 5u);
    // The leading zeros of the file name are dropped: "_0010" is shown as "10" and "_0000" as "0".
    EXPECT_EQ(rows[3].number, CString(L"10"));
    EXPECT_EQ(rows[0].number, CString(L"0"));
    // Only the form of day, month, year and time is checked, because the times of the files differ
    // from run to run.
    const std::wregex dateForm(L"[0-3][0-9]\\.[01][0-9]\\.20[0-9][0-9] [0-2][0-9]:[0-5][0-9]");
    for (const DocumentVersionRow& row : rows)
    {
        EXPECT_TRUE(std::regex_match(row.date.GetString(), dateForm)) << CStringA(row.date).GetString();
        // Each file holds its own name.
        EXPECT_EQ(row.size, CString(L"17")) << row.nNumber;
    }
}

// The gap at 2 does not end the listing, and without a document the list is simply empty.
TEST_F(DocumentVersionListTest, AMissingCopyIsNotListed)
{
    MakeFile("Rechnung.pdf_0001");
    MakeFile("Rechnung.pdf_0003");
    EXPECT_EQ(ListedNumbers(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(ListDocumentVersions(static_cast<CDokumentendatei*>(nullptr)).empty());
}

TEST_F(DocumentVersionListTest, TheSizeOfACopyOfFourGigabytesAndMoreIsShownWhole)
{
    // A sparse file: its size is what counts, not its blocks.
    std::filesystem::resize_file(PathInFolder("Rechnung.pdf"), 0);
    MakeFile("Rechnung.pdf_0001");
    // The size lies above 4294967296, the range of 32 bits; cut to that width it would be shown as
    // 705032704.
    std::filesystem::resize_file(PathInFolder("Rechnung.pdf_0001"), 5000000000ULL);
    const std::vector<DocumentVersionRow> rows = ListDocumentVersions(m_pDocument);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].size, CString(L"5000000000"));
}

TEST_F(DocumentVersionListTest, OpeningAVersionTwiceOpensTwoCopiesAndLeavesTheVersionAlone)
{
    MakeFile("Rechnung.pdf_0002");
    // Read before the first opening, so that the later comparison shows whether opening touched
    // the version.
    const auto versionTime = std::filesystem::last_write_time(PathInFolder("Rechnung.pdf_0002"));
    const CString first = OpenDocumentVersion(m_pDocument, 2);
    const CString second = OpenDocumentVersion(m_pDocument, 2);
    ASSERT_FALSE(first.IsEmpty());
    ASSERT_FALSE(second.IsEmpty());
    EXPECT_NE(first, second);
    // The copy carries the document's extension and not the version number, so its type can be
    // told from its name.
    EXPECT_EQ(first.Right(4), CString(L".pdf"));
    for (const CString& copy : {first, second})
        EXPECT_EQ(CScratchFolder::Read(CStringA(copy).GetString()), "Rechnung.pdf_0002");
    EXPECT_EQ(CScratchFolder::Read(PathInFolder("Rechnung.pdf_0002")), "Rechnung.pdf_0002");
    EXPECT_EQ(std::filesystem::last_write_time(PathInFolder("Rechnung.pdf_0002")), versionTime);
    EXPECT_EQ(m_Viewer.releases, 2);
    std::vector<std::string> calls;
    // The calls are collected until both have arrived, since one round of waiting may bring only
    // the first.
    WaitUntil(
        [&]
        {
            calls = WaitForOpenCalls();
            return calls.size() >= 2;
        });
    // The two openings may be reported in either order, so both lists are sorted before they are
    // compared.
    std::sort(calls.begin(), calls.end());
    std::vector<std::string> expected{std::string(CStringA(first).GetString()) + "\n",
                                      std::string(CStringA(second).GetString()) + "\n"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(calls, expected);
}

TEST_F(DocumentVersionListTest, AVersionThatIsNotThereOpensNothing)
{
    // A number without a file gives an empty path, and nothing is passed on to the viewer.
    EXPECT_TRUE(OpenDocumentVersion(m_pDocument, 4).IsEmpty());
    EXPECT_EQ(m_Viewer.releases, 0);
}
} // namespace
