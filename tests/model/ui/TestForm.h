#pragma once
// A record with a text and a flag and the form that edits it: an edit for the text and a
// check box for the flag, with the box connected to the shared check-box handler. The
// form counts what the base makes it do.

#include "model/TreeEntry.h"
#include "model/ui/TreeFormView.h"
#include "platform/CString.h"

class CCheckBox;
class CNotifyChangeEdit;

class CTestRecord : public CTreeEntry
{
public:
    CString m_Name;
    int m_nFlag = 0;
};

class CTestForm : public CTreeFormView
{
public:
    static constexpr UINT TemplateId = 29001;
    static constexpr int NameEditId = 2001;
    static constexpr int FlagBoxId = 2002;

    CTestForm();

    bool Create(wxWindow* pParent, wxWindowID id = wxID_ANY);

    void LoadFromRecord() override;
    void StoreToRecord() override;
    void Recalculate() override { ++m_nRecalculations; }
    void OnSignal(CSignalParameter* pParameter) override;

    CTestRecord* GetRecord() const { return static_cast<CTestRecord*>(GetEntry()); }
    CNotifyChangeEdit* NameEdit() const { return m_pNameEdit; }
    CCheckBox* FlagBox() const { return m_pFlagBox; }
    void AddInterface(const CString& name, CObject* pObject) { m_Interfaces.SetAt(name, pObject); }

    CString m_Name;
    int m_nFlag = 0;

    int m_nLoads = 0;
    int m_nStores = 0;
    int m_nExchanges = 0;
    int m_nRecalculations = 0;
    int m_nSizeEvents = 0;
    // Called inside the next data exchange, as a change notice during it would be.
    std::function<void()> m_DuringExchange;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CNotifyChangeEdit* m_pNameEdit = nullptr;
    CCheckBox* m_pFlagBox = nullptr;
};
