#pragma once
// The web user's form on template 19111: surname, first name, login name, the password
// masked, and the automatic log-out as a time "HH:MM" in the fixed-pitch font. The
// administrator flag has no control. The password is shown masked only; it goes into no
// tip, status text or log.

#include "web/ui/WebRecordForm.h"

class CNotifyChangeEdit;
class CWebUser;

class CWebUser_Dialog : public CWebRecordForm
{
public:
    static constexpr UINT TemplateId = 19111;
    static constexpr int NachnameEditId = 1000;
    static constexpr int NachnameLabelId = 1001;
    static constexpr int VornameEditId = 1002;
    static constexpr int VornameLabelId = 1003;
    static constexpr int AnmeldenameEditId = 1004;
    static constexpr int AnmeldenameLabelId = 1005;
    static constexpr int PasswortEditId = 1006;
    static constexpr int PasswortLabelId = 1007;
    static constexpr int AusloggenEditId = 1008;
    static constexpr int AusloggenLabelId = 1009;

    CWebUser_Dialog();

    bool Create(wxWindow* pParent, wxWindowID id = wxID_ANY);

    void SetEntry(CTreeEntry* pEntry) override;
    void LoadFromRecord() override;
    void StoreToRecord() override;
    void SetEditable(int bEditable) override;

    CWebUser* GetRecord() const { return m_pUser; }

protected:
    void BuildLayout(CVerticalLayout& layout) override;
    void ExchangeControls(CDataExchange* pDX) override;

private:
    CWebUser* m_pUser = nullptr;
    CNotifyChangeEdit* m_pNachnameEdit = nullptr;
    CNotifyChangeEdit* m_pVornameEdit = nullptr;
    CNotifyChangeEdit* m_pAnmeldenameEdit = nullptr;
    CNotifyChangeEdit* m_pPasswortEdit = nullptr;
    CNotifyChangeEdit* m_pAusloggenEdit = nullptr;
    CString m_Nachname;
    CString m_Vorname;
    CString m_Anmeldename;
    CString m_Passwort;
    CString m_AutomatischAusloggen;
};
