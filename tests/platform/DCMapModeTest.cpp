// The device context's map modes with their extents, its size in millimetres, the
// conversion of hundredths of a millimetre through a fixed mode, and Windows bitmap
// files drawn stretched.
#include "platform/DC.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace
{
// A printer page of 8 x 11 inches at 600 dots per inch.
CRecordingCanvas Printer()
{
    CRecordingCanvas canvas;
    canvas.deviceFacts = {.dpiX = 600, .dpiY = 600, .width = 4800, .height = 6600, .printing = true};
    return canvas;
}

TEST(DeviceContextMapModes, TheDeviceSizeIsReportedInMillimetres)
{
    // The page is 4800 / 600 = 8 inches wide, which is 203.2 mm and answers 203. It is 6600 / 600
    // = 11 inches high, which is 279.4 mm and answers 279.
    CRecordingCanvas printer = Printer();
    CDC dc(&printer);
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 203);
    EXPECT_EQ(dc.GetDeviceCaps(VERTSIZE), 279);
    // With neither an output nor an attribute canvas there is no device to ask, so a capability
    // answers 0.
    CDC without(nullptr, nullptr);
    EXPECT_EQ(without.GetDeviceCaps(HORZSIZE), 0);
    EXPECT_FALSE(without.HasAttributeDC());
    EXPECT_TRUE(dc.HasAttributeDC());
}

TEST(DeviceContextMapModes, AFixedModeSpansTheDeviceInItsUnits)
{
    // The window holds the page in the mode's unit and the viewport holds it in pixels. Eight
    // inches are 2032 tenths of a millimetre, 800 hundredths of an inch or 8 * 1440 = 11520 twips.
    // The 2032 comes from the exact 203.2 mm, since the rounded 203 would give 2030. The viewport
    // height is negative because y grows upwards in these modes. MM_ISOTROPIC starts with the
    // extents of MM_LOMETRIC.
    const struct
    {
        int mode;
        CSize window;
        CSize viewport;
    } cases[] = {
        {MM_TEXT, {1, 1}, {1, 1}},
        {MM_LOMETRIC, {2032, 2794}, {4800, -6600}},
        {MM_HIMETRIC, {20320, 27940}, {4800, -6600}},
        {MM_LOENGLISH, {800, 1100}, {4800, -6600}},
        {MM_HIENGLISH, {8000, 11000}, {4800, -6600}},
        {MM_TWIPS, {11520, 15840}, {4800, -6600}},
        {MM_ISOTROPIC, {2032, 2794}, {4800, -6600}},
    };
    for (const auto& c : cases)
    {
        // A new canvas and context for each case, so that no extents carry over from the mode
        // before.
        CRecordingCanvas printer = Printer();
        CDC dc(&printer);
        dc.SetMapMode(c.mode);
        EXPECT_EQ(dc.GetWindowExt(), c.window) << c.mode;
        EXPECT_EQ(dc.GetViewportExt(), c.viewport) << c.mode;
    }
}

TEST(DeviceContextMapModes, AnisotropicKeepsTheExtentsItFinds)
{
    CRecordingCanvas printer = Printer();
    CDC dc(&printer);
    dc.SetMapMode(MM_HIENGLISH);
    // This mode sets no extents of its own, so the 8000 x 11000 of MM_HIENGLISH stay until MM_TEXT
    // puts back 1 x 1.
    dc.SetMapMode(MM_ANISOTROPIC);
    EXPECT_EQ(dc.GetWindowExt(), CSize(8000, 11000));
    dc.SetMapMode(MM_TEXT);
    EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));
}

TEST(DeviceContextMapModes, HimetricGoesThroughTheMetricExtentsInAFixedMode)
{
    // A screen whose millimetres are not whole: 1280 pixels at 96 dots per inch are
    // 33867 hundredths of a millimetre, so a fixed mode scales a little less than 96/2540.
    CRecordingCanvas screen;
    screen.deviceFacts = {.dpiX = 96, .dpiY = 96, .width = 1280, .height = 800};
    // By the resolution alone, 100000 * 96 / 2540 = 3779.53 rounds to 3780. Through the rounded
    // metric extents, 100000 * 1280 / 33867 = 3779.49 rounds to 3779. The length is chosen so
    // large because the two ways differ by less than a tenth of a pixel here. MM_ISOTROPIC and
    // MM_ANISOTROPIC go by the resolution, like MM_TEXT.
    const struct
    {
        int mode;
        CSize device;
    } cases[] = {
        {MM_TEXT, {3780, 3780}},      {MM_ISOTROPIC, {3780, 3780}}, {MM_ANISOTROPIC, {3780, 3780}},
        {MM_LOMETRIC, {3779, 3779}},  {MM_HIMETRIC, {3779, 3779}},  {MM_LOENGLISH, {3779, 3779}},
        {MM_HIENGLISH, {3779, 3779}}, {MM_TWIPS, {3779, 3779}},
    };
    for (const auto& c : cases)
    {
        CDC dc(&screen);
        dc.SetMapMode(c.mode);
        CSize size(100000, 100000);
        dc.HIMETRICtoDP(&size);
        EXPECT_EQ(size, c.device) << c.mode;
        // Whatever extents the conversion works with, the caller must find its own mode still set
        // afterwards.
        EXPECT_EQ(dc.GetMapMode(), c.mode) << "the mode stays";
    }
}

