/*
 * Drives a real tab control inside a frame and checks what it paints, how it reacts to a click and
 * how it shortens captions. The fixture gives each test three items with none selected. Painting
 * tests draw the control into an off-screen bitmap with Render and compare single pixels, so the
 * sampled points depend on the sizes set in SetUp.
 */
#include "look/ui/SvgBitmaps.h"
#include "options/ui/VerticalIconTabCtrl.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <memory>

namespace
{
constexpr int ItemHeight = 38;

class VerticalIconTabCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, wxT("tabs"), wxDefaultPosition, wxSize(600, 420));
        m_pTabs = new CVerticalIconTabCtrl; // child of the frame
        ASSERT_TRUE(m_pTabs->Create(m_pFrame, 1000));
        m_pTabs->SetSize(0, 0, 500, 400);
        // Without a window the icons load at 96 DPI, so they stay 18 pixels on a screen of any
        // scale.
        int size = 18;
        LoadSvgBitmaps(m_pTabs->GetBitmaps(), size, 40200, 8, 18, nullptr);
        m_pTabs->SetIconSize(size);
        // The first number is the item's height down the strip, the second its width across.
        m_pTabs->SetItemSize(wxSize(ItemHeight, 204));
        for (int i = 0; i < 3; ++i)
            m_pTabs->InsertItem(i, CString(L"Seite"), i);
    }
    void TearDown() override { m_pFrame->Destroy(); }

    wxImage Render()
    {
        wxBitmap bitmap(500, 400, 24);
        wxMemoryDC dc(bitmap);
        m_pTabs->Draw(dc);
        // The bitmap must leave the DC before it is converted, as its pixels should not be read
        // while it is still selected.
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    static wxColour At(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    // A point on the accent bar of the item: the band starts 2 below the item's top.
    static int AccentY(int nItem) { return 2 + nItem * ItemHeight + 2 + 17; }

    wxFrame* m_pFrame = nullptr;
    CVerticalIconTabCtrl* m_pTabs = nullptr;
};

TEST_F(VerticalIconTabCtrlTest, WithoutSelectionNoItemIsHighlighted)
{
    const wxImage image = Render();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(At(image, 6, AccentY(i)), wxColour(243, 243, 243)) << i;
    EXPECT_EQ(At(image, 400, 200), *wxWHITE);
}

TEST_F(VerticalIconTabCtrlTest, SelectedItemGetsHighlightAndAccentBar)
{
    m_pTabs->SetCurSel(1);
    const wxImage image = Render();
    // Item 1 starts at 2 + 38 = 40 and its band at 42, so y = 59 is halfway down the bar, and x =
    // 6 is inside its width.
    EXPECT_EQ(At(image, 6, AccentY(1)), wxColour(0, 103, 192));
    // The same row far to the right, past the short caption, shows the plain highlight.
    EXPECT_EQ(At(image, 190, AccentY(1)), wxColour(230, 238, 248));
    EXPECT_EQ(At(image, 6, AccentY(0)), wxColour(243, 243, 243));
}

TEST_F(VerticalIconTabCtrlTest, ClickSelectsAndTellsTheOwner)
{
    int told = -1;
    m_pFrame->Bind(EVT_VERTICAL_TAB_SELCHANGE, [&told](wxCommandEvent& event) { told = event.GetInt(); });
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    // y = 88 falls in item 2, which covers 78 to 116.
    click.SetPosition(wxPoint(50, 2 + 2 * ItemHeight + 10));
    // ProcessEvent returns after the handlers have run, so the owner must be told during the
    // click: a queued event would leave told at -1.
    m_pTabs->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(m_pTabs->GetCurSel(), 2);
    EXPECT_EQ(told, 2);
    // Code that selects tells nobody.
    told = -1;
    m_pTabs->SetCurSel(0);
    EXPECT_EQ(told, -1);
}

TEST_F(VerticalIconTabCtrlTest, LongCaptionEndsWithAnEllipsis)
{
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    dc.SetFont(m_pTabs->GetFont());
    const wxString caption = wxT("Eine sehr lange Beschriftung, die nicht in den Reiter passt");
    // 192 is the text's right edge and 18 + 26 = 44 its left edge beside an 18 pixel icon, which
    // leaves 148 pixels.
    const wxString fitted = CVerticalIconTabCtrl::FitCaption(caption, dc, 192 - 18 - 26);
    EXPECT_TRUE(fitted.EndsWith(wxT("...")) || fitted.EndsWith(wxString(wxUniChar(0x2026)))) << fitted;
    EXPECT_LE(dc.GetTextExtent(fitted).x, 192 - 18 - 26);
    EXPECT_EQ(CVerticalIconTabCtrl::FitCaption(wxT("KI"), dc, 148), wxT("KI"));
}
} // namespace
