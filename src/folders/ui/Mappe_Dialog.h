/*
 * Declares a record form that keeps two public strings apart from the controls showing them, with
 * overrides that move the values. The record and control pointers start as null, since the
 * constructor takes neither a record nor a parent window.
 */
#pragma once
// The binder's form: its name and its comment.

#include "project/ui/RecordForm.h"

class CMappe;
class CMemoEdit;
class CTransparentStatic;

class CMappe_Dialog : public CRecordForm
{
public:
    // Control ids need to be unique only within one form, so CMappeneintrag_Dialog can start at
    // 1000 as well.
    static constexpr UINT TemplateId = 12568;
    static constexpr int NameEditId = 1000;
    static constexpr int NameLabelId = 1001;
    static constexpr int CommentEditId = 1002;
    static constexpr int CommentLabelId = 1003;

    CMappe_Dialog();

    bool Create(wxWindow* pParent, wxWindowID id = wxID_ANY);

    void SetEntry(CTreeEntry* pEntry) override;
    void LoadFromRecord() override;
    void StoreToRecord() override;
    void SetEditable(int bEditable) override;

    CString m_Bezeichnung;
    CString m_Kommentar;

protected:
    void BuildLayout(CVerticalLayout& layout) override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CMappe* m_pMappe = nullptr;
    CFormNameField m_Name;
    CTransparentStatic* m_pCommentLabel = nullptr;
    CMemoEdit* m_pCommentEdit = nullptr;
};
