// The text element drawn by the stand-in's draw request on the recording canvas: the
// font it makes for screens and printers, its position, its alignment and what the
// context has back afterwards, also when the drawing fails.
#include "FormElementFixtures.h"

#include "forms/FormCoordinates.h"

namespace
{
CanvasDeviceFacts Screen()
{
    return {.dpiX = 96, .dpiY = 96, .width = 1280, .height = 800};
}

// The area is 8 by 11 inches, 4800 / 600 and 6600 / 600. The metric test below calculates with
// these extents, so other numbers here change its expected position.
CanvasDeviceFacts Printer()
{
    return {.dpiX = 600, .dpiY = 600, .width = 4800, .height = 6600, .printing = true};
}

class TextElementDrawing : public FormElementDrawingTest
{
protected:
    // Each test starts with the text "abcd" on a 96 dpi screen. A test for another device replaces
    // `m_Canvas.deviceFacts` before it makes its CDC.
    TextElementDrawing()
    {
        m_pText = m_pKopf->Add(new CFormular_Text);
        m_pText->SetText(L"abcd");
        m_Canvas.deviceFacts = Screen();
    }

    std::vector<CanvasCall> Draw(CDC& dc) { return DrawnBy(*m_pText, dc, CanvasCall::DeviceText); }

    CFormular_Text* m_pText = nullptr;
};
} // namespace

TEST_F(TextElementDrawing, TheFontHeightFollowsTheDevice)
{
    // A point is 1/72 inch, and a negative `lfHeight` asks for a character height rather than a
    // cell height. On the screen 11 points are 11 * 96 / 72 = 14.67 and round to 15. The printer
    // cases cut instead: 11 * 600 / 72 = 91.67 gives 91, and under MM_ANISOTROPIC the 96 dpi value
    // 14.67 gives 14.
    const struct
    {
        const char* device;
        CanvasDeviceFacts facts;
        int mapMode;
        int size;
        int height;
    } cases[] = {
        {"screen", Screen(), MM_TEXT, 10, -13},
        {"screen", Screen(), MM_TEXT, 11, -15},
        {"printer", Printer(), MM_TEXT, 10, -83},
        {"printer", Printer(), MM_TEXT, 11, -91},
        {"printer scaled freely", Printer(), MM_ANISOTROPIC, 10, -13},
        {"printer scaled freely", Printer(), MM_ANISOTROPIC, 11, -14},
        {"printer in a metric mode", Printer(), MM_LOMETRIC, 11, -91},
        {"no size", Screen(), MM_TEXT, 0, 0},
    };
    for (const auto& c : cases)
    {
        m_Canvas.deviceFacts = c.facts;
        // A new context for each case keeps the map mode of one case out of the next.
        CDC dc(&m_Canvas);
        dc.SetMapMode(c.mapMode);
        m_pText->SetSchriftgroesse(c.size);
        EXPECT_EQ(m_pText->MakeLogFont(dc).lfHeight, c.height) << c.device << " " << c.size;
        // The height is checked a second time on the font the canvas received, so a correct
        // description that the drawing did not select would still fail.
        const std::vector<CanvasCall> texts = Draw(dc);
        ASSERT_EQ(texts.size(), 1u) << c.device;
        EXPECT_EQ(texts[0].deviceFont.height, c.height) << c.device << " " << c.size;
    }
}

TEST_F(TextElementDrawing, TheFontDescriptionHoldsWeightItalicAndFaceAndNothingElse)
{
    CDC dc(&m_Canvas);
    m_pText->SetSchriftname(L"DejaVu Serif");
    LOGFONTW plain = m_pText->MakeLogFont(dc);
    EXPECT_EQ(plain.lfWeight, FW_NORMAL);
    EXPECT_EQ(plain.lfItalic, 0);
    EXPECT_EQ(CString(plain.lfFaceName), CString(L"DejaVu Serif"));

    m_pText->SetFett(1);
    m_pText->SetKursiv(1);
    // `lfFaceName` has room for 32 characters including the terminating zero, so 31 of the 40
    // remain.
    m_pText->SetSchriftname(CString(L'f', 40));
    const LOGFONTW styled = m_pText->MakeLogFont(dc);
    EXPECT_EQ(styled.lfWeight, FW_BOLD);
    EXPECT_EQ(styled.lfItalic, 1);
    EXPECT_EQ(CString(styled.lfFaceName), CString(L'f', 31)) << "a long face is cut to the field";
    for (const BYTE member : {styled.lfUnderline, styled.lfStrikeOut, styled.lfCharSet, styled.lfOutPrecision,
                              styled.lfClipPrecision, styled.lfQuality, styled.lfPitchAndFamily})
        EXPECT_EQ(member, 0);
    for (const LONG member : {styled.lfWidth, styled.lfEscapement, styled.lfOrientation})
        EXPECT_EQ(member, 0);

    const std::vector<CanvasCall> texts = Draw(dc);
    ASSERT_EQ(texts.size(), 1u);
    // No size is set in this test, hence the height 0 next to the bold and italic values.
    EXPECT_EQ(texts[0].deviceFont, (CanvasDeviceFont{CString(L'f', 31), 0, FW_BOLD, true}));
}

TEST_F(TextElementDrawing, WithoutAnAttributeDeviceNoFontIsMade)
{
    CDC dc(&m_Canvas, nullptr);
    // Size and weight are set so that a font made by mistake would differ from the default
    // `CanvasDeviceFont{}`.
    m_pText->SetSchriftgroesse(10);
    m_pText->SetFett(1);
    const std::vector<CanvasCall> texts = Draw(dc);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].deviceFont, CanvasDeviceFont{}) << "the context's own font";
}

