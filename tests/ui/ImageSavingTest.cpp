/*
 * Writes small bitmaps through SaveImageFile into a folder of the test's own and looks at the
 * result from three sides: the picture read back with LoadImageFrame, the files in the folder, and
 * the status left on the bitmap. Listing the folder reveals stray temporary files as well as
 * missing output. The lookup of encoders by MIME type is tested separately, without the folder.
 */
#include "ImageTestSupport.h"
#include "ui/image/ImageHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{
class ImageSaving : public testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name keep parallel runs and different tests apart. Leftovers under
        // the same name are removed before the folder is created, since the tests count its
        // entries.
        m_folder =
            fs::temp_directory_path() / ("orva-image-saving-" + std::to_string(::getpid()) + "-" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override
    {
        // After a failure the folder stays, so the written files can be inspected.
        if (!HasFailure())
            fs::remove_all(m_folder);
    }

    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Red grows by 80 per column, green by 200 per row and blue stays 7, so a swapped channel, row
    // or column changes the bytes.
    static wxImage Picture()
    {
        wxImage picture(3, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                picture.SetRGB(x, y, static_cast<unsigned char>(x * 80), static_cast<unsigned char>(y * 200),
                               7);
        return picture;
    }

    fs::path m_folder;
};
} // namespace

// The comparison is case-sensitive: image/PNG is not found. For unknown types the type must still
// be invalid afterwards.
TEST(GetEncoderClsid, KnowsTheThreeFormatsTheProgramWritesByTheirExactMimeType)
{
    struct Case
    {
        LPCWSTR mime;
        bool found;
        wxBitmapType type;
    };
    const Case cases[] = {
        {L"image/tiff", true, wxBITMAP_TYPE_TIFF},       {L"image/jpeg", true, wxBITMAP_TYPE_JPEG},
        {L"image/png", true, wxBITMAP_TYPE_PNG},         {L"image/PNG", false, wxBITMAP_TYPE_INVALID},
        {L"image/x-orva", false, wxBITMAP_TYPE_INVALID}, {L"", false, wxBITMAP_TYPE_INVALID},
    };
    for (const Case& c : cases)
    {
        wxBitmapType type = wxBITMAP_TYPE_INVALID;
        EXPECT_EQ(GetEncoderClsid(c.mime, &type), c.found) << c.mime;
        EXPECT_EQ(type, c.type) << c.mime;
    }
}

TEST_F(ImageSaving, AnUnknownMimeTypeWritesNoFile)
{
    Gdiplus::Bitmap bitmap(Picture());
    const fs::path target = m_folder / "page.tif";
    EXPECT_FALSE(SaveImageFile(bitmap, target.wstring().c_str(), L"image/x-orva"));
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(ImageSaving, EachFormatReadsBackWithItsPixelsAndResolution)
{
    struct Case
    {
        LPCWSTR mime;
        const char* name;
        bool lossless;
    };
    const Case cases[] = {
        {L"image/tiff", "page.tif", true},
        {L"image/png", "page.png", true},
        {L"image/jpeg", "page.jpg", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Gdiplus::Bitmap bitmap(Picture(), 300, 300);
        const fs::path target = m_folder / c.name;
        ASSERT_TRUE(SaveImageFile(bitmap, target.wstring().c_str(), c.mime));

        CImage image;
        double horizontal = 0;
        double vertical = 0;
        ASSERT_TRUE(LoadImageFrame(image, target.wstring().c_str(), 0, nullptr, &horizontal, &vertical));
        EXPECT_EQ(image.GetWidth(), 3);
        EXPECT_EQ(image.GetHeight(), 2);
        // PNG keeps pixels per metre: 11811 of them are 299.9994 dpi.
        EXPECT_NEAR(horizontal, 300, 0.001);
        EXPECT_NEAR(vertical, 300, 0.001);
        // JPEG changes pixel values, so its bytes are not compared. For the others, pixel (1, 1)
        // is red 80, green 200, blue 7, read back as 7, 200, 80.
        if (c.lossless)
        {
            EXPECT_EQ(PixelRows(image),
                      (std::vector<BYTE>{7, 0, 0, 7, 0, 80, 7, 0, 160, 7, 200, 0, 7, 200, 80, 7, 200, 160}));
        }
    }
    // One file for each of the three cases.
    EXPECT_EQ(FolderEntries().size(), 3u) << "no temporary file is left behind";
}

TEST_F(ImageSaving, ReplacesAnExistingFileAndKeepsItsPermissions)
{
    const fs::path target = m_folder / "page.png";
    // The temporary stream closes at the end of this statement, so the three bytes are on disk
    // before the permissions are set and the save begins.
    std::ofstream(target) << "old";
    // Set explicitly, so the starting permissions do not depend on the umask. Group read without
    // read for others is an unusual default, which makes a freshly created replacement file stand
    // out.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    Gdiplus::Bitmap bitmap(Picture());
    ASSERT_TRUE(SaveImageFile(bitmap, target.wstring().c_str(), L"image/png"));
    EXPECT_GT(fs::file_size(target), 3u);
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(FolderEntries().size(), 1u);
}

TEST_F(ImageSaving, AFailedSaveIsRecordedOnTheBitmap)
{
    Gdiplus::Bitmap bitmap(Picture());
    // The parent folder is missing, so the failure comes from writing, not from the MIME type. The
    // save must not create the folder either, as the empty listing below shows.
    const fs::path target = m_folder / "no such folder" / "page.png";
    EXPECT_FALSE(SaveImageFile(bitmap, target.wstring().c_str(), L"image/png"));
    // The order of these two checks matters: the first read returns the failure and resets it, and
    // the second sees the reset.
    EXPECT_NE(bitmap.GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(bitmap.GetLastStatus(), Gdiplus::Ok) << "reading the status clears it";
    EXPECT_TRUE(FolderEntries().empty());
}
