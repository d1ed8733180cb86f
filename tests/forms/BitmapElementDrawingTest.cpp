// The bitmap element drawn by the stand-in's draw request on the recording canvas, which
// knows a 200 x 100 Windows bitmap and a picture of another format under a ".bmp" name.
#include "FormElementFixtures.h"

namespace
{
// Draws a bitmap element on a recording canvas and checks the target rectangle and file name of
// the recorded call, or that there is none. The constructor registers the pictures and sets up an
// element that can be drawn; each test then changes only what its cases need and calls Draw.
class BitmapElementDrawing : public FormElementDrawingTest
{
protected:
    BitmapElementDrawing()
    {
        // At 600 dpi a length in cm becomes cm / 2.54 * 600 pixels, which the expected numbers
        // below rest on.
        m_Canvas.deviceFacts = {.dpiX = 600, .dpiY = 600, .width = 4800, .height = 6600, .printing = true};
        m_Canvas.pictures[L"/bilder/blocks.bmp"] = {.width = 200, .height = 100, .windowsBitmap = true};
        // Without windowsBitmap this entry stands for a file whose name ends in .bmp but whose
        // content is another format.
        m_Canvas.pictures[L"/bilder/photo.bmp"] = {.width = 200, .height = 100};
        m_Canvas.pictures[L"/bilder/leer.bmp"] = {.width = 200, .height = 0, .windowsBitmap = true};
        m_pBitmap = m_pKopf->Add(new CFormular_Bitmap);
        m_pBitmap->SetDateiname(L"/bilder/blocks.bmp");
        m_pBitmap->SetX(1.0);
        m_pBitmap->SetY(0.5);
        m_pBitmap->SetHoehe(2.0);
    }

    std::vector<CanvasCall> Draw()
    {
        CDC dc(&m_Canvas);
        return DrawnBy(*m_pBitmap, dc, CanvasCall::StretchPicture);
    }

    CFormular_Bitmap* m_pBitmap = nullptr;
};
} // namespace

TEST_F(BitmapElementDrawing, TheWidthFollowsTheProportionsOrIsTheElementsOwn)
{
    const struct
    {
        const char* what;
        int nichtIsometrisch;
        double breite;
        int width;
    } cases[] = {
        {"proportional", 0, 0.0, 944},
        {"proportional, width not used", 0, 3.0, 944},
        {"own width", 1, 3.0, 709},
    };
    for (const auto& c : cases)
    {
        m_pBitmap->SetNichtIsometrisch(c.nichtIsometrisch);
        m_pBitmap->SetBreite(c.breite);
        const std::vector<CanvasCall> drawn = Draw();
        ASSERT_EQ(drawn.size(), 1u) << c.what;
        // (1 cm, 0.5 cm) at 600 dpi is (236, 118); the height 2 cm is 472.
        EXPECT_EQ(drawn[0].rect, (CanvasRect{236, 118, 236 + c.width, 118 + 472})) << c.what;
        EXPECT_EQ(drawn[0].text, CString(L"/bilder/blocks.bmp")) << c.what;
    }
}

TEST_F(BitmapElementDrawing, NothingIsDrawnWithoutWidthOrHeightOrPicture)
{
    const struct
    {
        const char* what;
        const wchar_t* file;
        double hoehe;
        int nichtIsometrisch;
    } cases[] = {
        {"a new element's height", L"/bilder/blocks.bmp", 0.0, 0},
        {"its own width 0", L"/bilder/blocks.bmp", 2.0, 1},
        {"a missing file", L"/bilder/fehlt.bmp", 2.0, 0},
        {"another format under a bitmap's name", L"/bilder/photo.bmp", 2.0, 0},
        {"a bitmap without pixel rows", L"/bilder/leer.bmp", 2.0, 0},
    };
    for (const auto& c : cases)
    {
        m_pBitmap->SetDateiname(c.file);
        m_pBitmap->SetHoehe(c.hoehe);
        m_pBitmap->SetNichtIsometrisch(c.nichtIsometrisch);
        // A width of 0 matters only in the row with nichtIsometrisch 1; the others take their
        // width from the picture's proportions.
        m_pBitmap->SetBreite(0.0);
        EXPECT_TRUE(Draw().empty()) << c.what;
    }
}

TEST_F(BitmapElementDrawing, TheFileNameIsUsedAsStored)
{
    // A file the canvas does not know draws nothing, so the one recorded call shows that the
    // lookup used the name with its brackets unchanged.
    m_Canvas.pictures[L"/bilder/[x].bmp"] = {.width = 20, .height = 10, .windowsBitmap = true};
    m_pBitmap->SetDateiname(L"/bilder/[x].bmp");
    const std::vector<CanvasCall> drawn = Draw();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, CString(L"/bilder/[x].bmp"));
}
