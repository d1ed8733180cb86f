/*
 * Keeps the colours of the chosen look in one place and hands them to the parts of the frame that
 * wxWidgets draws. InstallLook turns a command into a theme and refreshes m_Colours, which the two
 * Feed methods then write into a dock art or a ribbon art. An art object is given its colours only
 * when it is fed, so it has to be fed again after each change, while CWin11TabArt asks for the
 * colours at every drawing.
 */
#include "look/frame/ui/Win11VisualManager.h"

#include "look/ColourTheme.h"

#include <wx/aui/aui.h>
#include <wx/ribbon/art.h>

namespace
{
// Kept apart from ThemeOfCommand because the dark look is held in m_bDark and has no theme number.
constexpr int DarkLookCommand = 6039;

// Commands 6065 to 6068 give the themes 1 to 4, so 6067 gives 3. Any other command gives theme 0,
// which makes an unknown id fall back to that theme.
int ThemeOfCommand(int nCommandId)
{
    switch (nCommandId)
    {
    case 6065:
        return 1;
    case 6066:
        return 2;
    case 6067:
        return 3;
    case 6068:
        return 4;
    default:
        return 0;
    }
}
} // namespace

CWin11VisualManager::CWin11VisualManager()
{
    // Fills m_Colours at once, so Colours() and the Feed methods can be used before a look has
    // been installed.
    OnUpdateSystemColors();
}

CWin11VisualManager& CWin11VisualManager::Get()
{
    // Created at the first call, which avoids any dependence on the order in which global objects
    // are initialised.
    static CWin11VisualManager manager;
    return manager;
}

void CWin11VisualManager::InstallLook(int nCommandId)
{
    m_bDark = nCommandId == DarkLookCommand;
    // The dark look leaves the theme number as it was, so code that reads g_nColorTheme still sees
    // the last theme chosen.
    if (!m_bDark)
        g_nColorTheme = ThemeOfCommand(nCommandId);
    // Has to come last, as the refresh goes by m_bDark.
    OnUpdateSystemColors();
}

// Replaces the whole set of colours from the dark look or the current theme. m_Colours is a stored
// copy, so a change of the system colours shows only after this has been called.
void CWin11VisualManager::OnUpdateSystemColors()
{
    m_Colours = m_bDark ? DarkThemeColours() : CurrentThemeColours();
}

// Makes the docking frame flat: sashes and inactive captions take the background colour and so
// merge with the area around them.
void CWin11VisualManager::FeedDockArt(wxAuiDockArt& art) const
{
    const wxColour background = ToWxColour(m_Colours.Background);
    // Switches off the colour gradient of the captions. The gradient colours below are set to the
    // same values as their base colours, so a caption would be one colour even with a gradient.
    art.SetMetric(wxAUI_DOCKART_GRADIENT_TYPE, wxAUI_GRADIENT_NONE);
    for (int id : {wxAUI_DOCKART_BACKGROUND_COLOUR, wxAUI_DOCKART_SASH_COLOUR,
                   wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR})
        art.SetColour(id, background);
    // The toolkit draws a pane group's shown tab as the active caption.
    art.SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, ToWxColour(m_Colours.Window));
    art.SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR, ToWxColour(m_Colours.Window));
    art.SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR, ToWxColour(m_Colours.Text));
    // Inactive captions differ from the active one by this weaker text as well as by their
    // background.
    art.SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, ToWxColour(m_Colours.TextSecondary));
    art.SetColour(wxAUI_DOCKART_BORDER_COLOUR, ToWxColour(m_Colours.Border));
    art.SetColour(wxAUI_DOCKART_GRIPPER_COLOUR, ToWxColour(m_Colours.Border));
}

