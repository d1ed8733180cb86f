/*
 * Turns the ribbon model into toolkit pages, panels and buttons. BuildRibbon gives the bar its
 * resolution and model first, because the later steps read both, then renders the icons once and
 * hands them to each category. A category is first reduced to plans holding its texts and image
 * numbers, so the same data can make its controls at once or later. RebuildRibbon hides and clears
 * the old pages, takes the same path again and then restores the selection by page index.
 */
#include "look/frame/ui/RibbonBuild.h"

#include "look/LookSizes.h"
#include "look/SvgIcons.h"
#include "look/frame/ui/OrvaRibbonApplicationButton.h"
#include "look/frame/ui/OrvaRibbonBar.h"
#include "look/frame/ui/OrvaRibbonCategory.h"
#include "look/ui/SvgBitmaps.h"
#include "look/ui/WindowDpi.h"
#include "platform/MulDivide.h"

#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/panel.h>

namespace
{
wxString WxText(const RibbonText& text)
{
    const CString picked = text.Pick();
    return wxString(picked.GetString(), static_cast<size_t>(picked.GetLength()));
}

// What the button shows when hovered: its tooltip and, below, its description.
wxString HelpString(const RibbonElement& element)
{
    wxString help = WxText(element.ToolTip);
    const wxString description = WxText(element.Description);
    // The line break goes in only between two texts: a tooltip with an empty description stays a
    // single line without a trailing break.
    if (!help.empty() && !description.empty())
        help += wxT("\n");
    return help + description;
}

// A button as its category makes it, with its texts in the language the bar was built in.
struct ButtonPlan
{
    int Id = 0;
    bool Large = false;
    int SmallImage = NoRibbonImage;
    int LargeImage = NoRibbonImage;
    wxString Label;
    wxString Help;
    wxRibbonButtonKind Kind = wxRIBBON_BUTTON_NORMAL;
};

struct PanelPlan
{
    wxString Name;
    int Image = NoRibbonImage;
    std::vector<ButtonPlan> Buttons;
};

// The plans copy texts and numbers and keep no reference into the model, so a builder stored until
// its page is first shown doesn't depend on the category it was planned from.
std::vector<PanelPlan> PlanPanels(const RibbonCategory& category)
{
    std::vector<PanelPlan> panels;
    for (const RibbonPanel& panel : category.Panels)
    {
        // The reference stays valid while the buttons are added, since the outer list grows only
        // at the next panel.
        PanelPlan& plan = panels.emplace_back(PanelPlan{WxText(panel.Name), PanelImage(panel), {}});
        for (const RibbonElement& element : panel.Elements)
            plan.Buttons.push_back(
                {static_cast<int>(element.Id), element.Kind == RibbonElementKind::LargeButton,
                 element.SmallImage, element.LargeImage, WxText(element.Label), HelpString(element),
                 element.HasDropDown() ? wxRIBBON_BUTTON_DROPDOWN : wxRIBBON_BUTTON_NORMAL});
    }
    return panels;
}

// A large button keeps its large image when the ribbon shrinks; a small one is at most as
// large as its small image and label in a row.
void AddButton(wxRibbonButtonBar* pButtons, const COrvaRibbonCategory& category, const ButtonPlan& button)
{
    // The two null bitmaps are the disabled images, which the toolkit then derives from the normal
    // ones.
    pButtons->AddButton(
        button.Id, button.Label, button.Large ? category.LargeImage(button.LargeImage) : wxNullBitmap,
        category.SmallImage(button.SmallImage), wxNullBitmap, wxNullBitmap, button.Kind, button.Help);
    // The size limits are set by command id, so the button has to be on the bar already.
    if (button.Large)
        pButtons->SetButtonMinSizeClass(button.Id, wxRIBBON_BUTTONBAR_BUTTON_LARGE);
    else
        pButtons->SetButtonMaxSizeClass(button.Id, wxRIBBON_BUTTONBAR_BUTTON_MEDIUM);
}

// Bitmaps are fetched from the category when this runs, not when the plans are made, so the
// category must have its images by then.
void MakePanels(COrvaRibbonCategory& category, const std::vector<PanelPlan>& panels)
{
    for (const PanelPlan& panel : panels)
    {
        // Owned by the page; folded, it shows the panel's picture.
        auto* pPanel = new wxRibbonPanel(&category, wxID_ANY, panel.Name, category.SmallImage(panel.Image));
        auto* pButtons = new wxRibbonButtonBar(pPanel); // owned by the panel
        for (const ButtonPlan& button : panel.Buttons)
            AddButton(pButtons, category, button);
    }
}

void BuildCategory(COrvaRibbonBar* pBar, const RibbonCategory& category, const RibbonIcons& icons)
{
    auto* pCategory = new COrvaRibbonCategory(pBar, WxText(category.Name)); // owned by the bar
    // Comes before any panel is made, because MakePanels takes its pictures from these lists.
    SetCategoryImages(pCategory, icons);
    std::vector<PanelPlan> panels = PlanPanels(category);
    // The category the bar shows first is realised with the bar; the others when shown.
    if (pCategory->IsShown())
        MakePanels(*pCategory, panels);
    else
        pCategory->SetPanelBuilder([panels = std::move(panels)](COrvaRibbonCategory& page)
                                   { MakePanels(page, panels); });
}

void BuildQuickAccess(COrvaRibbonBar* pBar)
{
    // Emptied first, so that a rebuild doesn't add the same commands a second time.
    pBar->ClearQuickAccessButtons();
    // The pictures are borrowed from the first page, as the categories share one icon set; the
    // pages must therefore exist before this runs.
    auto* pFirst = dynamic_cast<COrvaRibbonCategory*>(pBar->GetPage(0));
    for (UINT nId : pBar->GetModel().QuickAccessCommands)
    {
        // A command the model has no element for still gets its button, with NoRibbonImage and an
        // empty tooltip.
        const RibbonElement* pElement = FindRibbonElement(pBar->GetModel(), nId);
        const int nImage = pElement != nullptr ? pElement->SmallImage : NoRibbonImage;
        const wxBitmap bitmap = pFirst != nullptr ? pFirst->SmallImage(nImage) : wxBitmap();
        pBar->AddQuickAccessButton(nId, bitmap, pElement != nullptr ? WxText(pElement->ToolTip) : wxString());
    }
}
} // namespace

