#pragma once
// The command search: a small tool window over the main window in which the user types
// part of a command's name or a keyword and runs a command of the ribbon from the list.
// It is made on first use and kept, hidden between uses, until the main window goes.

#include "look/CommandSearch.h"

#include <wx/frame.h>

#include <vector>

class wxListCtrl;
class wxListEvent;
class wxTextCtrl;

class CCommandSearchDlg : public wxFrame
{
public:
    static constexpr int EditId = 9101;
    static constexpr int ListId = 9102;

    explicit CCommandSearchDlg(wxWindow* pMainFrame);

    // The title in the current language, the commands collected again, the query emptied.
    void Open(const RibbonModel& model);
    void CollectCommands(const RibbonModel& model);
    void FilterList();
    // Hides the window, then queues the selected row's command to the main window.
    void ExecuteSelected();

    wxTextCtrl* GetEdit() const { return m_pEdit; }
    wxListCtrl* GetList() const { return m_pList; }
    const std::vector<UINT>& GetShownIds() const { return m_arShownIds; }

private:
    void OnSize(wxSizeEvent& event);
    void OnSearchTextChanged(wxCommandEvent& event);
    void OnListDblClk(wxListEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnClose(wxCloseEvent& event);
    void SelectRow(int nRow);
    int Scaled(int size) const;

    wxWindow* m_pMainFrame;
    wxWindow* m_pPanel;
    wxTextCtrl* m_pEdit;
    wxListCtrl* m_pList;
    std::vector<CommandSearchEntry> m_arCommands;
    std::vector<UINT> m_arShownIds;
};

// Command 6071: the main window's search window, made on first use.
void OpenCommandSearch(wxWindow* pMainFrame, const RibbonModel& model);
// The main window's search window; null before the first search.
CCommandSearchDlg* FindCommandSearch(wxWindow* pMainFrame);
