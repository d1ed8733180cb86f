#pragma once
// The pane arrangements dialog: the five built-in and the saved arrangements, the panes
// each shows, and applying, capturing, saving under a name and deleting them. Every change
// is written to the profile at once; the dialog keeps no copy of its own.

#include "look/PaneLayouts.h"
#include "look/frame/ui/PaneDescriptors.h"
#include "ui/dialogs/PlainDialog.h"

#include <vector>

class wxListBox;
class wxListCtrl;
class wxTextCtrl;

struct PaneLayoutEntry
{
    CString Name;
    std::vector<int> PaneIds;
    // One of the five built-in arrangements.
    bool Suggested;
};

class CPaneConfigDlg : public CPlainDialog
{
public:
    static constexpr int LayoutListId = 2001;
    static constexpr int PaneListId = 2002;
    static constexpr int NameEditId = 2003;
    static constexpr int CaptureId = 2004;
    static constexpr int SaveId = 2005;
    static constexpr int DeleteId = 2006;
    static constexpr int ApplyId = 2007;
    static constexpr int CloseId = 2;

    // Start mode 0 manages, 1 captures the panes shown now.
    CPaneConfigDlg(wxWindow* pMainFrame, int nStartMode, wxWindow* pParent);

    wxListBox* GetLayoutList() const { return m_pLayouts; }
    wxListCtrl* GetPaneList() const { return m_pPanes; }
    wxTextCtrl* GetNameEdit() const { return m_pName; }
    const std::vector<PaneLayoutEntry>& GetEntries() const { return m_entries; }

protected:
    BOOL CreateTemplateControls() override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(int nId) override;

private:
    void RebuildEntries();
    // Selects the last saved entry of that name, in any case; else nothing.
    void FillLayoutList(const CString& name);
    void UpdateButtons();
    void CheckPanes(const std::vector<int>& paneIds);
    std::vector<int> GetCheckedPaneIds() const;
    void OnSelChangeLayouts();
    void OnApply();
    void OnSave();
    void OnCaptureCurrent();
    void OnDelete();

    wxWindow* m_pMainFrame;
    int m_nStartMode;
    std::vector<PaneDescriptor> m_descriptors;
    std::vector<PaneLayoutEntry> m_entries;
    wxListBox* m_pLayouts = nullptr;
    wxListCtrl* m_pPanes = nullptr;
    wxTextCtrl* m_pName = nullptr;
};