TEST(DeviceContextMapModes, ConversionKeepsTheSignAndAddsNoOrigin)
{
    CRecordingCanvas printer = Printer();
    CDC dc(&printer);
    dc.SetMapMode(MM_LOMETRIC);
    // -2540 is one inch to the left and gives -600. 1000 * 6600 / 27940 = 236.2 gives 236, which
    // stays positive although the viewport height of this mode is negative.
    CSize size(-2540, 1000);
    dc.HIMETRICtoDP(&size);
    EXPECT_EQ(size, CSize(-600, 236));
}

TEST(DeviceContextBitmaps, OnlyWindowsBitmapsLoad)
{
    CRecordingCanvas printer = Printer();
    // The flag decides whether the file loads. Both pictures carry the same extension and size,
    // and the one without the flag is refused below.
    printer.pictures[L"/blocks.bmp"] = {.width = 200, .height = 100, .windowsBitmap = true};
    printer.pictures[L"/photo.bmp"] = {.width = 200, .height = 100};
    CDC dc(&printer);
    const std::optional<CBitmapFile> bitmap = dc.LoadBitmapFile(L"/blocks.bmp");
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_EQ(bitmap->path, CString(L"/blocks.bmp"));
    EXPECT_EQ(bitmap->width, 200);
    EXPECT_EQ(bitmap->height, 100);
    EXPECT_FALSE(dc.LoadBitmapFile(L"/photo.bmp").has_value()) << "another format under the name";
    EXPECT_FALSE(dc.LoadBitmapFile(L"/missing.bmp").has_value());
}

TEST(DeviceContextBitmaps, TheWholeBitmapIsCopiedIntoTheRectangle)
{
    CRecordingCanvas output;
    // The bitmap is registered on the attribute canvas only, so loading has to ask that one, while
    // the drawing must arrive at the output.
    CRecordingCanvas attribute = Printer();
    attribute.pictures[L"/blocks.bmp"] = {.width = 200, .height = 100, .windowsBitmap = true};
    CDC dc(&output, &attribute);
    const CBitmapFile bitmap = *dc.LoadBitmapFile(L"/blocks.bmp");
    EXPECT_TRUE(dc.StretchBlt(10, 20, 944, 472, bitmap, 0, 0, 200, 100, SRCCOPY));
    // The source must cover the whole bitmap. 100 of its 200 columns are refused, and so is a
    // raster operation other than SRCCOPY.
    EXPECT_FALSE(dc.StretchBlt(10, 20, 944, 472, bitmap, 0, 0, 100, 100, SRCCOPY)) << "a part of it";
    EXPECT_FALSE(dc.StretchBlt(10, 20, 944, 472, bitmap, 0, 0, 200, 100, 0x00330008)) << "inverted";
    // An empty target rectangle counts as success but draws nothing, which is why a single call is
    // recorded below.
    EXPECT_TRUE(dc.StretchBlt(10, 20, 0, 472, bitmap, 0, 0, 200, 100, SRCCOPY)) << "no width";
    EXPECT_TRUE(dc.StretchBlt(10, 20, 944, 0, bitmap, 0, 0, 200, 100, SRCCOPY)) << "no height";
    const std::vector<CanvasCall> drawn = output.Of(CanvasCall::StretchPicture);
    ASSERT_EQ(drawn.size(), 1u);
    // The position and size become edges: 10 + 944 = 954 and 20 + 472 = 492.
    EXPECT_EQ(drawn[0].rect, (CanvasRect{10, 20, 954, 492}));
    EXPECT_EQ(drawn[0].text, CString(L"/blocks.bmp"));
}
} // namespace
