#pragma once
// The docking pane "Verzeichnisbaum": the scan input directory as a tree with its buttons
// to refresh it, to take the selected file over as a document or as a follow page, and
// to change the directory, and the check box that has taken-over files renamed. The
// main window reaches it through the shell's scan-input entry.

#include "shell/ShellPanes.h"
#include "ui/layout/VerticalLayout.h"

#include <wx/panel.h>

#include <array>

class CCheckBox;
class CMFCButton;
class CScanInDirTreeCtrl;

class CVerzeichnisbaum : public wxPanel, public IScanInputPane
{
public:
    static constexpr int paneId = 1545;
    static constexpr int refreshId = 1000;
    static constexpr int takeOverId = 1001;
    static constexpr int followPageId = 1002;
    static constexpr int changeFolderId = 1003;
    static constexpr int treeId = 1004;
    static constexpr int renameId = 1005;

    CVerzeichnisbaum();

    bool Create(wxWindow* pParent, wxWindowID id = paneId);

    CScanInDirTreeCtrl* GetTree() const { return m_pTree; }
    CMFCButton* GetButton(int id) const;
    CCheckBox* GetRenameCheck() const { return m_pRename; }

    // The scan-input entry of the shell.
    void ClearPreviewMark() override;
    void Show() override;
    void ShowNewScanInputFile(const CString& path) override;

    void OnRefresh();
    void OnTakeOver();
    void OnTakeOverAsFollowPage();
    void OnChangeScanInputFolder();
    void RecalcLayout();
    // After a change of language: the buttons' texts anew where they fit.
    void UpdateLanguageTexts() { RecalcLayout(); }

private:
    wxSize DoGetBestClientSize() const override;
    bool CreateButtons();
    void BuildLayout();
    // The buttons' labels where the row holds them, else their images alone.
    void ShowLabelsIfTheyFit(int width);
    void OnButton(wxCommandEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    std::array<CMFCButton*, 4> m_Buttons{};
    CScanInDirTreeCtrl* m_pTree = nullptr;
    CCheckBox* m_pRename = nullptr;
    CVerticalLayout m_Layout;
};

// Fills the main window's pane registration for the pane.
void RegisterScanInputPane();
