#pragma once
// The folder list pane "Ordnerliste": a filter and the list of the folders and archives
// of the active project whose names contain it. 1500 ms after the last change of the
// filter the folder search fills the list; one button lists at once, the other empties
// the filter first. From a row the user goes to the folder in the project tree or
// moves the marked documents into it.

#include "panes/FolderSearch.h"
#include "shell/ShellPanes.h"
#include "ui/layout/VerticalLayout.h"

#include <wx/panel.h>

class CMFCButton;
class CNotifyChangeEdit;
class COrdnerListctrl;
class CTransparentStatic;

class COrdnerliste : public wxPanel, public IFolderListPane, public IFolderListValues
{
public:
    static constexpr int paneId = 1564;
    static constexpr UINT CaptionId = 11065;
    static constexpr int LabelId = 1000;
    static constexpr int FilterId = 1001;
    static constexpr int ListFoldersId = 1002;
    static constexpr int ClearAndListId = 1003;
    static constexpr int ListId = 1004;

    COrdnerliste() = default;
    // Takes the pane out of the folder search's seams first, then the list goes.
    ~COrdnerliste() override;

    // Builds the controls and the layout and installs the pane as the folder search's
    // receiver of rows; false when a child can't be made.
    bool Create(wxWindow* pParent, wxWindowID nId = paneId);

    // The seams of the shell.
    bool IsVisible() override { return IsShown(); }
    void RunFolderSearch() override;

    // The seams of the folder search.
    CString GetFilterText() override;
    void DeleteAllRows() override;

    // The buttons lose their texts, the column gets its title anew.
    void UpdateLanguageTexts();
    void RecalcLayout();

    COrdnerListctrl* GetList() const { return m_pList; }
    CNotifyChangeEdit* GetFilterEdit() const { return m_pEdit; }

    void OnListFolders();
    void OnClearAndList();

private:
    wxSize DoGetBestClientSize() const override;
    void OnButton(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    CTransparentStatic* m_pLabel = nullptr;
    CNotifyChangeEdit* m_pEdit = nullptr;
    // 1002 and 1003.
    CMFCButton* m_pButtons[2] = {};
    COrdnerListctrl* m_pList = nullptr;
    CVerticalLayout m_Layout;
};
