#pragma once
// The web session's form on template 19135: document, session id, the user chosen from
// the project's web users or typed, and the last access as date and time.
//
// The user combo lists the trimmed names of the project's web users when the form is
// made; typing lists the chooser's names that contain the text (case aside), and
// opening the empty combo lists them all. A name picked from the list, or a typed one
// when the combo loses the focus, goes into the record at once as a change of it: the
// changed flag, the observers told with the record as it was, the parent asked to show
// its data anew ("KELMOUPDATEDOCUMENT") and the views told. Leaving the combo always
// drops the session's link to its user; a stored new name drops it too.

#include "platform/OleDateTime.h"
#include "web/ui/WebRecordForm.h"

class CDateTimeEdit;
class CNotifyChangeEdit;
class CWebSession;
class wxComboBox;

class CWebSession_Dialog : public CWebRecordForm
{
public:
    static constexpr UINT TemplateId = 19135;
    static constexpr int DokumentEditId = 1000;
    static constexpr int DokumentLabelId = 1001;
    static constexpr int SessionkennungEditId = 1002;
    static constexpr int SessionkennungLabelId = 1003;
    static constexpr int BenutzerComboId = 1004;
    static constexpr int BenutzerLabelId = 1005;
    static constexpr int LetzterZugriffEditId = 1006;
    static constexpr int LetzterZugriffLabelId = 1007;
    // Two dates this close count as the same.
    static constexpr double SameMomentSeconds = 0.5;

    CWebSession_Dialog();

    bool Create(wxWindow* pParent, wxWindowID id = wxID_ANY);

    void SetEntry(CTreeEntry* pEntry) override;
    void LoadFromRecord() override;
    void StoreToRecord() override;
    // The edits read-only, the combo disabled.
    void SetEditable(int bEditable) override;

    CWebSession* GetRecord() const { return m_pSession; }
    COleDateTime GetLetzterZugriff() const { return m_LetzterZugriff; }
    void SetLetzterZugriff(const COleDateTime& date) { m_LetzterZugriff = date; }

    // The combo's list: the trimmed names of the project's web users, each once.
    void FillUserList();

protected:
    void BuildLayout(CVerticalLayout& layout) override;
    void ExchangeControls(CDataExchange* pDX) override;

private:
    // The chooser's names that contain the combo's text.
    void OnEditChangeUser();
    void OnDropDownUser(wxCommandEvent& event);
    void OnUserTextEvent(wxCommandEvent& event);
    void OnUserPicked(wxCommandEvent& event);
    void OnKillFocusUser(wxFocusEvent& event);
    // The name into the combo, the form's value and the record, as a change of the record.
    void StoreUserName(const CString& name);

    CWebSession* m_pSession = nullptr;
    CNotifyChangeEdit* m_pDokumentEdit = nullptr;
    CNotifyChangeEdit* m_pSessionkennungEdit = nullptr;
    wxComboBox* m_pBenutzerCombo = nullptr;
    CDateTimeEdit* m_pLetzterZugriffEdit = nullptr;
    CString m_Dokument;
    CString m_Sessionkennung;
    CString m_Benutzer;
    COleDateTime m_LetzterZugriff;
};
