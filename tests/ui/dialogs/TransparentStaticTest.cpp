// The label that paints its own background: where its text goes and that nothing of
// an earlier, longer text remains.
#include "ui/dialogs/TransparentStatic.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

// Checks a label that fills its own background, first by arithmetic and then by looking at pixels.
// The first test feeds sizes to a static function, so it needs no window: right alignment gives
// 100 - 40 = 60, and a text too wide gives 50 - 80 = -30. The second paints a long and then a
// short text into the same bitmap and searches it for remains.
TEST(TransparentStaticTest, TextStartsLeftOrRightAlignedAndCentredByIntegerHalves)
{
    struct Case
    {
        wxSize client;
        wxSize text;
        bool right;
        wxPoint expected;
    };
    // Height 21 with text height 14 expects 2, not the 3 that (21 - 14) / 2 gives, so plain
    // halving of the difference does not pass this table.
    const Case cases[] = {
        {{100, 20}, {40, 13}, false, {0, 3}},
        {{100, 20}, {40, 13}, true, {60, 3}},
        {{100, 21}, {40, 14}, false, {0, 2}},
        {{50, 20}, {80, 13}, true, {-30, 3}}, // wider than the control: cut at the left
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "client " << c.client.x << " x " << c.client.y);
        EXPECT_EQ(CTransparentStatic::GetTextOrigin(c.client, c.text, c.right), c.expected);
    }
}

TEST(TransparentStaticTest, PaintingFillsTheWholeAreaSoNoOldTextRemains)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Seite"));
    auto* pLabel = new CTransparentStatic(pFrame, 1001, wxT("Eine recht lange Beschreibung"));
    new CTransparentStatic(pFrame, 1003, wxT("Zweites Feld")); // a frame stretches an only child
    pLabel->SetSize(200, 20);
    pLabel->m_crBackground = RGB(255, 255, 255);
    pFrame->Show();

    // Both paintings go into this one bitmap, so whatever the second does not cover stays visible
    // to the checks.
    wxBitmap bitmap(200, 20);
    wxMemoryDC dc(bitmap);
    pLabel->DrawItem(dc);
    pLabel->SetLabel(wxT("Zeit"));
    EXPECT_EQ(pLabel->GetLabel(), wxT("Zeit"));
    pLabel->DrawItem(dc);
    dc.SetFont(pLabel->GetFont());
    const int textWidth = dc.GetTextExtent(wxT("Zeit")).x;
    // A bitmap should be released from its DC before it is converted.
    dc.SelectObject(wxNullBitmap);

    const wxImage image = bitmap.ConvertToImage();
    int leftOver = 0;
    // Starts one column past the measured width, which leaves room for a soft glyph edge.
    for (int x = textWidth + 1; x < 200; ++x)
        for (int y = 0; y < 20; ++y)
            leftOver +=
                image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 || image.GetBlue(x, y) != 255;
    EXPECT_EQ(leftOver, 0);
    // Without dark pixels in the text area, a label that only filled its background would pass as
    // well.
    int inked = 0;
    for (int x = 0; x < textWidth; ++x)
        for (int y = 0; y < 20; ++y)
            inked += image.GetRed(x, y) < 128;
    EXPECT_GT(inked, 0);
    delete pFrame;
}
