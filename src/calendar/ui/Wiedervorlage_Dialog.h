#pragma once
// The follow-up's form: designation, due date and due time above two tabs, the remark
// on "Bemerkung" and the done mark with its date and time on "Erledigt". Ticking the
// done mark fills the done date with today.

#include "platform/OleDateTime.h"
#include "project/ui/RecordForm.h"

#include <memory>

class CCheckBox;
class CDateEdit;
class CMemoEdit;
class CNotifyChangeEdit;
class CTransparentStatic;
class CWiedervorlage;
class wxNotebook;

class CWiedervorlage_Dialog : public CRecordForm
{
public:
    static constexpr UINT TemplateId = 12559;
    static constexpr int NameEditId = 1000;
    static constexpr int NameLabelId = 1001;
    static constexpr int DateLabelId = 1002;
    static constexpr int DateEditId = 1003;
    static constexpr int TimeLabelId = 1004;
    static constexpr int TimeEditId = 1005;
    static constexpr int TabsId = 1006;
    static constexpr int RemarkEditId = 1007;
    static constexpr int DoneBoxId = 1008;
    static constexpr int DoneDateLabelId = 1009;
    static constexpr int DoneDateEditId = 1010;
    static constexpr int DoneTimeLabelId = 1011;
    static constexpr int DoneTimeEditId = 1012;

    CWiedervorlage_Dialog();
    // Deletes the attached object, if any.
    ~CWiedervorlage_Dialog() override;

    bool Create(wxWindow* pParent, wxWindowID id = wxID_ANY);

    // Keeps the record as the shown follow-up when it is one.
    void SetEntry(CTreeEntry* pEntry) override;
    void LoadFromRecord() override;
    // Every working copy that differs from the follow-up's field is set and marks the form changed.
    void StoreToRecord() override;
    void SetEditable(int bEditable) override;

    // The done mark of the follow-up from the check box; its date and time enabled with it.
    void UpdateDoneControls();
    void OnErledigtClicked();

    wxNotebook* GetTabs() const { return m_pTabs; }
    CFormTabs* GetFormTabs() const { return m_pFormTabs.get(); }

    CString m_Bezeichnung;
    COleDateTime m_Datum;
    CString m_Zeit;
    CString m_Bemerkung;
    COleDateTime m_Datum_erledigt;
    CString m_Zeit_erledigt;
    int m_erledigt = 0;

protected:
    void BuildLayout(CVerticalLayout& layout) override;
    void AfterInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnSize(wxSizeEvent& event);

    CWiedervorlage* m_pFollowUp = nullptr;
    CFormNameField m_Name;
    CTransparentStatic* m_pDateLabel = nullptr;
    CDateEdit* m_pDateEdit = nullptr;
    CTransparentStatic* m_pTimeLabel = nullptr;
    CNotifyChangeEdit* m_pTimeEdit = nullptr;
    wxNotebook* m_pTabs = nullptr;
    CMemoEdit* m_pRemarkEdit = nullptr;
    CCheckBox* m_pDoneBox = nullptr;
    CTransparentStatic* m_pDoneDateLabel = nullptr;
    CDateEdit* m_pDoneDateEdit = nullptr;
    CTransparentStatic* m_pDoneTimeLabel = nullptr;
    CNotifyChangeEdit* m_pDoneTimeEdit = nullptr;
    std::unique_ptr<CFormTabs> m_pFormTabs;
};
