/*
 * Edits one record in a scrolled window and keeps form and record in step. UpdateRecord runs the
 * exchange with the controls and, when saving, stores on to the record; OnUpdate reloads the form
 * on notices from elsewhere, with guards that keep it from answering its own changes. A click on a
 * check box writes to the record at once, then tells the other views and posts registered
 * commands, which end at the notification window or, without one, at the application.
 */
#include "model/ui/TreeFormView.h"

#include "foundation/system/jobs/JobList.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ActiveTreeLookups.h"
#include "model/NamedObjects.h"
#include "model/RecordViewHints.h"
#include "model/RestoreSavedInt.h"
#include "model/TreeEntry.h"
#include "model/ViewHints.h"
#include "model/ui/JobRecalculateTreeFormView.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/RegisteredCommands.h"

#include <wx/app.h>

IMPLEMENT_DYNAMIC(CTreeFormView, CView)

namespace
{
// A hint that forms leave alone.
constexpr LPARAM FormIgnoredHint = 6;
} // namespace

// The lambda reads m_pOuter when it is called, not when it is made, so it does no harm that the
// member is initialised after the base. Without an outer form it answers null.
CTreeFormView::I_SignalHandler::I_SignalHandler(CTreeFormView* pOuter)
    : ISignalHandler([this](int nInterface)
                     { return m_pOuter ? m_pOuter->GetInterface(nInterface) : nullptr; }),
      m_pOuter(pOuter)
{
}

void CTreeFormView::I_SignalHandler::OnSignal(CSlot*, CSignalParameter* pParameter)
{
    if (m_pOuter)
        m_pOuter->OnSignal(pParameter);
}

CTreeFormView::CTreeFormView(UINT nIDTemplate)
    : CDataExchangeWindow(this), m_SignalHandler(this), m_nIDTemplate(nIDTemplate)
{
    m_Slot.SetHandler(&m_SignalHandler);
    Bind(EVT_REGISTERED_COMMAND, &CTreeFormView::OnRegisteredCommand, this);
}

CTreeFormView::~CTreeFormView()
{
    // A queued recalculation must not run for a form that is gone; one queued for
    // another form stays.
    while (GetJobList().RemoveFirstWhere(
        [this](const CvgJob& job)
        {
            // Each pass removes one job; the loop ends when no queued recalculation points to this
            // form any more.
            const auto* pRecalculation = dynamic_cast<const CJobRecalculateTreeFormView*>(&job);
            return pRecalculation && pRecalculation->GetForm() == this;
        }))
    {
    }
}

bool CTreeFormView::Create(wxWindow* pParent, wxWindowID id)
{
    return wxScrolledWindow::Create(pParent, id);
}

void CTreeFormView::OnSignal(CSignalParameter*) {}

CObject* CTreeFormView::GetInterface(int nInterface)
{
    // An entry in m_Interfaces is answered before the built-in signal handler, so it can take that
    // one's place.
    if (CObject* pObject = LookupNamedObject(m_Interfaces, nInterface))
        return pObject;
    if (nInterface == ISignalHandler::GetInterfaceNumber())
    {
        // This handler is a member of the form: the caller must not delete it or keep it longer
        // than the form. CreateInterface gives a separate one that the caller owns.
        m_SignalHandler.SetOuter(this);
        return &m_SignalHandler;
    }
    return nullptr;
}

CObject* CTreeFormView::CreateInterface(int nInterface)
{
    if (nInterface == ISignalHandler::GetInterfaceNumber())
        return new I_SignalHandler(this); // owned by the caller
    return nullptr;
}

int CTreeFormView::RemoveInterface(const CString& name, int bDelete)
{
    return RemoveNamedObjectFrom(m_Interfaces, name, bDelete);
}

int CTreeFormView::RemoveNullInterface(int flag)
{
    // Only the flag 0 removes anything; other values answer 0 without touching the entries.
    if (flag != 0)
        return 0;
    return RemoveNullNamedObjectEntry(m_Interfaces, nullptr);
}

void CTreeFormView::GetInterfaceNames(CStringArray& names)
{
    AppendObjectNames(m_Interfaces, names);
}

void CTreeFormView::ForEachInterface(std::function<void(CObject*, const CString&)> function)
{
    ForEachNamedObjectIn(m_Interfaces, function);
}

void CTreeFormView::RecalcLayout()
{
    // Sends a size event with the unchanged client size, so the layout handlers run at once
    // although nothing was resized.
    wxSizeEvent size(GetClientSize(), GetId());
    size.SetEventObject(this);
    GetEventHandler()->ProcessEvent(size);
}

