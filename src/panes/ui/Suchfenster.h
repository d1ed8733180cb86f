#pragma once
// The search pane "Suchfenster": a search text, a scope (the whole project or the part
// below the marked record) and one of eight kinds of search; two seconds after the last
// change of the text the search job fills the result list below. Buttons search at
// once, clear the text and search, copy the listed documents into a folder or list them
// on the clipboard, and set the review marks of the selected document.

#include "panes/Suchen.h"
#include "shell/ShellPanes.h"
#include "ui/layout/VerticalLayout.h"

#include <wx/panel.h>

class CMFCButton;
class CNotifyChangeEdit;
class CSuchListctrl;
class CTransparentStatic;
class wxChoice;

class CSuchfenster : public wxPanel, public ISearchPane, public ISearchPaneValues
{
public:
    static constexpr int paneId = 1563;
    static constexpr UINT CaptionId = 11053;
    static constexpr int LabelId = 1000;
    static constexpr int ScopeId = 1001;
    static constexpr int ModeId = 1002;
    static constexpr int SearchTextId = 1003;
    static constexpr int StartSearchId = 1004;
    static constexpr int ClearAndSearchId = 1005;
    static constexpr int CopyToDirectoryId = 1006;
    static constexpr int CopyToClipboardId = 1007;
    static constexpr int ListId = 1008;
    static constexpr int MarkToDeleteId = 1009;
    static constexpr int MarkToCheckId = 1010;
    static constexpr int MarkCheckedId = 1011;

    CSuchfenster() = default;
    // Takes the pane out of the search's seams first, then the list goes.
    ~CSuchfenster() override;

    // Builds the controls and the layout and installs the pane as the search's receiver
    // of rows; false when a child can't be made.
    bool Create(wxWindow* pParent, wxWindowID nId = paneId);

    // The seams of the shell.
    bool IsVisible() override { return IsShown(); }
    CObject* SelectNextHit() override;

    // The seams of the search job.
    CString GetSearchText() override;
    int GetScope() override;
    int GetMode() override;
    void ClearResults() override;

    // Both choices refilled and on their first item, the button texts and column titles anew.
    void UpdateLanguageTexts();
    void FillScopeCombo();
    void FillModeCombo();
    void RecalcLayout();

    CSuchListctrl* GetList() const { return m_pList; }
    wxChoice* GetScopeCombo() const { return m_pScope; }
    wxChoice* GetModeCombo() const { return m_pMode; }
    CNotifyChangeEdit* GetSearchEdit() const { return m_pEdit; }

    void OnStartSearch();
    void OnClearAndSearch();
    void OnCopyToDirectory();
    void OnCopyToClipboard();

private:
    wxSize DoGetBestClientSize() const override;
    // The pane's three arrangements, from the widest to the narrowest.
    void BuildLayouts();
    void OnButton(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    int m_bCombosInitialised = 0;
    CTransparentStatic* m_pLabel = nullptr;
    wxChoice* m_pScope = nullptr;
    wxChoice* m_pMode = nullptr;
    CNotifyChangeEdit* m_pEdit = nullptr;
    // 1004 to 1007, then 1009 to 1011.
    CMFCButton* m_pButtons[7] = {};
    CSuchListctrl* m_pList = nullptr;
    CVerticalLayout m_Layout;
    CVerticalLayout m_TwoRowLayout;
    CVerticalLayout m_NarrowLayout;
};
