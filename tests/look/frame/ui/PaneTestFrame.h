#pragma once
// A main window stand-in with the nine panes "Pane-<id>" in its docking manager, their
// German captions, and the commands and pane savings it receives recorded. It has no tab
// groups: a pane is open while the docking manager shows it.

#include "../../../look/ui/DpiFrame.h"

#include "look/PaneLayouts.h"
#include "shell/MainWindowLook.h"
#include "support/ToolkitWaits.h"

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/panel.h>

#include <vector>

class CPaneTestFrame : public CDpiFrame
{
public:
    // Panes with an empty caption have no window text.
    explicit CPaneTestFrame(const std::vector<int>& shown, bool bCaptions = true) : CDpiFrame(96, wxSize(1280, 800))
    {
        m_Manager.SetManagedWindow(this);
        m_Manager.AddPane(new wxPanel(this), wxAuiPaneInfo().Name(wxT("Client")).CenterPane()); // owned by the frame
        const wchar_t* captions[] = {L"Dokumentenansicht", L"Preview",        L"Verzeichnisbaum",
                                     L"Ordnerliste",       L"Suchfenster",    L"Index",
                                     L"KI-Analysen",       L"Terminkalender", L"Vorlagen"};
        for (size_t i = 0; i < PaneRows.size(); ++i)
        {
            const int id = PaneRows[i].PaneId;
            m_Manager.AddPane(new wxPanel(this), // owned by the frame
                              wxAuiPaneInfo()
                                  .Name(wxString::Format(wxT("Pane-%d"), id))
                                  .Caption(bCaptions ? wxString(captions[i]) : wxString())
                                  .Bottom()
                                  .Show(std::find(shown.begin(), shown.end(), id) != shown.end()));
        }
        m_Manager.Update();
        Bind(wxEVT_MENU, [this](wxCommandEvent& event) { Commands.push_back(event.GetId()); });
    }
    ~CPaneTestFrame() override { m_Manager.UnInit(); }

    wxAuiManager& Manager() { return m_Manager; }
    bool Shown(int nPaneId) { return m_Manager.GetPane(wxString::Format(wxT("Pane-%d"), nPaneId)).IsShown(); }
    // Its panes as a frame hands them to the look; each saving counts one.
    FramePanes Panes(int& saves)
    {
        return {[this](int nPaneId) { return Shown(nPaneId); }, [](int) { return false; },
                [this](int nPaneId, bool bShow)
                {
                    m_Manager.GetPane(wxString::Format(wxT("Pane-%d"), nPaneId)).Show(bShow);
                    m_Manager.Update();
                },
                [&saves] { ++saves; }};
    }
    std::vector<int> ShownPanes()
    {
        std::vector<int> shown;
        for (const PaneRow& row : PaneRows)
            if (Shown(row.PaneId))
                shown.push_back(row.PaneId);
        return shown;
    }

    std::vector<int> Commands;

private:
    wxAuiManager m_Manager;
};
