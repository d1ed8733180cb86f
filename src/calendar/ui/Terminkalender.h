#pragma once
// The docking pane "Terminkalender": it owns the calendar model and the view that fills
// it, with the menu button "Aktualisieren" floating in the right end of the view's
// header (the view's child; the view keeps that end of its header free). It hands the model's add step to the
// documents' calendar walk while it lives, keeps the chosen mode in the profile and answers the shell's
// calendar entries.

#include "calendar/CalendarModel.h"
#include "shell/ShellPanes.h"

#include <wx/panel.h>

#include <memory>

class CKalenderAnsicht;
class CMenu;
class CMFCMenuButton;

class CTerminkalender : public wxPanel, public ICalendarPane
{
public:
    static constexpr int paneId = 1568;
    static constexpr int refreshButtonId = 1000;
    static constexpr UINT refreshTextId = 19525;
    static constexpr UINT refreshMenuId = 19526;
    static constexpr int refreshAllId = 19527;
    static constexpr int refreshBelowMarkedId = 19528;

    CTerminkalender();
    // Takes the model's add step out of the calendar walk first.
    ~CTerminkalender() override;

    bool Create(wxWindow* pParent, wxWindowID nId = paneId);

    bool IsVisible() override { return IsShown(); }
    void ResetEntries() override;
    void RebuildCalendar() override;

    // The view and the button for a client size, at the pane's resolution.
    void LayoutChildren(int cx, int cy);
    void OnRefreshAll();
    void OnRefreshBelowMarked();
    // After a change of language: the refresh menu and its button's text; the view drawn anew.
    void UpdateLanguageTexts();

    CKalenderAnsicht* GetView() const { return m_pView; }
    CMFCMenuButton* GetRefreshButton() const { return m_pRefreshButton; }
    CCalendarModel& GetModel() { return m_Model; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnViewChanged(wxCommandEvent& event);
    void OnRefreshButton(wxCommandEvent& event);
    void OnMenuCommand(wxCommandEvent& event);

    CCalendarModel m_Model;
    bool m_bFirstPaint = true;
    CKalenderAnsicht* m_pView = nullptr;
    CMFCMenuButton* m_pRefreshButton = nullptr;
    std::unique_ptr<CMenu> m_pRefreshMenu;
};
