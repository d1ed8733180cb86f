#pragma once
// One classic tool bar of the main window (control ids 251 to 255), a pane of the
// frame's docking manager: a control of our own, drawn in code, as the toolkit's tool
// bar can neither place buttons at computed places nor draw the frames of titled groups.
// Its content, layout and drawing are the window-free CAppToolBarModel; the bar draws
// the images over it, lights the button under the mouse and shows its label as tooltip
// and in the main window's message line, takes enabled and checked states from the
// command target's update handler, posts a click as the command's menu event to the
// command target, and offers the layout commands on a right click.

#include "look/AppToolBarModel.h"
#include "look/ToolbarConfig.h"
#include "look/ui/ToolbarImages.h"

#include <wx/control.h>

#include <memory>

class wxMenu;

class CAppToolBar : public wxControl
{
public:
    // Hidden and empty until it is filled; pCommandTarget receives its commands.
    CAppToolBar(wxWindow* pParent, wxWindowID id, wxWindow* pCommandTarget);

    // Buttons, groups, name and images from the configuration (none: an empty bar), the
    // images rendered from the SVG icons at nIconSize96 scaled to the bar's resolution.
    void FillFromConfig(const ToolbarConfig* pConfig, int nBar, int nIconSize96);
    // Lays the bar out for the orientation; true when that was another one.
    bool SetHorizontal(bool bHorizontal);
    bool IsHorizontal() const { return m_Model.IsHorizontal(); }
    // The size the layout needs, whatever least size the docking manager gave the window
    // for its last place.
    wxSize GetLayoutSize() const { return m_BestSize; }
    const CAppToolBarModel& GetModel() const { return m_Model; }
    const ToolbarImageSet& GetImages() const { return m_Images; }

    // The layout commands the bar offers on a right click.
    std::unique_ptr<wxMenu> MakeContextMenu() const;
    // A command chosen there goes to the command target; wxID_NONE does nothing.
    void RunContextCommand(int nId);
    // The states of the buttons' commands as the command target's update handler gives them.
    void UpdateButtonStates();

    bool AcceptsFocus() const override { return false; }
    void UpdateWindowUI(long flags = wxUPDATE_UI_NONE) override;

protected:
    wxSize DoGetBestSize() const override;

private:
    // The model laid out again, measured as it will be drawn.
    void Relayout(bool bHorizontal);
    void PostCommand(UINT nId);
    void SetHot(int nButton);
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);

    wxWindow* m_pCommandTarget;
    CAppToolBarModel m_Model;
    ToolbarImageSet m_Images;
    wxSize m_BestSize;
};
