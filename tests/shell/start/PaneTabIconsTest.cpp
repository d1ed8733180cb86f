// The pane tabs after a restart: the panes keep the icons of the first start, and the
// tabs of each group's caption draw them as they did then.

#include "StartFixture.h"

#include "options/ui/render/ScreenCapture.h"
#include "project/ORVA_Dokument.h"
#include "shell/ui/MainApp.h"
#include "shell/ui/MainFrame.h"
#include "shell/ui/PaneTabArt.h"

#include <map>

namespace
{
// The shown panes of the first-start groups, whose captions carry the tabs.
constexpr int GroupFronts[] = {1567, 1563, 1568};

std::string PixelsOf(const wxImage& image)
{
    std::string pixels(reinterpret_cast<const char*>(image.GetData()),
                       static_cast<size_t>(image.GetWidth() * image.GetHeight() * 3));
    if (image.HasAlpha())
        pixels.append(reinterpret_cast<const char*>(image.GetAlpha()),
                      static_cast<size_t>(image.GetWidth() * image.GetHeight()));
    return pixels;
}

class PaneTabIcons : public ProgramStart
{
protected:
    void StartAt1280x800()
    {
        Start({CopyFixtureProject(L"project_two_documents.orp")});
        ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
        Frame()->SetSize(wxRect(wxPoint(0, 0), wxSize(1280, 800)));
        PumpFor(300);
    }

    // Each pane's icon as its pixels; empty for a pane without one.
    std::map<int, std::string> PaneIcons()
    {
        std::map<int, std::string> icons;
        for (const MainFramePane& pane : MainFramePanes)
        {
            const wxAuiPaneInfo& info = Frame()->GetDockingManager().GetPane(Frame()->GetPaneWindow(pane.Id));
            icons[pane.Id] = info.icon.IsOk() ? PixelsOf(info.icon.GetBitmap(wxSize(16, 16)).ConvertToImage()) : "";
        }
        return icons;
    }

    // The tabs the caption of each group's shown pane draws, as their texts and whether
    // each has its icon.
    std::vector<std::string> CaptionTabs()
    {
        auto* pArt = dynamic_cast<CPaneTabArt*>(Frame()->GetDockingManager().GetArtProvider());
        EXPECT_NE(pArt, nullptr);
        std::vector<std::string> tabs;
        for (int id : GroupFronts)
        {
            int nShown = -1;
            for (const PaneTab& tab :
                 pArt->TabsOf(Frame()->GetDockingManager().GetPane(Frame()->GetPaneWindow(id)), nShown))
                tabs.push_back(std::string(tab.Text.utf8_str()) + (tab.Icon.IsOk() ? " with icon" : " without"));
            tabs.push_back("|");
        }
        return tabs;
    }

    // The strips of the captions above the groups' shown panes, where their tabs are drawn.
    std::vector<std::string> CaptionStrips(const wxImage& client)
    {
        const int height = Frame()->GetDockingManager().GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
        std::vector<std::string> strips;
        for (int id : GroupFronts)
        {
            const wxRect pane = Frame()->GetPaneWindow(id)->GetRect();
            strips.push_back(PixelsOf(client.GetSubImage(wxRect(pane.x, pane.y - height, pane.width, height))));
        }
        return strips;
    }
};

TEST_F(PaneTabIcons, TheTabsCarryTheIconsOfTheFirstStartAfterARestart)
{
    StartAt1280x800();
    const std::map<int, std::string> firstIcons = PaneIcons();
    for (const auto& [id, icon] : firstIcons)
        EXPECT_FALSE(icon.empty()) << id << " has an icon at the first start";
    const std::vector<std::string> firstTabs = CaptionTabs();
    const wxImage first = CaptureClient(Frame());
    ASSERT_TRUE(first.IsOk());
    EXPECT_TRUE(first.SaveFile(wxT("pane_tabs_first_start.png"), wxBITMAP_TYPE_PNG));
    const std::vector<std::string> firstStrips = CaptionStrips(first);
    Close();

    StartAt1280x800();
    for (const auto& [id, icon] : PaneIcons())
        EXPECT_TRUE(icon == firstIcons.at(id)) << id << " keeps the icon of the first start";
    EXPECT_EQ(CaptionTabs(), firstTabs);
    const wxImage again = CaptureClient(Frame());
    ASSERT_TRUE(again.IsOk());
    // Rendered for a reviewer to look at; made by this test in the build folder.
    EXPECT_TRUE(again.SaveFile(wxT("pane_tabs_after_restart.png"), wxBITMAP_TYPE_PNG));
    const std::vector<std::string> strips = CaptionStrips(again);
    ASSERT_EQ(strips.size(), firstStrips.size());
    for (size_t i = 0; i < strips.size(); ++i)
        EXPECT_TRUE(strips[i] == firstStrips[i]) << "the caption of " << GroupFronts[i] << " looks as at the first start";
}
} // namespace
