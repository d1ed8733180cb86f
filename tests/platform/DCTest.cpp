// The device context on the recording canvas: device facts, font selection, text
// alignment, lines, pictures, the conversion from hundredths of a millimetre, and the
// split between the output and the attribute context.
#include "platform/DC.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace
{
// The two resolutions differ, so a value computed with the wrong axis shows up in the results.
CRecordingCanvas Printer()
{
    CRecordingCanvas canvas;
    canvas.deviceFacts = {.dpiX = 600, .dpiY = 300, .width = 4800, .height = 6600, .printing = true};
    return canvas;
}

// Fills the caller's font and returns its address, so that creating and selecting fit in one
// expression. The caller keeps ownership, and the font has to live as long as it is selected. Bold
// and italic are set on each font so that a test can see them arrive at the canvas.
CFont* MakeFont(CFont& font, LONG height, const CString& face)
{
    LOGFONTW logFont;
    logFont.lfHeight = height;
    logFont.lfWeight = FW_BOLD;
    logFont.lfItalic = 1;
    SetLogFontFace(logFont, face);
    EXPECT_TRUE(font.CreateFontIndirect(&logFont));
    return &font;
}

TEST(DeviceContext, AnswersTheFactsOfItsAttributeDevice)
{
    CRecordingCanvas canvas = Printer();
    CDC dc(&canvas);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 4800);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 6600);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 300);
    EXPECT_EQ(dc.GetDeviceCaps(12), 0);
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    // Setting a mode answers the one before it, which is MM_TEXT on a new context.
    EXPECT_EQ(dc.SetMapMode(MM_LOMETRIC), MM_TEXT);
    EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);

    // A canvas with its default facts is not a printer, so the context's answer depends on the
    // device.
    CRecordingCanvas screen;
    EXPECT_FALSE(CDC(&screen).IsPrinting());
}

TEST(DeviceContext, SelectingAFontAnswersTheOneSelectedBefore)
{
    CRecordingCanvas canvas = Printer();
    CDC dc(&canvas);
    CFont big;
    CFont small;
    CFont* pDefault = dc.SelectObject(MakeFont(big, -80, L"Helvetica"));
    ASSERT_NE(pDefault, nullptr) << "the device's own font comes first";
    // The recording canvas counts half the font height for each character: three characters at
    // height 80 are 3 * 40 = 120 wide. At height 20 they are 30 wide.
    EXPECT_EQ(dc.GetTextExtent(L"abc"), CSize(120, 80));
    EXPECT_EQ(dc.SelectObject(MakeFont(small, -20, L"Courier")), &big);
    EXPECT_EQ(dc.GetTextExtent(L"abc"), CSize(30, 20));
    dc.TextOut(5, 6, L"x");
    const CanvasCall text = canvas.Of(CanvasCall::DeviceText).back();
    EXPECT_EQ(text.deviceFont, (CanvasDeviceFont{L"Courier", -20, FW_BOLD, true}));
    EXPECT_EQ(dc.SelectObject(&big), &small);
    EXPECT_EQ(dc.SelectObject(pDefault), &big);
    // The device's own font measures 7 for each character and 16 in height, which tells it apart
    // from both fonts made here.
    EXPECT_EQ(dc.GetTextExtent(L"abc"), CSize(21, 16)) << "the default font again";

    // A font that was never created and a null pointer are both refused with a null answer. The
    // selection stays, as the unchanged extent shows.
    CFont notCreated;
    EXPECT_EQ(dc.SelectObject(&notCreated), nullptr);
    EXPECT_EQ(dc.SelectObject(nullptr), nullptr);
    EXPECT_EQ(dc.GetTextExtent(L"abc"), CSize(21, 16)) << "nothing changed";
}

TEST(DeviceContext, AFaceLongerThanTheFieldIsCut)
{
    LOGFONTW logFont;
    // The last place of the field belongs to the terminating zero, so LF_FACESIZE - 1 of the 40
    // characters remain. Without that zero, reading the field back would run past its end.
    SetLogFontFace(logFont, CString(L'f', 40));
    EXPECT_EQ(CString(logFont.lfFaceName), CString(L'f', LF_FACESIZE - 1));
}

