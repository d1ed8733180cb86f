#pragma once
// A folder picker bound to an edit: it opens at the edit's folder and writes the chosen
// folder back into it. The picking itself goes through the folder-picker seam.

#include "platform/CString.h"
#include "platform/Object.h"

class wxWindow;

class CDirectorySelection : public CObject
{
    DECLARE_DYNAMIC(CDirectorySelection)
public:
    // Without a result edit.
    CDirectorySelection(const CString& title, const CString& startFolder, wxWindow* pOwner);
    // The edit is also the owner; the picker starts at the edit's text.
    CDirectorySelection(wxWindow* pResultEdit, const CString& title);

    virtual CString GetTitle() const { return m_Title; }
    virtual void SetTitle(const CString& title) { m_Title = title; }
    virtual CString GetStartFolder() const { return m_StartFolder; }
    virtual void SetStartFolder(const CString& folder) { m_StartFolder = folder; }
    virtual wxWindow* GetResultEdit() const { return m_pResultEdit; }
    virtual void SetResultEdit(wxWindow* pEdit) { m_pResultEdit = pEdit; }
    virtual wxWindow* GetOwner() const { return m_pOwner; }
    virtual void SetOwner(wxWindow* pOwner) { m_pOwner = pOwner; }
    virtual CString GetSelectedPath() const { return m_SelectedPath; }
    virtual void SetSelectedPath(const CString& path) { m_SelectedPath = path; }
    // The folder selected when the picker opens: the start folder, else the current one.
    virtual CString OnInitialized();

    // 1 when a folder was chosen: it becomes the selected path, the result edit shows it
    // and the start folder becomes its last part. 0 when the user cancelled.
    virtual int Browse();

private:
    CString m_Title;
    CString m_StartFolder;
    wxWindow* m_pResultEdit = nullptr; // not owned
    wxWindow* m_pOwner = nullptr;      // not owned
    CString m_SelectedPath;
};