int CTreeFormView::UpdateRecord(int bSave)
{
    // A call that arrives while an exchange is running does nothing and answers 1, so a handler
    // set off by the exchange can't start it again.
    if (m_nUpdating)
        return 1;
    if (m_pEntry == nullptr)
        return 0;
    // Takes the old value before the flag is raised and puts it back on every way out, the early
    // return below included.
    const RestoreSavedInt restore(m_nUpdating, &m_nUpdating);
    m_nUpdating = 1;
    if (!bSave)
        return UpdateData(FALSE);
    // The program-wide flag is raised for a save only, and it covers StoreToRecord as well as the
    // exchange.
    const RestoreSavedInt committing(g_bCommittingForm, &g_bCommittingForm);
    g_bCommittingForm = 1;
    // The controls are read into the form's members first, as StoreToRecord passes those on to the
    // record.
    const BOOL bResult = UpdateData(TRUE);
    StoreToRecord();
    return bResult;
}

void CTreeFormView::Refresh()
{
    if (!IsValidPtr(m_pEntry))
        return;
    LoadFromRecord();
    UpdateRecord(1);
}

void CTreeFormView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The form's own exchange caused the notice.
    if (GetDataExchangeWindow() == this)
        return;
    // Stays null for other hints, and for a modify hint whose object is of another class. Such a
    // modify notice still reloads the form below but leads to no Refresh.
    const auto* pModify = lHint == kHintEntryModified ? DYNAMIC_DOWNCAST(CTreeModify, pHint) : nullptr;
    if (lHint == kHintEntryModified)
    {
        // A notice that names this form as its sender is dropped before the reload, as the form
        // already holds the change.
        if (pModify && pModify->GetSender() == this)
            return;
        LoadFromRecord();
        UpdateData(FALSE);
    }
    if (pSender == this)
        return;
    if (lHint == kHintEntryModified)
    {
        // Only a change to the record selected in the tree goes on to Refresh; a notice about
        // another record ends with the reload above.
        if (pModify && pModify->GetEntry() && pModify->GetEntry() == GetSelectedTreeEntry())
            Refresh();
    }
    else if (lHint != FormIgnoredHint)
    {
        Refresh();
    }
}

// Both known commands are passed on to the notification window and count as handled, so
// OnRegisteredCommand does not skip them.
BOOL CTreeFormView::OnCommand(UINT nId, wxObject*)
{
    if (nId == GetRegisteredCommandId(KelmoUpdateDocument))
    {
        PostponeSaveTmpDocumentJobs();
        PostToNotificationWindow(nId);
        return TRUE;
    }
    if (nId == GetRegisteredCommandId(KelmoModified))
    {
        PostToNotificationWindow(nId);
        return TRUE;
    }
    return FALSE;
}

void CTreeFormView::PostToNotificationWindow(UINT nId)
{
    if (wxWindow* pTreeView = m_pNotificationWindow.get())
    {
        PostRegisteredCommand(pTreeView, nId, this);
        return;
    }
    // Without a tree view the command goes to the application, which leaves it.
    if (wxTheApp)
    {
        auto* pCommand =
            new wxCommandEvent(EVT_REGISTERED_COMMAND, static_cast<int>(nId)); // owned by the queue
        pCommand->SetEventObject(this);
        wxQueueEvent(wxTheApp, pCommand);
    }
}

void CTreeFormView::OnRegisteredCommand(wxCommandEvent& event)
{
    // Skip lets wxWidgets go on looking for a handler when the command is not one of the form's
    // two.
    if (!OnCommand(static_cast<UINT>(event.GetId()), event.GetEventObject()))
        event.Skip();
}

void CTreeFormView::OnCheckBoxClicked(CCheckBox* pCheckBox, int& boundValue, CTreeEntry* pRecord, int* pField)
{
    // Any state but 1 counts as 0, and so does a missing check box.
    OnCheckStateClicked(pCheckBox && pCheckBox->GetCheck() == 1 ? 1 : 0, boundValue, pRecord, pField);
}

// Writes and repaints only when the state differs from the bound value, but sends the notices
// either way. With boundValue 0, a click giving 1 sets both the bound value and the field to 1;
// with boundValue already 1 it sends the notices alone. Without a record or a field nothing
// happens at all.
void CTreeFormView::OnCheckStateClicked(int nState, int& boundValue, CTreeEntry* pRecord, int* pField)
{
    if (pRecord == nullptr || pField == nullptr)
        return;
    const bool bChanged = nState != boundValue;
    if (bChanged)
    {
        // The form's copy and the record's field are set together, so a later store from the form
        // does not bring the old state back.
        boundValue = nState;
        *pField = nState;
        m_nChanged = 1;
    }
    if (wxWindow* pParent = GetParent())
        PostRegisteredCommand(pParent, GetRegisteredCommandId(KelmoUpdateDocument), nullptr);
    // Must follow the writes above, so that a view that reads the record on this notice finds the
    // new state.
    NotifyViewsModifiedBy(pRecord, this, m_pEntry);
    if (bChanged)
    {
        // The class name is needed here: a plain Refresh would call the form's own method, which
        // reloads the record, instead of the window's repaint. Update then paints without waiting
        // for the next paint event.
        wxScrolledWindow::Refresh();
        Update();
    }
    // Addressed to the form itself: its OnCommand receives the command and passes it to the
    // notification window.
    PostRegisteredCommand(this, GetRegisteredCommandId(KelmoModified), nullptr);
}
