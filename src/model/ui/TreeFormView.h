#pragma once
// The base of every record's form, a scrolled window beside the project tree. It is
// bound to the record it shows and to the project tree view that hears of its changes,
// moves values between its controls and the record (LoadFromRecord and StoreToRecord
// between record and the form's values, the data exchange between values and
// controls), reacts to the hints of changes made elsewhere and holds named interfaces,
// among them its handler of control signals.
//
// A form tells the tree view of a change with the registered commands "KELMOMODIFIED"
// and "KELMOUPDATEDOCUMENT": posted to the form, they are passed on to the tree view
// (to the application when the form has none), with the form as parameter.

#include "foundation/system/jobs/Signal.h"
#include "platform/Arrays.h"
#include "platform/Maps.h"
#include "platform/View.h"
#include "platform/wx/DataExchange.h"

#include <wx/scrolwin.h>
// Needs the window header before it.
#include <wx/weakref.h>

#include <functional>

class CCheckBox;
class CTreeEntry;

class CTreeFormView : public wxScrolledWindow, public CView, public CDataExchangeWindow
{
    DECLARE_DYNAMIC(CTreeFormView)
public:
    // Hands the signals that reach the form's own slot to the form.
    class I_SignalHandler : public ISignalHandler
    {
    public:
        explicit I_SignalHandler(CTreeFormView* pOuter);
        void OnSignal(CSlot* pSlot, CSignalParameter* pParameter) override;
        CTreeFormView* GetOuter() const { return m_pOuter; }
        void SetOuter(CTreeFormView* pOuter) { m_pOuter = pOuter; }

    private:
        CTreeFormView* m_pOuter;
    };

    // The window is made by Create.
    explicit CTreeFormView(UINT nIDTemplate);
    // Takes this form's queued recalculation out of the job list first.
    ~CTreeFormView() override;

    bool Create(wxWindow* pParent, wxWindowID id = wxID_ANY);
    UINT GetTemplateId() const { return m_nIDTemplate; }

    // A signal that arrived on the form's own slot; nothing in the base.
    virtual void OnSignal(CSignalParameter* pParameter);
    // The object under the number's decimal text; for the signal-handler number without
    // an entry the form's own handler; else null.
    virtual CObject* GetInterface(int nInterface);
    // A new signal handler of the form for the signal-handler number (the caller owns
    // it); null for any other number.
    virtual CObject* CreateInterface(int nInterface);
    // 1 when the name was there (its object deleted with bDelete), else 0.
    virtual int RemoveInterface(const CString& name, int bDelete);
    // With a flag of 0 removes the first entry that holds null (1); else, or without one, 0.
    virtual int RemoveNullInterface(int flag);
    virtual void GetInterfaceNames(CStringArray& names);
    virtual void ForEachInterface(std::function<void(CObject*, const CString&)> function);

    // Set when the form wrote a changed value into its record.
    virtual int GetChanged() const { return m_nChanged; }
    virtual void SetChanged(int nChanged) { m_nChanged = nChanged; }
    // Kept for the derived forms.
    virtual CObject* GetAuxiliary() const { return m_pAuxiliary; }
    virtual void SetAuxiliary(CObject* pAuxiliary) { m_pAuxiliary = pAuxiliary; }
    // Set by a derived form while its initial update builds it.
    virtual int GetInitialising() const { return m_nInitialising; }
    virtual void SetInitialising(int nInitialising) { m_nInitialising = nInitialising; }
    // The project tree view that hears of the form's changes; null once it is gone.
    virtual wxWindow* GetNotificationWindow() const { return m_pNotificationWindow.get(); }
    virtual void SetNotificationWindow(wxWindow* pWnd) { m_pNotificationWindow = pWnd; }
    // The record the form edits; not owned.
    virtual CTreeEntry* GetEntry() const { return m_pEntry; }
    virtual void SetEntry(CTreeEntry* pEntry) { m_pEntry = pEntry; }
    // Set while the form exchanges data with its record.
    virtual int GetUpdating() const { return m_nUpdating; }
    virtual void SetUpdating(int nUpdating) { m_nUpdating = nUpdating; }

    // Work that follows a change of the record; nothing in the base.
    virtual void Recalculate() {}
    // Whether the selection may move away from the form's record.
    virtual int CanLeave() { return 1; }
    // With 0 a form sets its edits read-only; nothing in the base.
    virtual void SetEditable(int) {}
    // Writes each value that differs from the record's field into the record and sets
    // the changed flag; nothing in the base.
    virtual void StoreToRecord() {}
    // Copies the fields of the shown record, when it is alive, into the form's values;
    // nothing in the base.
    virtual void LoadFromRecord() {}
    // Lays the form out anew with a size event of its client size.
    virtual void RecalcLayout();
    // With bSave the controls go into the form's values and those into the record, under
    // g_bCommittingForm; else the values into the controls. 1 at once while an exchange
    // runs, 0 without a record; otherwise what the exchange answered.
    virtual int UpdateRecord(int bSave);
    // Reloads the values from the record and writes the controls' values back.
    virtual void Refresh();

    // "KELMOUPDATEDOCUMENT" postpones the saves of temporary documents and goes on to the
    // tree view, as does "KELMOMODIFIED"; TRUE for both. FALSE leaves other commands to
    // the toolkit.
    virtual BOOL OnCommand(UINT nId, wxObject* pParameter);

    // The handler that forms connect to their check boxes: the box's state goes into
    // the bound value and the record's field when it changed, the views hear of the
    // record's change, the parent gets "KELMOUPDATEDOCUMENT" and the form "KELMOMODIFIED".
    void OnCheckBoxClicked(CCheckBox* pCheckBox, int& boundValue, CTreeEntry* pRecord, int* pField);
    // The same for a control whose state (1 on, else off) the caller read, such as a
    // radio button.
    void OnCheckStateClicked(int nState, int& boundValue, CTreeEntry* pRecord, int* pField);

    // The form's slot for the signals of its controls.
    CSlot& GetSlot() { return m_Slot; }

    using CView::IsKindOf;
    using wxScrolledWindow::IsKindOf;

protected:
    // Named interfaces of a derived form under the decimal text of their number; the
    // form does not own them.
    CMapStringToOb m_Interfaces;

    // Ignored while this form's own exchange runs. Hint 1 from elsewhere reloads the
    // controls; from another view, hint 1 for the selected record and every hint but
    // 6 refresh the form.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

private:
    void OnRegisteredCommand(wxCommandEvent& event);
    // Posts the command with the form as parameter to the tree view, or the application.
    void PostToNotificationWindow(UINT nId);

    I_SignalHandler m_SignalHandler;
    int m_nChanged = 0;
    CObject* m_pAuxiliary = nullptr;
    int m_nInitialising = 0;
    wxWeakRef<wxWindow> m_pNotificationWindow;
    CTreeEntry* m_pEntry = nullptr;
    int m_nUpdating = 0;
    CSlot m_Slot;
    UINT m_nIDTemplate;
};
