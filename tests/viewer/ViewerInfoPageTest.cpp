/*
 * Tests the small HTML page that the viewer shows in place of a document, with a message, the path
 * and, for an existing file, the date of its last change. The page text is built by one function
 * and written to a temporary file by another. Both are held against the same stored page for a
 * missing file, so they must agree.
 */
#include "viewer/ViewerInfoPage.h"

#include "foundation/system/dates/DateTexts.h"
#include "foundation/system/paths/PathQueries.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <utime.h>

namespace
{
const CString missingMessage = L"Das Dokument existiert nicht. Eventuell wurde es extern gelöscht.";
const CString notShownMessage =
    L"Das Dokument wird nicht in der Vorschau angezeigt. Sie können es mit einem externen Programm bearbeiten.";

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Made by tests/data/viewer/make_info_pages.py.
std::string Golden(const char* name)
{
    return ReadBytes(std::filesystem::path(ORVA_TEST_DATA) / "viewer" / name);
}

// The ampersand must not be replaced after the others, or "<" would end as "&amp;lt;". Text that
// is already escaped is escaped again, and apostrophes and umlauts stay as they are.
TEST(ViewerInfoPage, EscapingReplacesTheFourSpecialsOnceEach)
{
    EXPECT_EQ(EscapeHtmlSpecials(L"&<>\""), CString(L"&amp;&lt;&gt;&quot;"));
    EXPECT_EQ(EscapeHtmlSpecials(L"&amp;"), CString(L"&amp;amp;"));
    EXPECT_EQ(EscapeHtmlSpecials(L"Grüße 'x'"), CString(L"Grüße 'x'"));
}

// A date is passed in, but the flag "false" decides that it is not shown.
TEST(ViewerInfoPage, AMissingFileGetsNoDateLine)
{
    EXPECT_EQ(BuildViewerInfoPage(L"/home/u/Akten/Brief.jpg", L"Dokument", missingMessage, false, L"15.03.2026"),
              Golden("missing_file.htm"));
}

TEST(ViewerInfoPage, APathWithAnAmpersandIsEscapedAndAnExistingFileGetsItsDate)
{
    EXPECT_EQ(BuildViewerInfoPage(L"/home/u/Akten & Belege/Brief.pdf", L"Dokument", notShownMessage, true,
                                  L"15.03.2026"),
              Golden("ampersand_path.htm"));
}

TEST(ViewerInfoPage, TheWrittenPageOfAMissingFileIsAFreshTemporaryHtmFile)
{
    const CFilename page = WriteViewerInfoPage(CFilename(L"/home/u/Akten/Brief.jpg"), L"Dokument", missingMessage);
    EXPECT_EQ(page.GetExtension(), CString(L".htm"));
    EXPECT_EQ(ReadBytes(ToUTF8(page)), Golden("missing_file.htm"));
    // The page stays on disk after the call, so the test removes it.
    std::filesystem::remove(ToUTF8(page));
}

TEST(ViewerInfoPage, TheWrittenPageOfAnExistingFileNamesItsLastChange)
{
    // The blank and the ampersand in the folder name take the escaping through the whole way to
    // the written file.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orva-info Akten & Belege";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "Brief.pdf";
    std::ofstream(file) << "%PDF-1.4";
    // 15 March 2026, noon, local time.
    std::tm changed{};
    changed.tm_year = 2026 - 1900;
    changed.tm_mon = 2;
    changed.tm_mday = 15;
    changed.tm_hour = 12;
    // With -1, mktime finds out by itself whether summer time applies. Months count from 0, so 2
    // is March.
    changed.tm_isdst = -1;
    const utimbuf times{std::mktime(&changed), std::mktime(&changed)};
    ASSERT_EQ(utime(file.c_str(), &times), 0);
    const CString path(file.wstring().c_str());

    const CFilename page = WriteViewerInfoPage(CFilename(path), L"Dokument", notShownMessage);
    // Formatted by the same functions from the file's real time, so the expected page does not
    // depend on the time zone.
    const CString date = FormatDate(GetFileModificationTime(path));
    EXPECT_FALSE(date.IsEmpty());
    EXPECT_EQ(ReadBytes(ToUTF8(page)), BuildViewerInfoPage(path, L"Dokument", notShownMessage, true, date));
    EXPECT_NE(ReadBytes(ToUTF8(page)).find("Akten &amp; Belege"), std::string::npos);
    std::filesystem::remove(ToUTF8(page));
    std::filesystem::remove_all(folder);
}
} // namespace
