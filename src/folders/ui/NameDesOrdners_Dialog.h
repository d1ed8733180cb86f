/*
 * Declares a modal dialog that edits a copy of the object's name, so the object itself stays
 * unchanged until the text is taken over after the dialog has closed.
 */
#pragma once
// The folder-name dialog: one edit for the name of the new folder, OK and Cancel.

#include "ui/dialogs/PlainDialog.h"

class CMFCButton;
class CNameDesOrdners;
class CNotifyChangeEdit;

class CNameDesOrdners_Dialog : public CPlainDialog
{
public:
    static constexpr int OkId = 1;
    static constexpr int CancelId = 2;
    static constexpr UINT TemplateId = 1363;
    static constexpr int LabelId = 5500;
    static constexpr int NameEditId = 5501;

    CNameDesOrdners_Dialog(CNameDesOrdners* pObject, wxWindow* pParent);

    void LoadParameters() override;

    CString m_Name;

protected:
    BOOL CreateTemplateControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // May be null; LoadParameters then leaves m_Name as it is.
    CNameDesOrdners* m_pObject;
    CNotifyChangeEdit* m_pNameEdit = nullptr;
    CMFCButton* m_pCancelButton = nullptr;
};
