#pragma once
// The editor of one prompt template, new or existing: its name and its prompt text, saved
// as "name.txt" in the template folder by "Speichern".

#include "platform/CString.h"

#include <wx/dialog.h>

class wxButton;
class wxStaticText;
class wxTextCtrl;

class CNewKiPromptDialog : public wxDialog
{
public:
    static constexpr int NameLabelId = 2001;
    static constexpr int NameEditId = 2002;
    static constexpr int PromptLabelId = 2003;
    static constexpr int PromptEditId = 2004;

    // A new template, named "Eigene_Vorlage", with the default prompt.
    explicit CNewKiPromptDialog(const CString& folder);
    // An existing template with the text of its file.
    CNewKiPromptDialog(const CString& folder, const CString& name, const CString& fileText);

    // Builds the window over the parent (the main window when null); false when it can't.
    bool Create(wxWindow* pParent = nullptr);
    // 1 after a successful save, 2 otherwise.
    int DoModal(wxWindow* pParent = nullptr);

    void LayoutControls();
    // The name the template was saved under; empty before.
    const CString& GetSavedName() const { return m_SavedName; }
    const CString& GetPromptText() const { return m_PromptText; }
    wxTextCtrl* GetNameEdit() const { return m_pNameEdit; }
    wxTextCtrl* GetPromptEdit() const { return m_pPromptEdit; }

    // The "Speichern" button's work: the dialog ends with OK only when the save succeeded.
    void OnOK(wxCommandEvent& event);

private:
    void OnSize(wxSizeEvent& event);
    void OnCharHook(wxKeyEvent& event);

    CString m_Folder;
    CString m_PreviousName;
    bool m_bEditMode = false;
    CString m_NameText;
    CString m_PromptText;
    CString m_SavedName;
    wxFont m_Font;
    wxStaticText* m_pNameLabel = nullptr;
    wxTextCtrl* m_pNameEdit = nullptr;
    wxStaticText* m_pPromptLabel = nullptr;
    wxTextCtrl* m_pPromptEdit = nullptr;
    wxButton* m_pSave = nullptr;
    wxButton* m_pCancel = nullptr;
};
