#include "ui/dialogs/MFCMenuButton.h"

#include "platform/wx/WxMenu.h"

#include <wx/menu.h>

CMFCMenuButton::CMFCMenuButton()
{
    Bind(wxEVT_BUTTON, &CMFCMenuButton::OnClicked, this);
}

CMFCMenuButton::~CMFCMenuButton() = default;

void CMFCMenuButton::SetMenu(const CMenu& menu)
{
    m_hMenu = MakeWxMenu(menu);
}

void CMFCMenuButton::SizeToContent()
{
    SetSize(GetBestSize());
}

void CMFCMenuButton::OnClicked(wxCommandEvent& event)
{
    if (m_hMenu == nullptr)
        return;
    int chosen = 0;
    auto remember = [&chosen](wxCommandEvent& command) { chosen = command.GetId(); };
    m_hMenu->Bind(wxEVT_MENU, remember);
    PopupMenu(m_hMenu.get(), 0, GetSize().y);
    m_hMenu->Unbind(wxEVT_MENU, remember);
    if (chosen == 0)
        return;
    m_nMenuResult = chosen;
    // The click goes on to the parent, which reads the chosen command.
    event.Skip();
}