void LoadSvgIconImages(std::vector<wxBitmap>& images, int size96, wxWindow* pWnd)
{
    if (size96 < 1)
        return;
    // Collected in a local list and moved out at the end, so an early return leaves the caller's
    // list untouched.
    std::vector<wxBitmap> first;
    int pixels = 0;
    if (!LoadSvgBitmaps(first, pixels, FirstCommandIconId, FirstCommandIconCount, size96, pWnd))
        return;
    std::vector<wxBitmap> second;
    // The second block is appended: after 26 icons its own start at index 26, and a failure here
    // shortens the list without shifting the earlier indexes.
    if (LoadSvgBitmaps(second, pixels, SecondCommandIconId, SecondCommandIconCount, size96, pWnd))
        first.insert(first.end(), second.begin(), second.end());
    images = std::move(first);
}

RibbonIcons RenderRibbonIcons(wxWindow* pWnd)
{
    RibbonIcons icons;
    const RibbonImagePixels pixels = RibbonImagePixelsFor(GetWindowDpi(pWnd));
    icons.SmallPixels = pixels.Small;
    icons.LargePixels = pixels.Large;
    LoadSvgIconImages(icons.Small, RibbonSmallImageSize, pWnd);
    LoadSvgIconImages(icons.Large, RibbonLargeImageSize, pWnd);
    return icons;
}

void SetCategoryImages(COrvaRibbonCategory* pCategory, const RibbonIcons& icons)
{
    if (pCategory == nullptr)
        return;
    pCategory->SetImagePixels(icons.SmallPixels, icons.LargePixels);
    // Assignment replaces the whole list, so a repeated call leaves no old icons behind.
    pCategory->SmallImages() = icons.Small;
    pCategory->LargeImages() = icons.Large;
}

void BuildRibbon(COrvaRibbonBar* pBar, COrvaRibbonApplicationButton* pApplicationButton, wxWindow* pFrame)
{
    const int dpi = GetWindowDpi(pFrame);
    pBar->SetDpi(dpi);
    // Stored in the bar before anything is read from it, since BuildQuickAccess also goes to the
    // bar for the model.
    pBar->SetModel(BuildRibbonModel());
    const RibbonModel& model = pBar->GetModel();

    const CSize buttonSize = ApplicationButtonSize(dpi);
    pApplicationButton->SetText(WxText(model.ApplicationButton));
    pApplicationButton->SetSize(buttonSize.cx, buttonSize.cy);
    // Keeps the tab row taller than the application button: a button 24 high with a scaled margin
    // of 2 asks for at least 26.
    pBar->SetMinimumTabRowHeight(buttonSize.cy + pBar->Scale(2));

    // The same icons in every category: drawn once for all of them.
    const RibbonIcons icons = RenderRibbonIcons(pFrame);
    for (const RibbonCategory& category : model.Categories)
        BuildCategory(pBar, category, icons);

    CRibbonTabRowButton* pSearch = pBar->GetSearchButton();
    pSearch->SetText(WxText(model.SearchButton.Label));
    pSearch->SetToolTip(HelpString(model.SearchButton));
    // The id is copied into the action, so a later click doesn't need the model element.
    pSearch->SetAction([pBar, nId = model.SearchButton.Id] { pBar->PostCommand(nId); });
    BuildQuickAccess(pBar);

    pBar->Realize();
    pBar->LayoutTabRow();
}

bool RebuildRibbon(COrvaRibbonBar* pBar, COrvaRibbonApplicationButton* pApplicationButton, wxWindow* pFrame)
{
    // Checked before anything is hidden or cleared, so a false result leaves the present ribbon as
    // it was.
    if (pFrame == nullptr || pFrame->GetHandle() == nullptr || pBar == nullptr || pBar->GetHandle() == nullptr)
        return false;
    // Read now, because clearing the pages loses the selection.
    const int active = pBar->GetActivePage();
    // The toolkit destroys removed pages later; until then they must not show.
    for (size_t i = 0; i < pBar->GetPageCount(); ++i)
        pBar->GetPage(static_cast<int>(i))->Hide();
    pBar->ClearPages();
    BuildRibbon(pBar, pApplicationButton, pFrame);
    // The selection is kept by position: with index 3 and only three pages after the build, 3 < 3
    // fails and the bar keeps the page it chose itself.
    if (active >= 0 && static_cast<size_t>(active) < pBar->GetPageCount())
        pBar->SetActivePage(static_cast<size_t>(active));
    // Laid out again because the page just selected may not be the one that was active when
    // BuildRibbon realised the bar.
    pBar->Realize();
    pBar->Refresh();
    // Paints at once instead of waiting for the next paint event.
    pBar->Update();
    return true;
}
