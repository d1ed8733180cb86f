#pragma once
// The form of a record whose one field is its name: the session server and the folders
// of web users and web sessions. The label 1001 "Name" and the edit 1000 in one row.

#include "web/ui/WebRecordForm.h"

class CNotifyChangeEdit;
class CWebFolderRecord;

class CWebNameForm : public CWebRecordForm
{
public:
    static constexpr int NameEditId = 1000;
    static constexpr int NameLabelId = 1001;

    bool Create(wxWindow* pParent, wxWindowID id = wxID_ANY);

    // Keeps the record as the form's kind of record (none when it is another) and as a
    // plain record.
    void SetEntry(CTreeEntry* pEntry) override;
    void LoadFromRecord() override;
    void StoreToRecord() override;
    void SetEditable(int bEditable) override;

    CString GetNameText() const { return m_Name; }
    void SetNameText(const CString& name) { m_Name = name; }
    CWebFolderRecord* GetRecord() const { return m_pRecord; }

protected:
    CWebNameForm(UINT nIDTemplate, UINT nTitleStringId, const CString& helpPage, int& sizingFlag,
                 CRuntimeClass* pRecordClass);

    void BuildLayout(CVerticalLayout& layout) override;
    void ExchangeControls(CDataExchange* pDX) override;

private:
    CRuntimeClass* m_pRecordClass;
    CWebFolderRecord* m_pRecord = nullptr;
    CNotifyChangeEdit* m_pNameEdit = nullptr;
    CString m_Name;
};

// The session server's form on template 19143, header "SessionServer".
class CSessionServer_Dialog : public CWebNameForm
{
public:
    static constexpr UINT TemplateId = 19143;
    CSessionServer_Dialog();
};

// The web users folder's form on template 19118, header "WebUsers".
class CWebUsers_Dialog : public CWebNameForm
{
public:
    static constexpr UINT TemplateId = 19118;
    CWebUsers_Dialog();
};

// The web sessions folder's form on template 19127, header "WebSessions".
class CWebSessions_Dialog : public CWebNameForm
{
public:
    static constexpr UINT TemplateId = 19127;
    CWebSessions_Dialog();
};
