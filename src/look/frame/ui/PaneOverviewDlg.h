#pragma once
// The pane overview: a modeless window over the main window that lists the panes by group
// with whether and how each is shown, finds them by name, switches them on and off with a
// check box, jumps into one, shows or hides all listed, tidies the docking and leads on
// to the arrangements dialog. At most one is open.

#include "look/frame/ui/PaneDescriptors.h"

#include <wx/dialog.h>
#include <wx/timer.h>

#include <vector>

class CPaneOverviewModel;
class wxDataViewCtrl;
class wxDataViewEvent;
class wxTextCtrl;

class CPaneOverviewDlg : public wxDialog
{
public:
    static constexpr int FilterId = 2101;
    static constexpr int ListId = 2102;
    static constexpr int ShowAllId = 2103;
    static constexpr int HideAllId = 2104;
    static constexpr int ArrangeId = 2105;
    static constexpr int ManageId = 2106;
    static constexpr int HintId = 2107;
    static constexpr int CloseId = 2;
    static constexpr int RefreshMs = 500;

    explicit CPaneOverviewDlg(wxWindow* pMainFrame);
    ~CPaneOverviewDlg() override;

    void FillList();
    // Check marks and state texts brought up to date with the panes.
    void RefreshStates();
    void OpenPaneAt(int nRow);
    void ShowAllPanes(bool bShow);

    wxTextCtrl* GetFilter() const { return m_pFilter; }
    // The listed panes in row order, and what each row shows.
    std::vector<int> GetListedPanes() const;
    bool IsRowChecked(int nRow) const;
    CString GetRowState(int nRow) const;
    // Checks or unchecks a row as a click on its check box does.
    void ClickCheckBox(int nRow);

private:
    void OnPaneChecked(size_t nDescriptor, bool bChecked);
    void OnCharHook(wxKeyEvent& event);
    void OnButton(wxCommandEvent& event);
    void PlaceControls();
    void LayOutColumns();

    wxWindow* m_pMainFrame;
    std::vector<PaneDescriptor> m_descriptors;
    bool m_bRefreshing = false;
    wxTextCtrl* m_pFilter = nullptr;
    wxDataViewCtrl* m_pList = nullptr;
    CPaneOverviewModel* m_pModel = nullptr;
    wxTimer m_timer;
};

// Command 6072: the open overview to the front with its filter selected, else a new one.
void OpenPaneOverview(wxWindow* pMainFrame);
// The open overview; null when none is.
CPaneOverviewDlg* FindPaneOverview();
