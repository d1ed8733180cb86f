#pragma once
// The one object that holds the main window's flat look: the colours of the theme in
// force (ThemePalette.h), or the dark look of the black design, and what it hands to the
// toolkit's drawing: the docking manager's art (pane captions, borders, gripper and
// background), the project windows' tab art (Win11TabArt.h), the classic tool bars and
// the ribbon's art with its application button. Menus are drawn by GTK in the desktop's
// colours; the look does not reach them.

#include "look/AppToolBarModel.h"
#include "look/ThemePalette.h"
#include "ui/controls/ControlColours.h"

#include <wx/colour.h>

class wxAuiDockArt;
class wxRibbonArtProvider;

class CWin11VisualManager
{
public:
    static CWin11VisualManager& Get();

    // A theme command: 6065 to 6068 set g_nColorTheme to 1 to 4, 6039 the dark look with
    // g_nColorTheme left as it is, any other id the light theme 0. The colours follow.
    void InstallLook(int nCommandId);
    // The colours read again from g_nColorTheme, or the dark look's.
    void OnUpdateSystemColors();

    const ThemeColours& Colours() const { return m_Colours; }
    bool IsDark() const { return m_bDark; }
    // How the classic tool bars draw in this look.
    AppToolBarLook ToolBarLook() const { return {m_Colours, !m_bDark}; }

    // Flat captions in the background with the text colours, borders and gripper in the
    // border colour; the shown tab of a pane group in the active tab's surface.
    void FeedDockArt(wxAuiDockArt& art) const;
    // Flat tab row, pages and panels in the theme's colours, hovered and pressed buttons in
    // its hover and pressed colours.
    void FeedRibbonArt(wxRibbonArtProvider& art) const;

private:
    CWin11VisualManager();

    ThemeColours m_Colours;
    bool m_bDark = false;
};
