#include "ui/dialogs/MFCMenuButton.h"

#include "platform/wx/WxMenu.h"

#include <wx/menu.h>

#include <dlfcn.h>

namespace
{
// The width the toolkit's window of the menu takes for its texts; 0 when it cannot say.
// Reached by name, as the toolkit's own headers are not part of the build.
int MenuWidthOnScreen(wxMenu& menu)
{
#ifdef __WXGTK__
    using Widget = void* (*)(void* widget);
    using Visible = int (*)(void* widget);
    using Action = void (*)(void* widget);
    using PreferredWidth = void (*)(void* widget, int* minimum, int* natural);
    auto toplevel = reinterpret_cast<Widget>(dlsym(RTLD_DEFAULT, "gtk_widget_get_toplevel"));
    auto visible = reinterpret_cast<Visible>(dlsym(RTLD_DEFAULT, "gtk_widget_get_visible"));
    auto show = reinterpret_cast<Action>(dlsym(RTLD_DEFAULT, "gtk_widget_show"));
    auto hide = reinterpret_cast<Action>(dlsym(RTLD_DEFAULT, "gtk_widget_hide"));
    auto preferred = reinterpret_cast<PreferredWidth>(dlsym(RTLD_DEFAULT, "gtk_widget_get_preferred_width"));
    if (toplevel == nullptr || visible == nullptr || show == nullptr || hide == nullptr || preferred == nullptr ||
        menu.m_menu == nullptr)
        return 0;
    // A hidden menu asks for no room; shown inside its unmapped window it tells its width.
    const bool bWasVisible = visible(menu.m_menu) != 0;
    if (!bWasVisible)
        show(menu.m_menu);
    int minimum = 0;
    int natural = 0;
    preferred(toplevel(menu.m_menu), &minimum, &natural);
    if (!bWasVisible)
        hide(menu.m_menu);
    return natural;
#else
    (void)menu;
    return 0;
#endif
}
} // namespace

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
    const int x = m_bMenuEndsAtRightEdge ? GetSize().x - MenuWidthOnScreen(*m_hMenu) : 0;
    PopupMenu(m_hMenu.get(), x, GetSize().y);
    m_hMenu->Unbind(wxEVT_MENU, remember);
    if (chosen == 0)
        return;
    m_nMenuResult = chosen;
    // The click goes on to the parent, which reads the chosen command.
    event.Skip();
}
