// Text, line, rectangle and bitmap elements drawn by the stand-in's draw request through
// the device context on the wx canvas over a white bitmap of 1280 x 800 at 96 dots per
// inch, as a form is drawn on screen. Two bitmap elements that cannot draw, a missing
// file and a PNG under a ".bmp" name, stand first and the walk goes on behind them. The
// picture is written to forms_elements.png in the build folder for a reviewer.
#include "support/ImagePixels.h"
#include "support/record_processing/RecordProcessingStandIn.h"

#include "forms/FormLayoutClassRegistration.h"
#include "forms/Formular_Bitmap.h"
#include "forms/Formular_Linie.h"
#include "forms/Formular_Text.h"
#include "platform/DC.h"
#include "platform/wx/WxDrawingCanvas.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdlib>
#include <string>

namespace
{
constexpr int pictureWidth = 1280;
constexpr int pictureHeight = 800;

CString FixturePath(const char* name)
{
    return CString((std::string(ORVA_TEST_DATA) + "/forms/" + name).c_str());
}

bool IsNear(const wxImage& image, int x, int y, unsigned char red, unsigned char green, unsigned char blue)
{
    return std::abs(image.GetRed(x, y) - red) < 40 && std::abs(image.GetGreen(x, y) - green) < 40 &&
           std::abs(image.GetBlue(x, y) - blue) < 40;
}

CFormular_Text* AddText(CRecordProcessingRoot& root, const wchar_t* text, double x, double y, int ausrichtung)
{
    auto* pText = root.Add(new CFormular_Text);
    pText->SetText(text);
    pText->SetX(x);
    pText->SetY(y);
    pText->SetSchriftname(L"DejaVu Sans");
    pText->SetSchriftgroesse(20);
    pText->SetAusrichtung(ausrichtung);
    return pText;
}

CFormular_Linie* AddLine(CRecordProcessingRoot& root, double x, double y, double x2, double y2, int width,
                         int rechteck)
{
    auto* pLine = root.Add(new CFormular_Linie);
    pLine->SetX(x);
    pLine->SetY(y);
    pLine->SetX2(x2);
    pLine->SetY2(y2);
    pLine->SetStrichstaerke(width);
    pLine->SetRechteck(rechteck);
    return pLine;
}

CFormular_Bitmap* AddBitmap(CRecordProcessingRoot& root, const CString& file, double x, double y,
                            double hoehe)
{
    auto* pBitmap = root.Add(new CFormular_Bitmap);
    pBitmap->SetDateiname(file);
    pBitmap->SetX(x);
    pBitmap->SetY(y);
    pBitmap->SetHoehe(hoehe);
    return pBitmap;
}

TEST(FormElementsPicture, TheElementsAreDrawnOnTheWxCanvas)
{
    EnsureFormLayoutClassesRegistered();
    CRecordProcessingProject project;
    CRecordProcessingRoot& root = project.Root();
    AddBitmap(root, FixturePath("fehlt.bmp"), 1.0, 1.0, 3.0);
    AddBitmap(root, FixturePath("png_named_bmp.bmp"), 1.0, 1.0, 3.0);
    AddText(root, L"Linksbündig", 16.0, 1.0, CFormular_Text::Linksbuendig)->SetFett(1);
    AddText(root, L"Rechtsbündig", 16.0, 2.5, CFormular_Text::Rechtsbuendig)->SetKursiv(1);
    AddText(root, L"Zentriert", 16.0, 4.0, CFormular_Text::Zentriert);
    AddLine(root, 2.0, 8.0, 18.0, 8.0, 3, 0);
    AddLine(root, 2.0, 9.0, 10.0, 14.0, 2, 1);
    AddBitmap(root, FixturePath("blocks_200x100.bmp"), 12.0, 9.0, 4.0);

    wxBitmap bitmap(pictureWidth, pictureHeight, 24);
    {
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        CWxDrawingCanvas canvas(
            memory,
            CanvasDeviceFacts{.dpiX = 96, .dpiY = 96, .width = pictureWidth, .height = pictureHeight});
        CDC dc(&canvas);
        CRecordProcessingStandIn standIn;
        EXPECT_EQ(standIn.SendDraw(root, dc), 1);
        memory.SelectObject(wxNullBitmap);
    }
    const wxImage image = bitmap.ConvertToImage();
    ASSERT_TRUE(image.SaveFile(wxT("forms_elements.png"), wxBITMAP_TYPE_PNG));

    // 16 cm at 96 dpi is x 605; the texts' tops are y 38, 94 and 151, about 25 high.
    const int textX = 605;
    EXPECT_GT(DarkPixels(image, wxRect(textX, 38, 400, 30)), 100) << "left-aligned text right of its x";
    EXPECT_EQ(DarkPixels(image, wxRect(textX - 300, 38, 298, 30)), 0);
    EXPECT_GT(DarkPixels(image, wxRect(textX - 400, 94, 398, 30)), 100) << "right-aligned text left of its x";
    EXPECT_EQ(DarkPixels(image, wxRect(textX + 2, 94, 300, 30)), 0);
    EXPECT_GT(DarkPixels(image, wxRect(textX - 200, 151, 198, 30)), 50) << "centred text on both sides";
    EXPECT_GT(DarkPixels(image, wxRect(textX + 2, 151, 198, 30)), 50);

    // The line runs from (76, 302) to (680, 302), three pixels wide.
    for (const int x : {80, 300, 676})
        EXPECT_TRUE(IsNear(image, x, 302, 0, 0, 0)) << "line at x " << x;
    EXPECT_TRUE(IsNear(image, 300, 297, 255, 255, 255)) << "above the line";
    // The rectangle's corners are (76, 340) and (378, 529).
    for (const wxPoint& side : {wxPoint(200, 340), wxPoint(378, 430), wxPoint(200, 529), wxPoint(76, 430)})
        EXPECT_TRUE(IsNear(image, side.x, side.y, 0, 0, 0)) << "rectangle at " << side.x << ", " << side.y;
    EXPECT_TRUE(IsNear(image, 200, 430, 255, 255, 255)) << "inside the outline";

    // The bitmap at (454, 340), 151 high and so 302 wide: blocks of about 75 pixels.
    const struct
    {
        int column;
        int row;
        unsigned char red, green, blue;
    } blocks[] = {
        {0, 0, 255, 0, 0},   {1, 0, 0, 255, 0},   {2, 0, 0, 0, 255},   {3, 0, 255, 255, 0},
        {0, 1, 0, 255, 255}, {1, 1, 255, 0, 255}, {2, 1, 255, 128, 0}, {3, 1, 128, 128, 128},
    };
    for (const auto& block : blocks)
    {
        const int x = 454 + 75 * block.column + 37;
        const int y = 340 + 75 * block.row + 37;
        EXPECT_TRUE(IsNear(image, x, y, block.red, block.green, block.blue))
            << "block " << block.column << ", " << block.row;
    }
    EXPECT_TRUE(IsNear(image, 454 + 306, 400, 255, 255, 255)) << "right of the bitmap";
    EXPECT_TRUE(IsNear(image, 40, 40, 255, 255, 255)) << "the two bitmaps that cannot be drawn left nothing";
}
} // namespace
