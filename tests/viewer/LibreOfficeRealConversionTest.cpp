/*
 * Converts a real .odt to a PDF preview with the installed LibreOffice, then asks for the same
 * preview again. The second call has no converter to find, so it can succeed only with the preview
 * already there. The files live in a temporary folder; the LibreOffice option and PATH are shared
 * by the whole process and are put back at the end.
 */
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "viewer/FotoWinOptions.h"
#include "viewer/PreparePreviewFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The page count pdfinfo reads, 0 when it reads none.
int PdfPages(const fs::path& pdf)
{
    std::string output;
    if (FILE* pipe = popen(("pdfinfo '" + pdf.string() + "'").c_str(), "r"))
    {
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, n);
        pclose(pipe);
    }
    // The number follows the six characters of "Pages:"; atoi skips the blanks before it.
    const size_t at = output.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + 6);
}

// The real LibreOffice that scripts/setup installs, found as "soffice" on PATH.
TEST(LibreOfficeRealConversion, AnOdtBecomesAOnePagePreviewOnceAndTheUsersPdfStays)
{
    // The process id keeps parallel runs apart.
    const fs::path folder = fs::temp_directory_path() / ("orva_lo_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(fs::path(ORVA_TEST_DATA) / "viewer" / "one_page.odt", folder / "x.odt");
    // Has the name a plain conversion of x.odt would write to, so an overwrite would show.
    std::ofstream(folder / "x.pdf", std::ios::binary) << "the user's own PDF";
    const CFilename savedProgram = g_Options.GetLibreOffice();
    g_Options.SetLibreOffice(CFilename());
    ScopedMessageBoxScript messages;
    CFotoWinOptions options;

    CFilename file(FromUTF8((folder / "x.odt").string()));
    // On success file is changed to the path of the preview.
    ASSERT_TRUE(PreparePreviewFile(file, &options));
    EXPECT_EQ(file, FromUTF8((folder / "Preview_x.pdf").string()));
    EXPECT_EQ(PdfPages(folder / "Preview_x.pdf"), 1);
    EXPECT_EQ(ReadBytes(folder / "x.pdf"), "the user's own PDF");

    // With no converter to be found, a second conversion would be told; none is started.
    g_Options.SetLibreOffice(CFilename(FromUTF8((folder / "none").string())));
    // Copied, because setenv may invalidate what getenv returned.
    const std::string path = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", folder.c_str(), 1);
    CFilename again(FromUTF8((folder / "x.odt").string()));
    // EXPECT rather than ASSERT, so that PATH is restored even after a failure.
    EXPECT_TRUE(PreparePreviewFile(again, &options));
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(again, file);
    EXPECT_TRUE(messages.Shown().empty());

    g_Options.SetLibreOffice(savedProgram);
    fs::remove_all(folder);
}
} // namespace
