/*
 * Declares a form that holds each value twice, as a public string and in a child control, so that
 * access to the record and access to the controls stay separate steps. The control pointers are
 * raw because a wxWidgets window deletes its children itself.
 */
#pragma once
// The binder entry's form: its name above two tabs, the comment on the first and the
// file name on "Eigenschaften".

#include "project/ui/RecordForm.h"

#include <memory>

class CMappeneintrag;
class CMemoEdit;
class CNotifyChangeEdit;
class CTransparentStatic;
class wxNotebook;

class CMappeneintrag_Dialog : public CRecordForm
{
public:
    static constexpr UINT TemplateId = 12577;
    static constexpr int NameEditId = 1000;
    static constexpr int NameLabelId = 1001;
    static constexpr int TabsId = 1002;
    static constexpr int CommentEditId = 1003;
    static constexpr int FileNameEditId = 1004;
    static constexpr int FileNameLabelId = 1005;

    CMappeneintrag_Dialog();
    ~CMappeneintrag_Dialog() override;

    bool Create(wxWindow* pParent, wxWindowID id = wxID_ANY);

    void SetEntry(CTreeEntry* pEntry) override;
    void LoadFromRecord() override;
    void StoreToRecord() override;
    void SetEditable(int bEditable) override;

    wxNotebook* GetTabs() const { return m_pTabs; }
    // Borrowed by the caller and null until Create has nearly finished; the form keeps ownership.
    CFormTabs* GetFormTabs() const { return m_pFormTabs.get(); }

    CString m_Bezeichnung;
    CString m_Kommentar;
    CString m_Dateiname;

protected:
    void BuildLayout(CVerticalLayout& layout) override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CMappeneintrag* m_pEintrag = nullptr;
    CFormNameField m_Name;
    wxNotebook* m_pTabs = nullptr;
    CMemoEdit* m_pCommentEdit = nullptr;
    CTransparentStatic* m_pFileNameLabel = nullptr;
    CNotifyChangeEdit* m_pFileNameEdit = nullptr;
    // As a member it is destroyed before the base class part, which the child windows it was given
    // belong to.
    std::unique_ptr<CFormTabs> m_pFormTabs;
};
