// Which files the writer takes, how it embeds each kind, and what it answers when the
// file cannot be written.
#include "PdfTestSupport.h"

#include "documents/pdf/ImagesToPdf.h"
#include "documents/pdf/PdfFileWriter.h"
#include "documents/pdf/PdfPageImageLoader.h"
#include "documents/pdf/RgbRaster.h"

#include <csignal>
#include <sys/resource.h>

namespace
{
// 32 × 16 pixels in 2 × 2 blocks of different colours. Width and height differ, so a mix-up of the
// two shows in the size checks.
const BlockImage Quadrants{32, 16, 2, 2, {{220, 30, 30}, {30, 200, 40}, {40, 60, 210}, {240, 220, 40}}};

// The names in the folder other than the ones given: what a failed write left behind.
std::vector<std::string> OtherFiles(const std::string& folder, const std::vector<std::string>& known)
{
    // Directory entries come in no fixed order, so the result is best compared with an empty list,
    // as the tests here do.
    std::vector<std::string> others;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string name = entry.path().filename().string();
        if (std::find(known.begin(), known.end(), name) == known.end())
            others.push_back(name);
    }
    return others;
}

// Files written by this process may grow to limit bytes; further writes fail with EFBIG.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        // By default SIGXFSZ ends the process. It must be ignored before the limit is lowered, so
        // that a write beyond it returns an error that the writer can handle.
        m_OldSignal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Old);
        rlimit lowered = m_Old;
        // Only the soft limit is lowered. The hard one stays, so an ordinary process may raise the
        // soft one again in the destructor.
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order: the signal gets its old handling back only when the low limit
        // no longer applies.
        setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_OldSignal);
    }

private:
    rlimit m_Old{};
    void (*m_OldSignal)(int);
};
} // namespace