TEST_F(TextElementDrawing, ThePositionIsCutToHundredthsOfAMillimetreAndScaled)
{
    CDC dc(&m_Canvas);
    // 2.5 cm are 2500 hundredths of a millimetre, and 2500 * 96 / 2540 = 94.49 gives 94. 1 cm
    // gives 37.8 and so 38: the scaling to device units rounds, while the step to hundredths cuts.
    m_pText->SetX(2.5);
    m_pText->SetY(1.0);
    std::vector<CanvasCall> texts = Draw(dc);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].points[0], (CanvasPoint{94, 38}));
    EXPECT_EQ(texts[0].text, CString(L"abcd"));

    m_pText->SetX(0.0004);
    texts = Draw(dc);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].points[0].x, 0);
}

TEST_F(TextElementDrawing, CentimetresBecomeWholeHundredthsOfAMillimetreTowardZero)
{
    // At 2540 dots per inch a device unit is a hundredth of a millimetre.
    m_Canvas.deviceFacts = {.dpiX = 2540, .dpiY = 2540, .width = 20000, .height = 20000};
    CDC dc(&m_Canvas);
    // 1.23456 cm are 1234.56 hundredths and become 1234. The negative value becomes -1234, not
    // -1235, so the cut goes toward zero and is no floor.
    EXPECT_EQ(FormToDevice(dc, 1.23456, -0.000001), CSize(1234, 0));
    EXPECT_EQ(FormToDevice(dc, -1.23456, 0.0019), CSize(-1234, 1));
}

TEST_F(TextElementDrawing, AMetricContextConvertsThroughItsExtentsAndKeepsItsMode)
{
    m_Canvas.deviceFacts = Printer();
    CDC dc(&m_Canvas);
    dc.SetMapMode(MM_LOMETRIC);
    // 10 cm are 10000 hundredths: 10000 * 4800 / 20320 = 2362.2. For y, 2000 * 6600 / 27940 =
    // 472.4.
    m_pText->SetX(10.0);
    m_pText->SetY(2.0);
    const std::vector<CanvasCall> texts = Draw(dc);
    ASSERT_EQ(texts.size(), 1u);
    // 4800 device units span 20320 hundredths of a millimetre, 6600 span 27940.
    EXPECT_EQ(texts[0].points[0], (CanvasPoint{2362, 472}));
    EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);
}

TEST_F(TextElementDrawing, TheAlignmentIsSetForTheTextAndRestoredAfterwards)
{
    m_pText->SetX(2.54);
    m_pText->SetSchriftgroesse(10);
    // At 96 dpi the position is x 96; "abcd" in height 13 is 24 wide on the canvas.
    const struct
    {
        int ausrichtung;
        UINT before;
        int drawnX;
        UINT after;
    } cases[] = {
        {0, TA_CENTER, 96, TA_CENTER}, {1, TA_LEFT, 72, TA_LEFT},    {2, TA_RIGHT, 84, TA_RIGHT},
        {5, TA_RIGHT, 72, TA_LEFT},    {-1, TA_CENTER, 84, TA_LEFT},
    };
    // `drawnX` is the left edge of the drawn text: 96 for left, 96 - 24 = 72 for right and 96 - 12
    // = 84 for centred. The values 5 and -1 name no alignment, so the text is drawn with the one
    // the context had, and the context is expected to end with TA_LEFT.
    for (const auto& c : cases)
    {
        CDC dc(&m_Canvas);
        dc.SetTextAlign(c.before);
        m_pText->SetAusrichtung(c.ausrichtung);
        const std::vector<CanvasCall> texts = Draw(dc);
        ASSERT_EQ(texts.size(), 1u) << c.ausrichtung;
        EXPECT_EQ(texts[0].points[0].x, c.drawnX) << c.ausrichtung;
        EXPECT_EQ(dc.GetTextAlign(), c.after) << c.ausrichtung;
    }
}

TEST_F(TextElementDrawing, TheDrawnTextIsExpanded)
{
    CDC dc(&m_Canvas);
    m_pText->SetText(L"[Bezeichnung]: [EUR]");
    const std::vector<CanvasCall> texts = Draw(dc);
    ASSERT_EQ(texts.size(), 1u);
    // `[Bezeichnung]` becomes "Kopf" and `[EUR]` an empty text; the characters between them stay.
    EXPECT_EQ(texts[0].text, CString(L"Kopf: "));
}

TEST_F(TextElementDrawing, AFailureWhileExpandingDrawsNothingAndRestoresFontAndAlignment)
{
    CDC dc(&m_Canvas);
    dc.SetTextAlign(TA_CENTER);
    // The extent is measured before drawing as the reference. Size 30 and alignment 1 differ from
    // what the context holds, so a font or alignment left selected after the failure would show in
    // the last two checks.
    const CSize defaultExtent = dc.GetTextExtent(L"abc");
    m_pText->SetText(L"x [Fehler]");
    m_pText->SetSchriftgroesse(30);
    m_pText->SetAusrichtung(1);
    EXPECT_TRUE(Draw(dc).empty());
    EXPECT_EQ(dc.GetTextAlign(), TA_CENTER);
    EXPECT_EQ(dc.GetTextExtent(L"abc"), defaultExtent) << "the context's font again";
}

TEST_F(TextElementDrawing, ARequestThatIsNotEnabledDrawsNothing)
{
    CDC dc(&m_Canvas);
    // The element still has its text "abcd"; the cleared flag is what differs from the drawing
    // tests above.
    m_StandIn.enabled = 0;
    EXPECT_TRUE(Draw(dc).empty());
}
