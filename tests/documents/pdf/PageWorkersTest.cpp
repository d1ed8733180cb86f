// A list of images written on worker threads: the same bytes as on one, the pages in the
// list's order, and a page that cannot be read stops the file whichever worker meets it.
#include "PdfTestSupport.h"

#include "documents/pdf/ImagesToPdf.h"
#include "documents/pdf/PdfPageImageLoader.h"

#include <filesystem>

namespace
{
// Four writers take turns, so 100 pages give 25 of each kind.
constexpr int PageCount = 100;

// Every page of its own size and colours, so that pages out of order change the file;
// PNG, grey PNG, JPEG and TIFF in turn.
std::vector<std::string> WriteSources(const std::string& folder, int count)
{
    std::vector<std::string> sources;
    for (int i = 0; i < count; ++i)
    {
        // The step of 37 has no factor in common with 256, so the shades of the first 256 pages
        // all differ; page 7 gets 259 % 256 = 3.
        const auto shade = static_cast<unsigned char>(i * 37 % 256);
        // The width alone tells the pages apart, 8 for page 0 and 107 for page 99, while the
        // height runs through 6 to 12. Two blocks lie side by side in one row.
        const BlockImage image{static_cast<uint32_t>(8 + i),
                               static_cast<uint32_t>(6 + i % 7),
                               2,
                               1,
                               {{shade, 40, 200}, {10, shade, 90}}};
        // The index keeps the names distinct, also between the two kinds that share ".png".
        const std::string base = folder + "/page" + std::to_string(i);
        switch (i % 4)
        {
        case 0:
            WritePng(base + ".png", image);
            sources.push_back(base + ".png");
            break;
        case 1:
            WriteGreyPng(base + ".png", image, 300);
            sources.push_back(base + ".png");
            break;
        case 2:
            WriteJpeg(base + ".jpg", image);
            sources.push_back(base + ".jpg");
            break;
        default:
            WriteTiff(base + ".tif", image, 150);
            sources.push_back(base + ".tif");
            break;
        }
    }
    return sources;
}

std::vector<CString> WidePaths(const std::vector<std::string>& paths)
{
    std::vector<CString> wide;
    for (const std::string& path : paths)
        wide.push_back(FromUTF8(path));
    return wide;
}

std::vector<std::string> FolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives names in no set order, so they are sorted before a test compares
    // them with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

TEST_F(PdfTest, AHundredPagesGiveTheSameBytesOnOneWorkerAsOnMany)
{
    // The folder has to exist before WriteSources runs, since opening a file for writing does not
    // create its directory.
    std::filesystem::create_directory(Path("pages"));
    const std::vector<CString> sources = WidePaths(WriteSources(Path("pages"), PageCount));
    // The file from one worker is the reference for the runs below, so the test stops here if it
    // cannot be made.
    ASSERT_TRUE(WriteImageListToPdfOnWorkers(sources, Wide(Path("one.pdf")), 1));
    const std::string one = ReadBytes(Path("one.pdf"));
    ASSERT_TRUE(HasPdfStructure(one, PageCount));
    // Each page is the image of its place in the list.
    for (int i = 0; i < PageCount; ++i)
    {
        PdfPageImage page;
        ASSERT_TRUE(LoadPdfPageImage(sources[static_cast<size_t>(i)], page)) << i;
        ASSERT_EQ(ImageStream(one, i), std::string(page.data.begin(), page.data.end())) << "page " << i;
    }
    // Neither 7 nor 16 divides 100, so the pages cannot fall evenly on the workers. A count of 0
    // is passed as well and has to give the same bytes.
    for (const unsigned workers : {2u, 7u, 16u, 0u})
    {
        SCOPED_TRACE(workers);
        const std::string target = Path("many" + std::to_string(workers) + ".pdf");
        ASSERT_TRUE(WriteImageListToPdfOnWorkers(sources, Wide(target), workers));
        EXPECT_EQ(ReadBytes(target), one);
    }
    ASSERT_TRUE(WriteImageListToPdf(sources, Wide(Path("default.pdf"))));
    EXPECT_EQ(ReadBytes(Path("default.pdf")), one);
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(PdfTest, APageThatCannotBeReadLeavesTheTargetAsItWasWhicheverWorkerMeetsIt)
{
    std::filesystem::create_directory(Path("pages"));
    const std::vector<std::string> good = WriteSources(Path("pages"), 40);
    // These are the eight bytes of the PNG signature with plain text where the first chunk
    // belongs, so a look at the signature alone would take the file for a PNG.
    WriteBytes(Path("pages/damaged.png"), "\x89PNG\r\n\x1A\n not an image");
    // The first page, one inside the list and the last of the 40, each met by a lone worker and by
    // eight.
    for (const size_t bad : {size_t(0), size_t(23), size_t(39)})
        for (const unsigned workers : {1u, 8u})
        {
            SCOPED_TRACE(testing::Message() << "page " << bad << ", workers " << workers);
            std::vector<std::string> sources = good;
            sources[bad] = Path("pages/damaged.png");
            // The old content is written afresh for each round, so no round depends on what the
            // one before it left.
            WriteBytes(Path("out.pdf"), "old");
            EXPECT_FALSE(WriteImageListToPdfOnWorkers(WidePaths(sources), Wide(Path("out.pdf")), workers));
            EXPECT_EQ(ReadBytes(Path("out.pdf")), "old");
            // A temporary file left beside the target would show up here as a third name.
            EXPECT_EQ(FolderNames(m_Folder.Path()), (std::vector<std::string>{"out.pdf", "pages"}));
        }
    // The failed calls answer through their return value; m_Errors has to stay empty here too.
    EXPECT_TRUE(m_Errors.empty());
}