TEST_F(PdfTest, OnlyTifPngAndJpgInAnyCaseAreTaken)
{
    WriteTiff(Path("tiff.bytes"), Quadrants);
    WritePng(Path("png.bytes"), Quadrants);
    WriteJpeg(Path("jpeg.bytes"), Quadrants);
    // The same bytes appear under accepted and refused names, such as e.jpg and g.jpeg, so a
    // refusal can only come from the ending.
    const struct
    {
        const char* name;
        const char* bytes;
        int answer;
    } cases[] = {
        {"a.tif", "tiff.bytes", 1}, {"b.TIF", "tiff.bytes", 1}, {"c.png", "png.bytes", 1},  {"d.Png", "png.bytes", 1},
        {"e.jpg", "jpeg.bytes", 1}, {"f.JPG", "jpeg.bytes", 1}, {"g.jpeg", "jpeg.bytes", 0}, {"h.tiff", "tiff.bytes", 0},
        {"i.JPEG", "jpeg.bytes", 0}, {"j.bmp", "png.bytes", 0}, {"k", "png.bytes", 0},
    };
    for (const auto& c : cases)
    {
        WriteBytes(Path(c.name), ReadBytes(Path(c.bytes)));
        const std::string target = Path(std::string(c.name) + ".pdf");
        EXPECT_EQ(WriteImagesToPdf(Wide(Path(c.name)), Wide(target)), c.answer) << c.name;
        // A refused file must not leave an empty or half-written target.
        EXPECT_EQ(std::filesystem::exists(target), c.answer == 1) << c.name;
        if (c.answer == 1)
        {
            EXPECT_TRUE(HasPdfStructure(ReadBytes(target), 1)) << c.name;
        }
    }
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(PdfTest, TheLoaderTakesAJpegNamedJpegAsJpeg)
{
    WriteJpeg(Path("scan.jpeg"), Quadrants);
    PdfPageImage page;
    // The writer refuses the ending .jpeg, as the test above shows, but the loader does not. The
    // choice by name is thus made before the loader is called.
    ASSERT_TRUE(LoadPdfPageImage(Wide(Path("scan.jpeg")), page));
    EXPECT_TRUE(page.isJpeg);
    const std::string bytes = ReadBytes(Path("scan.jpeg"));
    EXPECT_EQ(std::string(page.data.begin(), page.data.end()), bytes);
    EXPECT_EQ(page.pixelWidth, 32u);
    EXPECT_EQ(page.pixelHeight, 16);
}

TEST_F(PdfTest, AJpegAboveTheSizeLimitIsDecodedAndDeflated)
{
    WriteJpeg(Path("scan.jpg"), Quadrants, 3, 200);
    const uint64_t size = std::filesystem::file_size(Path("scan.jpg"));
    PdfPageImage atLimit;
    // The last argument is the largest size in bytes at which a JPEG is still embedded. It is
    // inclusive: a file of exactly this size stays a JPEG, and with a limit one byte lower it is
    // decoded.
    ASSERT_TRUE(LoadPdfPageImage(Wide(Path("scan.jpg")), atLimit, size));
    EXPECT_TRUE(atLimit.isJpeg);

    PdfPageImage above;
    ASSERT_TRUE(LoadPdfPageImage(Wide(Path("scan.jpg")), above, size - 1));
    EXPECT_FALSE(above.isJpeg);
    EXPECT_EQ(above.pixelWidth, 32u);
    EXPECT_EQ(above.pixelHeight, 16);
    // The decoder reads the same JFIF density as the marker reader.
    EXPECT_DOUBLE_EQ(above.pageWidth, atLimit.pageWidth);
    // The image was written with a density of 200, so its 16 rows give a height of 16 × 72.2 / 200
    // = 5.776.
    EXPECT_DOUBLE_EQ(above.pageHeight, 16 * 72.2 / 200);
    const std::string target = Path("above.pdf");
    ASSERT_TRUE(WritePdfFile(Wide(target), {above}));
    const std::string pdf = ReadBytes(target);
    EXPECT_TRUE(HasPdfStructure(pdf, 1));
    // After decoding, the page holds plain RGB samples, so the dictionary must name the deflate
    // filter and no longer DCTDecode.
    EXPECT_NE(ImageDictionary(pdf, 0).find("/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode"),
              std::string::npos);
}

TEST_F(PdfTest, TheColourSpaceFollowsTheJpegsComponents)
{
    const struct
    {
        int components;
        const char* colorSpace;
    } cases[] = {
        {1, "/ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /DCTDecode"},
        {3, "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode"},
        // libjpeg writes CMYK with an Adobe marker, so its samples are read inverted.
        {4, "/ColorSpace /DeviceCMYK /Decode [1 0 1 0 1 0 1 0] /BitsPerComponent 8 /Filter /DCTDecode"},
    };
    for (const auto& c : cases)
    {
        const std::string source = Path("scan" + std::to_string(c.components) + ".jpg");
        const std::string target = source + ".pdf";
        WriteJpeg(source, Quadrants, c.components);
        ASSERT_EQ(WriteImagesToPdf(Wide(source), Wide(target)), 1);
        const std::string pdf = ReadBytes(target);
        EXPECT_TRUE(HasPdfStructure(pdf, 1));
        // The entries are searched as one string, so their order and spacing are checked along
        // with their values.
        EXPECT_NE(ImageDictionary(pdf, 0).find(c.colorSpace), std::string::npos) << ImageDictionary(pdf, 0);
        // The stream is the source file byte for byte, which shows that the JPEG was not decoded
        // and compressed again.
        EXPECT_EQ(ImageStream(pdf, 0), ReadBytes(source));
        EXPECT_TRUE(RunPdfInfo(target).ok) << RunPdfInfo(target).text;
    }
}

TEST_F(PdfTest, AJpegWhoseFrameHeaderCannotBeFoundIsDecoded)
{
    // Bytes between two markers stop the marker reader; libjpeg skips them with a warning.
    WriteJpeg(Path("clean.jpg"), Quadrants);
    std::string bytes = ReadBytes(Path("clean.jpg"));
    // Finds the first byte after the JFIF segment. Two bytes of start marker and two of segment
    // marker come first, then a big-endian length that counts its own two bytes. With the usual
    // length of 16 this gives 4 + 16 = 20.
    const size_t afterJfif = 4 + ((static_cast<unsigned char>(bytes[4]) << 8) | static_cast<unsigned char>(bytes[5]));
    // The length is given explicitly, and none of the three bytes is 0xFF, so they cannot be taken
    // for the start of a marker.
    bytes.insert(afterJfif, "\x12\x34\x56", 3);
    WriteBytes(Path("odd.jpg"), bytes);
    PdfPageImage page;
    ASSERT_TRUE(LoadPdfPageImage(Wide(Path("odd.jpg")), page));
    EXPECT_FALSE(page.isJpeg);
    EXPECT_EQ(page.pixelWidth, 32u);
    EXPECT_EQ(page.pixelHeight, 16);
}

TEST_F(PdfTest, UnreadableImagesFailWithoutAMessageOrAFile)
{
    WriteBytes(Path("empty.jpg"), "");
    WriteBytes(Path("text.png"), "not an image");
    // Four bytes from the start of a PNG under a TIFF name: too short to be an image and of the
    // wrong kind as well. The file missing.png in the list below is never written.
    WriteBytes(Path("cut.tif"), ReadBytes(PdfGoldenPath("four_by_three.png")).substr(0, 4));
    for (const char* name : {"empty.jpg", "text.png", "cut.tif", "missing.png"})
    {
        const std::string target = Path(std::string(name) + ".pdf");
        EXPECT_EQ(WriteImagesToPdf(Wide(Path(name)), Wide(target)), 0) << name;
        EXPECT_FALSE(std::filesystem::exists(target)) << name;
    }
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(PdfTest, PixelBuffersWhoseSizeWouldWrapAroundAreRefused)
{
    std::vector<unsigned char> pixels;
    // 2^31 × 2^31 × 4 is 2^64, which a 64-bit product would turn into 0.
    EXPECT_FALSE(AllocatePixels(pixels, 1ull << 31, 1ull << 31, 4));
    // Here width times height still fits into 64 bits, being 2^64 - 2^33 + 1. Only the factor 3
    // goes beyond, so each multiplication needs its own check.
    EXPECT_FALSE(AllocatePixels(pixels, 0xFFFFFFFFull, 0xFFFFFFFFull, 3));
    // A side of 0 is refused too, instead of giving an empty buffer that counts as a success.
    EXPECT_FALSE(AllocatePixels(pixels, 0, 10, 3));
    EXPECT_TRUE(pixels.empty());
    EXPECT_TRUE(AllocatePixels(pixels, 4, 3, 3));
    // 4 × 3 pixels of 3 bytes each make 36 bytes.
    EXPECT_EQ(pixels.size(), 36u);
}

TEST_F(PdfTest, AnExistingTargetIsReplacedWhole)
{
    const std::string target = Path("out.pdf");
    // The old content is long, so a target that was merely overwritten from the start could keep
    // some of it and would differ from the golden file.
    WriteBytes(target, std::string(100000, 'x'));
    ASSERT_EQ(WriteImagesToPdf(Wide(PdfGoldenPath("four_by_three.png")), Wide(target)), 1);
    EXPECT_EQ(ReadBytes(target), ReadBytes(PdfGoldenPath("four_by_three.pdf")));
    // No temporary file may remain beside the target after a success.
    EXPECT_EQ(OtherFiles(m_Folder.Path(), {"out.pdf"}), std::vector<std::string>{});
}

TEST_F(PdfTest, AWriteErrorShowsTheErrorWindowAndLeavesTheTargetAsItWas)
{
    WritePng(Path("large.png"), BlockImage{600, 400, 1, 1, {{10, 200, 90}}});
    const std::string target = Path("out.pdf");
    WriteBytes(target, "old");
    {
        // The limit holds for the whole process, so the block ends it right after the call, before
        // the checks and any output of the test program. The PDF has to be larger than these 200
        // bytes for the write to fail.
        const FileSizeLimit limit(200);
        EXPECT_EQ(WriteImagesToPdf(Wide(Path("large.png")), Wide(target)), 0);
    }
    // The old content has to survive, which rules out truncating the target before the new file is
    // complete.
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(OtherFiles(m_Folder.Path(), {"large.png", "out.pdf"}), std::vector<std::string>{});
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_EQ(m_Errors[0].title, L"Fehler beim Erstellen der PDF-Datei");
    EXPECT_FALSE(m_Errors[0].message.IsEmpty());
}

TEST_F(PdfTest, ATargetThatCannotBeCreatedFailsWithoutAMessage)
{
    // A target whose folder does not exist gives 0 and no window, in contrast to an error in the
    // middle of writing, which is reported.
    EXPECT_EQ(WriteImagesToPdf(Wide(PdfGoldenPath("four_by_three.png")), Wide(Path("missing/out.pdf"))), 0);
    EXPECT_TRUE(m_Errors.empty());
}
