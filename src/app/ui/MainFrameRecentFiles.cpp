// The recent projects at the end of the menu bar's file menu, after "Beenden" and a
// separator, as the application's list names them; choosing one reaches the
// application's handler of the recent-file commands.

#include "app/ui/MainFrame.h"

#include "app/ui/MainApp.h"

#include <wx/filehistory.h>
#include <wx/menu.h>

namespace
{
wxFileHistory* RecentFileList()
{
    CmainApp* pApp = GetMainApp();
    return pApp != nullptr ? pApp->GetRecentFileList() : nullptr;
}
} // namespace

void CMainFrame::ShowRecentFilesInMenu()
{
    LeaveRecentFilesMenu();
    wxFileHistory* pList = RecentFileList();
    wxMenuBar* pBar = GetMenuBar();
    if (pList == nullptr || pBar == nullptr || pBar->GetMenuCount() == 0)
        return;
    m_pRecentFilesMenu = pBar->GetMenu(0);
    pList->UseMenu(m_pRecentFilesMenu);
    pList->AddFilesToMenu(m_pRecentFilesMenu);
}

void CMainFrame::LeaveRecentFilesMenu()
{
    if (m_pRecentFilesMenu == nullptr)
        return;
    if (wxFileHistory* pList = RecentFileList())
        pList->RemoveMenu(m_pRecentFilesMenu);
    m_pRecentFilesMenu = nullptr;
}