TEST(DeviceContext, RightAlignedTextEndsAtItsPoint)
{
    CRecordingCanvas canvas = Printer();
    CDC dc(&canvas);
    CFont font;
    // At height 10 a character is 5 wide, so the four of them take 20. Right alignment starts the
    // text at 100 - 20 = 80 and centring at 100 - 10 = 90. The canvas gets the shifted left edge,
    // and y stays as given.
    dc.SelectObject(MakeFont(font, -10, L"Helvetica"));
    EXPECT_EQ(dc.SetTextAlign(TA_RIGHT), TA_LEFT);
    dc.TextOut(100, 7, L"abcd");
    dc.SetTextAlign(TA_CENTER);
    dc.TextOut(100, 7, L"abcd");
    dc.SetTextAlign(TA_LEFT);
    dc.TextOut(100, 7, L"abcd");
    const std::vector<CanvasCall> texts = canvas.Of(CanvasCall::DeviceText);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].points[0], (CanvasPoint{80, 7}));
    EXPECT_EQ(texts[1].points[0], (CanvasPoint{90, 7}));
    EXPECT_EQ(texts[2].points[0], (CanvasPoint{100, 7}));
}

TEST(DeviceContext, LinesRunFromTheCurrentPosition)
{
    CRecordingCanvas canvas = Printer();
    CDC dc(&canvas);
    dc.MoveTo(1, 2);
    dc.LineTo(30, 2);
    // LineTo moves the current position to its end, so this line starts at (30, 2) without another
    // MoveTo.
    dc.LineTo(30, 40);
    const std::vector<CanvasCall> lines = canvas.Of(CanvasCall::DeviceLine);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<CanvasPoint>{{1, 2}, {30, 2}}));
    EXPECT_EQ(lines[1].points, (std::vector<CanvasPoint>{{30, 2}, {30, 40}}));
}

TEST(DeviceContext, HimetricBecomesDeviceUnitsRoundedAsMulDiv)
{
    CRecordingCanvas canvas = Printer();
    CDC dc(&canvas);
    // The result is rounded to the nearest unit, and each axis uses its own resolution. 2500 * 600
    // / 2540 = 590.55 gives 591, where cutting off would give 590, and 4000 * 300 / 2540 = 472.4
    // gives 472. Negative values round alike, so -2500 gives -591. Close to zero, 4 * 300 / 2540 =
    // 0.47 gives 0 and 5 * 300 / 2540 = 0.59 gives 1.
    const struct
    {
        CSize himetric;
        CSize device;
    } cases[] = {
        {{2540, 2540}, {600, 300}}, {{2500, 4000}, {591, 472}}, {{-2500, 0}, {-591, 0}},
        {{1, 4}, {0, 0}},           {{3, 5}, {1, 1}},
    };
    for (const auto& c : cases)
    {
        // The conversion overwrites the size it is given, so it works on a copy and the table row
        // stays readable for the failure text.
        CSize size = c.himetric;
        dc.HIMETRICtoDP(&size);
        EXPECT_EQ(size, c.device) << c.himetric.cx << " " << c.himetric.cy;
    }
}

TEST(DeviceContext, PicturesAreReadOnTheAttributeDeviceAndDrawnOnTheOutput)
{
    CRecordingCanvas output;
    CRecordingCanvas attribute = Printer();
    // Only the attribute canvas knows this picture. Its facts could not be found if the context
    // asked the output.
    attribute.pictures[L"/logo.png"] = {.width = 20, .height = 10, .dpiX = 72, .dpiY = 72};
    CDC dc(&output, &attribute);
    CanvasPicture picture;
    EXPECT_TRUE(dc.GetPictureFacts(L"/logo.png", picture));
    EXPECT_EQ(picture, (CanvasPicture{20, 10, 72, 72}));
    EXPECT_FALSE(dc.GetPictureFacts(L"/other.png", picture));
    // This overload takes a position and a size, while the canvas records edges: 5 + 200 = 205 and
    // 6 + 100 = 106.
    dc.StretchBlt(5, 6, 200, 100, L"/logo.png");
    ASSERT_EQ(output.Of(CanvasCall::StretchPicture).size(), 1u);
    EXPECT_EQ(output.Of(CanvasCall::StretchPicture)[0].rect, (CanvasRect{5, 6, 205, 106}));
    EXPECT_TRUE(attribute.calls.empty());
}

TEST(DeviceContext, WithoutOutputItMeasuresAndDrawsNothing)
{
    CRecordingCanvas attribute = Printer();
    CDC dc(nullptr, &attribute);
    CFont font;
    dc.SelectObject(MakeFont(font, -40, L"Helvetica"));
    // Measuring needs only the attribute device: two characters at height 40 are 2 * 20 = 40 wide.
    EXPECT_EQ(dc.GetTextExtent(L"ab"), CSize(40, 40));
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_TRUE(dc.TextOut(1, 1, L"ab"));
    dc.MoveTo(0, 0);
    EXPECT_TRUE(dc.LineTo(5, 5));
    // This succeeds although no picture is registered under the path, because there is no output
    // to draw it on.
    EXPECT_TRUE(dc.StretchBlt(0, 0, 5, 5, L"/logo.png"));
    EXPECT_TRUE(attribute.calls.empty());
}
} // namespace