// Gives every listed part of the ribbon one of seven colours. Where the art provider has a top and
// a lower area, each with a start and an end colour for its gradient, all of them get the same
// value, and the gradient turns into a plain surface.
void CWin11VisualManager::FeedRibbonArt(wxRibbonArtProvider& art) const
{
    const wxColour background = ToWxColour(m_Colours.Background);
    const wxColour window = ToWxColour(m_Colours.Window);
    const wxColour border = ToWxColour(m_Colours.Border);
    const wxColour hover = ToWxColour(m_Colours.Hover);
    const wxColour pressed = ToWxColour(m_Colours.Pressed);
    const wxColour text = ToWxColour(m_Colours.Text);
    const wxColour secondary = ToWxColour(m_Colours.TextSecondary);
    // One row for each colour id. A colour id that is not listed keeps the value the art provider
    // already has, so a part that looks out of place needs a row here. The page keeps the window
    // colour under the mouse, and only the label of a panel changes to the hover colour.
    const struct
    {
        int id;
        // Refers to one of the local colours above, which live until the end of the method and so
        // outlast the table.
        const wxColour& colour;
    } colours[] = {
        {wxRIBBON_ART_TAB_CTRL_BACKGROUND_COLOUR, background},
        {wxRIBBON_ART_TAB_CTRL_BACKGROUND_GRADIENT_COLOUR, background},
        {wxRIBBON_ART_TAB_ACTIVE_BACKGROUND_TOP_COLOUR, window},
        {wxRIBBON_ART_TAB_ACTIVE_BACKGROUND_TOP_GRADIENT_COLOUR, window},
        {wxRIBBON_ART_TAB_ACTIVE_BACKGROUND_COLOUR, window},
        {wxRIBBON_ART_TAB_ACTIVE_BACKGROUND_GRADIENT_COLOUR, window},
        {wxRIBBON_ART_TAB_HOVER_BACKGROUND_TOP_COLOUR, hover},
        {wxRIBBON_ART_TAB_HOVER_BACKGROUND_TOP_GRADIENT_COLOUR, hover},
        {wxRIBBON_ART_TAB_HOVER_BACKGROUND_COLOUR, hover},
        {wxRIBBON_ART_TAB_HOVER_BACKGROUND_GRADIENT_COLOUR, hover},
        {wxRIBBON_ART_TAB_BORDER_COLOUR, border},
        {wxRIBBON_ART_TAB_SEPARATOR_COLOUR, border},
        {wxRIBBON_ART_TAB_SEPARATOR_GRADIENT_COLOUR, border},
        {wxRIBBON_ART_TAB_LABEL_COLOUR, secondary},
        {wxRIBBON_ART_TAB_ACTIVE_LABEL_COLOUR, text},
        {wxRIBBON_ART_TAB_HOVER_LABEL_COLOUR, text},
        {wxRIBBON_ART_PAGE_BORDER_COLOUR, border},
        {wxRIBBON_ART_PAGE_BACKGROUND_TOP_COLOUR, window},
        {wxRIBBON_ART_PAGE_BACKGROUND_TOP_GRADIENT_COLOUR, window},
        {wxRIBBON_ART_PAGE_BACKGROUND_COLOUR, window},
        {wxRIBBON_ART_PAGE_BACKGROUND_GRADIENT_COLOUR, window},
        {wxRIBBON_ART_PAGE_HOVER_BACKGROUND_TOP_COLOUR, window},
        {wxRIBBON_ART_PAGE_HOVER_BACKGROUND_TOP_GRADIENT_COLOUR, window},
        {wxRIBBON_ART_PAGE_HOVER_BACKGROUND_COLOUR, window},
        {wxRIBBON_ART_PAGE_HOVER_BACKGROUND_GRADIENT_COLOUR, window},
        {wxRIBBON_ART_PANEL_BORDER_COLOUR, border},
        {wxRIBBON_ART_PANEL_BORDER_GRADIENT_COLOUR, border},
        {wxRIBBON_ART_PANEL_HOVER_BORDER_COLOUR, border},
        {wxRIBBON_ART_PANEL_HOVER_BORDER_GRADIENT_COLOUR, border},
        {wxRIBBON_ART_PANEL_LABEL_BACKGROUND_COLOUR, window},
        {wxRIBBON_ART_PANEL_LABEL_BACKGROUND_GRADIENT_COLOUR, window},
        {wxRIBBON_ART_PANEL_HOVER_LABEL_BACKGROUND_COLOUR, hover},
        {wxRIBBON_ART_PANEL_HOVER_LABEL_BACKGROUND_GRADIENT_COLOUR, hover},
        {wxRIBBON_ART_PANEL_LABEL_COLOUR, secondary},
        {wxRIBBON_ART_PANEL_HOVER_LABEL_COLOUR, text},
        {wxRIBBON_ART_PANEL_MINIMISED_LABEL_COLOUR, text},
        {wxRIBBON_ART_PANEL_ACTIVE_BACKGROUND_TOP_COLOUR, pressed},
        {wxRIBBON_ART_PANEL_ACTIVE_BACKGROUND_TOP_GRADIENT_COLOUR, pressed},
        {wxRIBBON_ART_PANEL_ACTIVE_BACKGROUND_COLOUR, pressed},
        {wxRIBBON_ART_PANEL_ACTIVE_BACKGROUND_GRADIENT_COLOUR, pressed},
        {wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR, text},
        {wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR, secondary},
        {wxRIBBON_ART_BUTTON_BAR_HOVER_BORDER_COLOUR, border},
        {wxRIBBON_ART_BUTTON_BAR_HOVER_BACKGROUND_TOP_COLOUR, hover},
        {wxRIBBON_ART_BUTTON_BAR_HOVER_BACKGROUND_TOP_GRADIENT_COLOUR, hover},
        {wxRIBBON_ART_BUTTON_BAR_HOVER_BACKGROUND_COLOUR, hover},
        {wxRIBBON_ART_BUTTON_BAR_HOVER_BACKGROUND_GRADIENT_COLOUR, hover},
        {wxRIBBON_ART_BUTTON_BAR_ACTIVE_BORDER_COLOUR, border},
        {wxRIBBON_ART_BUTTON_BAR_ACTIVE_BACKGROUND_TOP_COLOUR, pressed},
        {wxRIBBON_ART_BUTTON_BAR_ACTIVE_BACKGROUND_TOP_GRADIENT_COLOUR, pressed},
        {wxRIBBON_ART_BUTTON_BAR_ACTIVE_BACKGROUND_COLOUR, pressed},
        {wxRIBBON_ART_BUTTON_BAR_ACTIVE_BACKGROUND_GRADIENT_COLOUR, pressed},
        {wxRIBBON_ART_PAGE_TOGGLE_FACE_COLOUR, secondary},
        {wxRIBBON_ART_PAGE_TOGGLE_HOVER_FACE_COLOUR, text},
        {wxRIBBON_ART_PANEL_BUTTON_FACE_COLOUR, secondary},
        {wxRIBBON_ART_PANEL_BUTTON_HOVER_FACE_COLOUR, text},
    };
    // The art provider is changed in place; the ribbon shows the new colours once it is drawn
    // again.
    for (const auto& entry : colours)
        art.SetColour(entry.id, entry.colour);
}
