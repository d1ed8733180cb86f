#pragma once
// The keyword index pane "Index": the keywords of the project, or of the part below the
// marked record, with the number of documents carrying each; selecting a keyword lists
// its documents on the right and shows the first. The index is rebuilt only on request
// (its refresh menu, the main window's commands and refresh job, an archive's content
// change) and otherwise shows the project as it was then.

#include "panes/KeywordIndex.h"
#include "platform/Menu.h"
#include "shell/ShellPanes.h"
#include "ui/layout/VerticalLayout.h"

#include <wx/panel.h>

class CIndexListctrl;
class CMFCButton;
class CMFCMenuButton;
class CSuchListctrl;

class CIndex : public wxPanel, public IKeywordIndexPane
{
public:
    static constexpr int paneId = 1565;
    static constexpr UINT CaptionId = 11076;
    static constexpr int RefreshButtonId = 1000;
    static constexpr int CopyToDirectoryId = 1001;
    static constexpr int CopyToClipboardId = 1002;
    static constexpr int KeywordListId = 1003;
    static constexpr int DocumentListId = 1004;
    static constexpr UINT RefreshMenuId = 11067;
    static constexpr int RebuildWholeId = 11068;
    static constexpr int RebuildBelowMarkedId = 11069;

    CIndex() = default;
    // Both lists go first, while the handlers they report to still exist.
    ~CIndex() override;

    // Builds the buttons, both lists and the layout; false when a child can't be made.
    bool Create(wxWindow* pParent, wxWindowID nId = paneId);

    // The seams of the shell.
    void DeleteAllItems() override;
    // Rebuilds the map below the record and lists it in ascending count order.
    void RebuildKeywordIndex(CObject* pRoot) override;
    void SortByKeyword() override;

    void AddKeywordRow(const CString& keyword, const CString& countText);
    // The document list refilled with the live documents of the keyword; the first is
    // shown. Nothing is listed for a keyword the last rebuild did not find.
    void ShowDocumentsOf(const CString& keyword);

    // The pane is shown, then the whole active project, or the part below the marked
    // record, is indexed and listed in keyword order.
    void OnRebuildWhole();
    void OnRebuildBelowMarked();
    // The command chosen from the refresh button's menu; a click without a choice does nothing.
    void OnRefreshButton();
    void OnCopyToDirectory();
    void OnCopyToClipboard();
    // After a change of language: the refresh menu and its button's text, the image
    // buttons without text, the lists' column titles.
    void UpdateLanguageTexts();

    CIndexListctrl* GetKeywordList() const { return m_pKeywords; }
    CSuchListctrl* GetDocumentList() const { return m_pDocuments; }
    CMFCMenuButton* GetRefreshButton() const { return m_pRefresh; }
    CKeywordIndex& GetIndex() { return m_Index; }

    void RecalcLayout();

private:
    wxSize DoGetBestClientSize() const override;
    void ShowPane();
    // Shown, emptied, rebuilt below the root the function finds (none: left empty),
    // then listed in keyword order.
    void ShowAndRebuild(CTreeEntry* (*findRoot)());
    void Rebuild(CTreeEntry* pRoot, int sortColumn);
    void OnButton(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    CKeywordIndex m_Index;
    CMenu m_Menu;
    CMFCMenuButton* m_pRefresh = nullptr;
    CMFCButton* m_pCopyToDirectory = nullptr;
    CMFCButton* m_pCopyToClipboard = nullptr;
    CIndexListctrl* m_pKeywords = nullptr;
    CSuchListctrl* m_pDocuments = nullptr;
    CVerticalLayout m_Layout;
};
