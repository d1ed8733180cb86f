#pragma once
// The prompt-template pane "KI-Analysen": lists the templates of the folder setting
// "PythonScriptVerzeichnis" and turns the chosen one and the document marked in the
// project tree into a prompt, copied to the clipboard or run with the local model server,
// whose answer opens in a result window. It also creates, edits and deletes templates.

#include "platform/CString.h"
#include "shell/ShellPanes.h"

#include <wx/listctrl.h>
#include <wx/panel.h>

class wxButton;
class wxStaticText;

// The list of templates, one name a row.
// The prompt templates list gives up height first, down to a few rows.
inline constexpr int PromptListLeastHeight = 60;

class CScripteinfoListCtrl : public wxListCtrl
{
public:
    static constexpr int NameColumnWidth = 260;

    bool Create(wxWindow* pParent, wxWindowID nId);

    // The first selected row's text, or empty.
    CString GetSelectedTemplateName() const;
    // The first row equal to the name without regard to the case of A to Z.
    void SelectTemplateByName(const CString& name);
    // The rows anew from the folder; an empty setting leaves the list empty.
    void FillFromFolder();

    bool BuildPromptFromTemplate(CString& prompt, CString& name, CString& designation) const;
    void CopyPromptToClipboard();
    void RunPromptWithOllama();
    void EditTemplate();
    void DeleteTemplate();

private:
    // The least size of its place in the pane, whatever its rows and columns.
    wxSize DoGetBestClientSize() const override { return wxSize(80, PromptListLeastHeight); }
    void OnDoubleClick(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMenu(wxCommandEvent& event);
};

class CScripte : public wxPanel, public IPromptTemplatesPane
{
public:
    static constexpr int paneId = 1591;
    static constexpr int ListId = 1001;
    static constexpr int LabelId = 1003;
    static constexpr int CopyId = 1004;
    static constexpr int RunId = 1005;
    static constexpr int NewId = 1007;
    static constexpr UINT ContextMenuId = 11099;
    static constexpr int MenuCopyId = 11100;
    static constexpr int MenuRunId = 11142;
    static constexpr int MenuEditId = 11152;
    static constexpr int MenuDeleteId = 11153;

    CScripte() = default;
    ~CScripte() override;

    bool Create(wxWindow* pParent, wxWindowID nId = paneId);

    // Visible, or shown by the docking manager in any state.
    bool IsShown() override;
    // Refills the list, only while the pane is shown.
    void RefreshKiPromptTemplateList() override;
    void OnPromptResult(std::unique_ptr<CKiPromptRunResult> pResult) override;

    bool HasDocumentAndTemplate() const;
    void NewTemplate();
    void UpdateLanguageTexts();
    void RecalcLayout();

    CScripteinfoListCtrl* GetList() const { return m_pList; }
    wxButton* GetButton(int nId) const;

private:
    // The pane shows what fits in any area it is given; it asks for no more than it is made with.
    wxSize DoGetBestClientSize() const override { return wxSize(80, 80); }
    void OnSize(wxSizeEvent& event);

    wxStaticText* m_pLabel = nullptr;
    CScripteinfoListCtrl* m_pList = nullptr;
    wxButton* m_pCopy = nullptr;
    wxButton* m_pRun = nullptr;
    wxButton* m_pNew = nullptr;
};

// The pane's list anew, when there is a pane and it is shown.
void RefreshKiPromptTemplateList();
