#pragma once
// The main window's ribbon bar: the toolkit's ribbon with the windows it keeps in its tab
// row (application button at the left, then the quick access commands, the command
// search at the right) and the model it was built from. Every click of a button, a quick
// access command or a menu item the ribbon opens becomes a menu command posted to the
// command target, the path the menu bar's commands take.

#include "look/RibbonMenus.h"
#include "look/RibbonModel.h"

#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>

#include <functional>
#include <memory>
#include <vector>

class CMenu;
class COrvaRibbonApplicationButton;
class CRibbonTabRowButton;

class COrvaRibbonBar : public wxRibbonBar
{
public:
    using RecentFilesSource = std::function<std::vector<RecentFileEntry>()>;

    // pCommandTarget receives the commands; recentFiles lists the application menu's projects.
    COrvaRibbonBar(wxWindow* pParent, wxWindow* pCommandTarget, RecentFilesSource recentFiles = {});

    COrvaRibbonApplicationButton* GetApplicationButton() const { return m_pApplicationButton; }
    CRibbonTabRowButton* GetSearchButton() const { return m_pSearchButton; }
    const std::vector<CRibbonTabRowButton*>& GetQuickAccessButtons() const { return m_QuickAccess; }
    void ClearQuickAccessButtons();
    void AddQuickAccessButton(UINT nId, const wxBitmap& bitmap, const wxString& toolTip);

    const RibbonModel& GetModel() const { return m_Model; }
    void SetModel(RibbonModel model) { m_Model = std::move(model); }
    std::vector<RecentFileEntry> GetRecentFiles() const;

    // The resolution the ribbon was built for, and a length at 96 dpi scaled to it.
    void SetDpi(int dpi) { m_nDpi = dpi; }
    int Scale(int size96) const;
    int GetTabRowHeight() const { return m_tab_height; }
    void SetMinimumTabRowHeight(int height);

    // Places the windows of the tab row and keeps the tabs off their room.
    void LayoutTabRow();
    // Runs make, then gives the bar back the best size it remembered before: making a
    // page's windows has the toolkit forget it, showing a page made before does not, and
    // the docking manager sizes the bar by it.
    void KeepBestSizeWhile(const std::function<void()>& make);
    // The command as a menu command to the target; the framework's exit becomes the toolkit's.
    void PostCommand(UINT nId);
    // The toolkit's menu for a menu the ribbon opens: an item whose command the target
    // gives a check state becomes a check item, which the menu's update then sets.
    std::unique_ptr<wxMenu> MakeMenu(const CMenu& menu) const;

private:
    void OnBarSize(wxSizeEvent& event);
    void OnButtonClicked(wxRibbonButtonBarEvent& event);
    void OnDropDownClicked(wxRibbonButtonBarEvent& event);
    void OnMenuCommand(wxCommandEvent& event);

    wxWindow* m_pCommandTarget;
    RecentFilesSource m_RecentFiles;
    RibbonModel m_Model;
    int m_nDpi = 96;
    COrvaRibbonApplicationButton* m_pApplicationButton;
    CRibbonTabRowButton* m_pSearchButton;
    std::vector<CRibbonTabRowButton*> m_QuickAccess;
};
