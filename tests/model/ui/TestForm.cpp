/*
 * A small tree form with one edit and one check box, used to observe its base class. Values travel
 * from the record to the members in LoadFromRecord, between members and controls in
 * DoDataExchange, and back to the record in StoreToRecord. Counters in these methods show tests
 * which steps ran.
 */
#include "TestForm.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "platform/wx/FrameworkExchanges.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/CreateEditEx.h"
#include "ui/controls/NotifyChangeEdit.h"

CTestForm::CTestForm() : CTreeFormView(TemplateId)
{
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { ++m_nSizeEvents; });
}

bool CTestForm::Create(wxWindow* pParent, wxWindowID id)
{
    if (!CTreeFormView::Create(pParent, id))
        return false;
    m_pNameEdit = new CNotifyChangeEdit; // a child of the form once created
    if (!CreateEditEx(*m_pNameEdit, CString(), this, NameEditId))
        return false;
    m_pNameEdit->SetSize(10, 10, 200, 24);
    m_pFlagBox = new CCheckBox(this, FlagBoxId, wxT("Markiert"), wxPoint(10, 40), wxSize(200, 24)); // a child
    m_pFlagBox->m_ToggledSignal.Connect(&GetSlot());
    GetSlot().AddSignal(&m_pFlagBox->m_ToggledSignal);
    return true;
}

void CTestForm::LoadFromRecord()
{
    ++m_nLoads;
    if (!IsValidPtr(GetEntry()))
        return;
    m_Name = GetRecord()->m_Name;
    m_nFlag = GetRecord()->m_nFlag;
}

void CTestForm::StoreToRecord()
{
    ++m_nStores;
    CTestRecord* pRecord = GetRecord();
    if (!IsValidPtr(pRecord))
        return;
    if (pRecord->m_Name != m_Name)
    {
        SetChanged(1);
        pRecord->m_Name = m_Name;
    }
    if (pRecord->m_nFlag != m_nFlag)
    {
        SetChanged(1);
        pRecord->m_nFlag = m_nFlag;
    }
    // This asks the form's flag, not the comparisons above, so a flag still set from before also
    // recalculates.
    if (GetChanged())
        Recalculate();
}

void CTestForm::OnSignal(CSignalParameter*)
{
    CTestRecord* pRecord = GetRecord();
    OnCheckBoxClicked(m_pFlagBox, m_nFlag, pRecord, pRecord ? &pRecord->m_nFlag : nullptr);
}

void CTestForm::DoDataExchange(CDataExchange* pDX)
{
    ++m_nExchanges;
    // The callback is taken out before it runs, so it fires once even if it starts another
    // exchange.
    if (m_DuringExchange)
        std::exchange(m_DuringExchange, nullptr)();
    DDX_Text(pDX, NameEditId, m_Name);
    DDX_Check(pDX, FlagBoxId, m_nFlag);
}
