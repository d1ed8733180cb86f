/*
 * Turns clicks on the ribbon into menu commands and keeps the windows of its tab row in place.
 * Ribbon buttons, quick access actions and the items of opened menus all end in PostCommand, which
 * queues a wxEVT_MENU for the command target. A drop-down click looks its element up in the stored
 * model, fills a CMenu from it and converts that to a wxMenu that lives while it is open.
 * LayoutTabRow runs on each size event; adding or clearing quick access buttons places nothing, so
 * a caller that changes them has to lay out the row afterwards.
 */
#include "look/frame/ui/OrvaRibbonBar.h"

#include "look/frame/ui/OrvaRibbonApplicationButton.h"
#include "look/frame/ui/OrvaRibbonArtProvider.h"
#include "look/frame/ui/RibbonTabRowButton.h"
#include "platform/Menu.h"
#include "platform/MulDivide.h"
#include "platform/wx/WxMenu.h"

#include <wx/menu.h>

#include <algorithm>

namespace
{
constexpr long RibbonStyle = wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS | wxRIBBON_BAR_ALWAYS_SHOW_TABS;
} // namespace

COrvaRibbonBar::COrvaRibbonBar(wxWindow* pParent, wxWindow* pCommandTarget, RecentFilesSource recentFiles)
    : wxRibbonBar(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, RibbonStyle), m_pCommandTarget(pCommandTarget),
      m_RecentFiles(std::move(recentFiles))
{
    SetArtProvider(new COrvaRibbonArtProvider); // owned by the bar
    // Children of the bar, destroyed with it.
    m_pApplicationButton = new COrvaRibbonApplicationButton(this);
    m_pSearchButton = new CRibbonTabRowButton(this, wxID_ANY, CRibbonTabRowButton::Face::Prompt);
    Bind(wxEVT_SIZE, &COrvaRibbonBar::OnBarSize, this);
    Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &COrvaRibbonBar::OnButtonClicked, this);
    Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, &COrvaRibbonBar::OnDropDownClicked, this);
    Bind(wxEVT_MENU, &COrvaRibbonBar::OnMenuCommand, this);
}

void COrvaRibbonBar::ClearQuickAccessButtons()
{
    // Destroy ends each child window but leaves its pointer in the list, so the list is emptied
    // before LayoutTabRow can move a dead button.
    for (CRibbonTabRowButton* pButton : m_QuickAccess)
        pButton->Destroy();
    m_QuickAccess.clear();
}

void COrvaRibbonBar::AddQuickAccessButton(UINT nId, const wxBitmap& bitmap, const wxString& toolTip)
{
    auto* pButton = new CRibbonTabRowButton(this, static_cast<int>(nId), CRibbonTabRowButton::Face::Icon);
    pButton->SetBitmap(bitmap);
    pButton->SetToolTip(toolTip);
    // The action holds the bar's pointer; the button is a child of the bar and does not outlive
    // it.
    pButton->SetAction([this, nId] { PostCommand(nId); });
    m_QuickAccess.push_back(pButton);
}

std::vector<RecentFileEntry> COrvaRibbonBar::GetRecentFiles() const
{
    return m_RecentFiles ? m_RecentFiles() : std::vector<RecentFileEntry>();
}

int COrvaRibbonBar::Scale(int size96) const
{
    // At 144 dpi a length of 22 becomes 22 * 144 / 96 = 33.
    return MulDivide(size96, m_nDpi, 96);
}

void COrvaRibbonBar::SetMinimumTabRowHeight(int height)
{
    // The unchecked cast relies on the provider set in the constructor; a provider of another type
    // must not replace it.
    static_cast<COrvaRibbonArtProvider*>(GetArtProvider())->SetMinimumTabRowHeight(height);
}

void COrvaRibbonBar::LayoutTabRow()
{
    const int gap = Scale(6);
    const int tabHeight = GetTabRowHeight();
    const int cell = Scale(22);
    const wxSize buttonSize = m_pApplicationButton->GetSize();
    // The button stands on the row's bottom edge: 24 high in a row of 30 it starts at 6. One
    // higher than the row starts at 0.
    m_pApplicationButton->Move(0, std::max(0, tabHeight - buttonSize.y));
    int left = buttonSize.x + gap;
    for (CRibbonTabRowButton* pButton : m_QuickAccess)
    {
        pButton->SetSize(left, (tabHeight - cell) / 2, cell, cell);
        left += cell;
    }
    const int searchWidth = m_pSearchButton->TextWidth(Scale(6));
    m_pSearchButton->SetSize(GetClientSize().x - gap - searchWidth, (tabHeight - cell) / 2, searchWidth, cell);
    // At 96 dpi, a 60 wide application button and two quick access buttons give left = 60 + 6 + 2
    // * 22 = 110, so the tabs start at 116. A search button 100 wide reserves 112 at the right, a
    // gap on each side of it.
    SetTabCtrlMargins(left + gap, searchWidth + 2 * gap);
}

void COrvaRibbonBar::KeepBestSizeWhile(const std::function<void()>& make)
{
    const wxSize remembered = m_bestSizeCache;
    make();
    CacheBestSize(remembered);
}

void COrvaRibbonBar::PostCommand(UINT nId)
{
    const int id = nId == FrameworkExitCommandId ? wxID_EXIT : static_cast<int>(nId);
    // The queue takes ownership of the event, and the command runs only after the click or menu
    // handling has returned.
    wxQueueEvent(m_pCommandTarget, new wxCommandEvent(wxEVT_MENU, id));
}

std::unique_ptr<wxMenu> COrvaRibbonBar::MakeMenu(const CMenu& menu) const
{
    return MakeWxMenu(menu,
                      [this](UINT nId)
                      {
                          wxUpdateUIEvent update(static_cast<int>(nId));
                          update.SetEventObject(m_pCommandTarget);
                          // An item counts as checkable when a handler took the update event and
                          // called Check, whether with true or false.
                          return m_pCommandTarget->ProcessWindowEvent(update) && update.GetSetChecked();
                      });
}

void COrvaRibbonBar::OnBarSize(wxSizeEvent& event)
{
    // Handlers bound at run time come before the toolkit's event table, so the tab margins are
    // already set when its own size handling follows.
    event.Skip();
    LayoutTabRow();
}

void COrvaRibbonBar::OnButtonClicked(wxRibbonButtonBarEvent& event)
{
    PostCommand(static_cast<UINT>(event.GetId()));
}

void COrvaRibbonBar::OnDropDownClicked(wxRibbonButtonBarEvent& event)
{
    const RibbonElement* pElement = FindRibbonElement(m_Model, static_cast<UINT>(event.GetId()));
    if (pElement == nullptr || !pElement->HasDropDown())
        return;
    CMenu menu;
    BuildDropDownMenu(menu, *pElement);
    if (menu.GetMenuItemCount() <= 0)
        return;
    const std::unique_ptr<wxMenu> pMenu = MakeMenu(menu);
    // PopupMenu returns when the menu has closed, so the menu may be freed at the end of this
    // scope. The chosen item's event climbs from the button bar to OnMenuCommand.
    event.PopupMenu(pMenu.get());
}

void COrvaRibbonBar::OnMenuCommand(wxCommandEvent& event)
{
    // The event is not skipped: passed on to the parents, the command could run a second time
    // beside the posted one.
    PostCommand(static_cast<UINT>(event.GetId()));
}
