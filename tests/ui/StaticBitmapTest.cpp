#include "ui/image/StaticBitmap.h"
#include "ImageTestSupport.h"
#include "platform/Resources.h"
#include "support/ToolkitWaits.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include <fstream>
#include <iterator>

// These tests show real windows and read back what their paints drew, so they need a
// display: each runs on a virtual display of its own. The pixels are read from the paint
// itself rather than from the screen.

namespace
{
constexpr int kWideImageId = 77;
const wxColour kGround(0, 255, 0);
const wxColour kPicture(0x10, 0x40, 0xc0); // the colour of wide_400x100.png

class StaticBitmapWindow : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "orva_ui_tests";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        s_started = wxEntryStart(argc, argv);
    }
    static void TearDownTestSuite()
    {
        if (s_started)
            wxEntryCleanup();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_started) << "the window tests need a display";
        // wide_400x100.png: made by tests/data/image/make_fixtures.sh, 400 x 100 of #1040c0.
        std::ifstream file(ImageFixture("wide_400x100.png"), std::ios::binary);
        m_png.assign(std::istreambuf_iterator<char>(file), {});
        ASSERT_FALSE(m_png.empty());
        m_module.Add(L"PNG", kWideImageId, m_png);
        SetCurrentResourceModule(&m_module);

        m_frame = new wxFrame(nullptr, wxID_ANY, "CStaticBitmap", wxPoint(0, 0), wxSize(320, 200));
        // A frame stretches a sole child over its client area, so the control sits on a panel.
        auto* panel = new wxPanel(m_frame);
        panel->SetBackgroundColour(kGround);
        m_control = new CStaticBitmap(panel, wxID_ANY, wxPoint(0, 0), wxSize(200, 120));
        // The callback runs after the picture is drawn, so it reads what the paint drew.
        m_control->SetDrawCallback(
            [this](wxDC& dc, const wxRect& rect)
            {
                ++m_paints;
                m_lastRect = rect;
                wxBitmap shot(rect.width, rect.height, 24);
                wxMemoryDC memory(shot);
                memory.Blit(0, 0, rect.width, rect.height, &dc, rect.x, rect.y);
                memory.SelectObject(wxNullBitmap);
                m_shown = shot.ConvertToImage();
            });
        m_frame->Show();
        WaitForPaint();
    }

    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        if (wxTheApp)
            wxTheApp->Yield(true);
        SetCurrentResourceModule(nullptr);
    }

    void WaitForPaint()
    {
        const int before = m_paints;
        ASSERT_TRUE(PumpUntil([&] { return m_paints > before; })) << "the control was not painted";
    }

    void Repaint()
    {
        m_control->Refresh();
        WaitForPaint();
    }

    // The control's pixels as its last paint left them.
    const wxImage& Shown() const { return m_shown; }

    // How many pixels of the rows [top, bottom) are not of the colour; -1 without a picture.
    static int Differing(const wxImage& shown, int top, int bottom, const wxColour& colour)
    {
        if (!shown.IsOk())
            return -1;
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < shown.GetWidth(); ++x)
                if (shown.GetRed(x, y) != colour.Red() || shown.GetGreen(x, y) != colour.Green() ||
                    shown.GetBlue(x, y) != colour.Blue())
                    ++count;
        return count;
    }

    static inline bool s_started = false;
    std::vector<BYTE> m_png;
    ResourceModule m_module;
    wxFrame* m_frame = nullptr;
    CStaticBitmap* m_control = nullptr;
    int m_paints = 0;
    wxRect m_lastRect;
    wxImage m_shown;
};
} // namespace

TEST_F(StaticBitmapWindow, AWideImageFillsTheWidthWithItsProportionsKept)
{
    m_control->SetImageId(kWideImageId);
    Repaint();
    const wxImage shown = Shown();
    ASSERT_EQ(shown.GetWidth(), 200);
    ASSERT_EQ(shown.GetHeight(), 120);
    // 400 x 100 in a control 200 wide: 200 x 50 from the top left, the rest untouched.
    EXPECT_EQ(Differing(shown, 0, 50, kPicture), 0);
    EXPECT_EQ(Differing(shown, 50, 120, kGround), 0);
    EXPECT_EQ(m_lastRect, wxRect(0, 0, 200, 120)) << "the callback gets the whole item rectangle";
}

TEST_F(StaticBitmapWindow, AnIdWithoutAResourceDrawsNothing)
{
    m_control->SetImageId(4711);
    Repaint();
    EXPECT_EQ(Differing(Shown(), 0, 120, kGround), 0);
}

TEST_F(StaticBitmapWindow, ANewImageIdShowsAtTheNextPaint)
{
    EXPECT_EQ(m_control->GetImageId(), 0);
    EXPECT_EQ(Differing(Shown(), 0, 120, kGround), 0);
    m_control->SetImageId(kWideImageId);
    EXPECT_EQ(m_control->GetImageId(), kWideImageId);
    Repaint();
    EXPECT_EQ(Differing(Shown(), 0, 50, kPicture), 0);
}
