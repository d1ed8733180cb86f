// The main window's pictures in the started program: each pane's caption icon, the
// info line's picture at its right end and the program's picture behind the project
// windows, as the user sees them.

#include "../../start/StartFixture.h"

#include "options/ui/render/ScreenCapture.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"
#include "support/ControlLayoutCheck.h"

#include <wx/aui/auibook.h>
#include <wx/statbmp.h>

namespace
{
class FramePictures : public ProgramStart
{
protected:
    ~FramePictures() override
    {
        if (!m_bClosed)
            Close();
    }
};

// Whether the picture shows the colour somewhere in the rectangle.
bool ShowsColour(const wxImage& image, const wxRect& area, const wxColour& colour)
{
    for (int y = area.y; y < area.GetBottom(); ++y)
        for (int x = area.x; x < area.GetRight(); ++x)
            if (image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
                image.GetBlue(x, y) == colour.Blue())
                return true;
    return false;
}

const wxColour FolderBlue(0x00, 0x67, 0xC0);
const wxColour Magenta(0xFF, 0x00, 0xFF);

TEST_F(FramePictures, ThePanesIconsTheInfoLinesPictureAndTheProgramsPictureAreShown)
{
    Start({});
    CMainFrame* pFrame = Frame();
    pFrame->SetSize(wxRect(wxPoint(0, 0), wxSize(1280, 800)));
    PumpFor(400);
    for (const MainFramePane& pane : MainFramePanes)
    {
        const wxAuiPaneInfo& info = pFrame->GetDockingManager().GetPane(pFrame->GetPaneWindow(pane.Id));
        ASSERT_TRUE(info.icon.IsOk()) << pane.Id;
        const wxBitmap icon = info.icon.GetBitmap(wxSize(16, 16));
        EXPECT_EQ(icon.GetSize(), wxSize(16, 16)) << pane.Id;
        // Magenta is the icons' transparent colour: none of it is left to be seen.
        const wxImage pixels = icon.ConvertToImage();
        EXPECT_TRUE(pixels.HasMask() || pixels.HasAlpha()) << pane.Id;
        EXPECT_FALSE(!pixels.HasMask() && ShowsColour(pixels, wxRect(0, 0, 16, 16), Magenta)) << pane.Id;
    }
    // The icons differ from pane to pane.
    for (size_t i = 1; i < MainFramePanes.size(); ++i)
    {
        auto pixelsOf = [pFrame](int id)
        {
            return pFrame->GetDockingManager()
                .GetPane(pFrame->GetPaneWindow(id))
                .icon.GetBitmap(wxSize(16, 16))
                .ConvertToImage();
        };
        const wxImage a = pixelsOf(MainFramePanes[i - 1].Id);
        const wxImage b = pixelsOf(MainFramePanes[i].Id);
        EXPECT_NE(std::string(reinterpret_cast<const char*>(a.GetData()), 16 * 16 * 3),
                  std::string(reinterpret_cast<const char*>(b.GetData()), 16 * 16 * 3))
            << MainFramePanes[i].Id;
    }

    // The info line: its text, today's date and the picture at the right end.
    ASSERT_TRUE(pFrame->GetCaptionBitmap().IsOk());
    EXPECT_EQ(pFrame->GetCaptionBitmap().GetSize(), wxSize(16, 16));
    wxWindow* pCaption = pFrame->FindWindow(CaptionBarId);
    ASSERT_NE(pCaption, nullptr);
    wxStaticBitmap* pPicture = nullptr;
    for (wxWindow* pChild : pCaption->GetChildren())
        if (auto* pBitmap = dynamic_cast<wxStaticBitmap*>(pChild))
            pPicture = pBitmap;
    ASSERT_NE(pPicture, nullptr);
    EXPECT_GE(pPicture->GetRect().GetRight(), pCaption->GetClientSize().x - 16);
    const std::vector<std::string> findings = CControlLayoutCheck(pCaption).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);

    // Behind the project windows, with none open: the picture at (10, 10), the title
    // beside it.
    ASSERT_TRUE(pFrame->GetBackgroundData().Picture.IsOk());
    EXPECT_EQ(pFrame->GetBackgroundData().Picture.GetSize(), wxSize(128, 128));
    wxWindow* pClient = pFrame->GetClientWindow();
    pClient->Refresh();
    PumpFor(200);
    const wxImage background = CaptureClient(pClient);
    ASSERT_TRUE(background.IsOk());
    EXPECT_TRUE(ShowsColour(background, wxRect(10, 10, 128, 128), FolderBlue));
    EXPECT_FALSE(ShowsColour(background, wxRect(140, 0, 8, 140), FolderBlue)) << "the title's room is free";

    // Rendered for a reviewer to look at; made by this test in the build folder.
    const wxImage window = CaptureClient(pFrame);
    ASSERT_TRUE(window.IsOk());
    EXPECT_TRUE(window.SaveFile(wxT("main_window_pictures.png"), wxBITMAP_TYPE_PNG));
}
} // namespace
