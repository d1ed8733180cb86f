/*
 * Edits a web session: document, session id, user name and last access. The two texts and the date
 * go through the usual load, exchange and store steps. The user name also has a path of its own:
 * picking an entry or leaving the combo box stores it at once through StoreUserName, which tells
 * observers and other views. The list is filled with the known users when the layout is built and
 * filtered again while the user types.
 */
#include "web/ui/WebSession_Dialog.h"

#include "foundation/text/patterns/TextMatching.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/InitReferences.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/UpWalkVisitors.h"
#include "platform/OleDateTimeSpan.h"
#include "platform/wx/FrameworkExchanges.h"
#include "ui/controls/DateTimeEdit.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/controls/RegisteredCommands.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/LayoutComboBoxWnd.h"
#include "ui/layout/LayoutLayout.h"
#include "web/WebRecord.h"
#include "web/WebSession.h"

#include <wx/combobox.h>

#include <cmath>
#include <set>

namespace
{
constexpr UINT TitleStringId = 19136;
int g_webSessionFormSizing = 0;

// Works on its own copy, so the caller's text is unchanged.
CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

// The dates count as different unless both are invalid alike or both valid and close.
bool DatesDiffer(const COleDateTime& recordDate, const COleDateTime& formDate)
{
    if (recordDate.GetStatus() != formDate.GetStatus())
        return true;
    // Equal states that are not valid count as no difference, and the subtraction below sees valid
    // dates only.
    if (recordDate.GetStatus() != COleDateTime::valid)
        return false;
    // The sign is dropped, so it doesn't matter which date is later; a gap of exactly
    // SameMomentSeconds still counts as the same moment.
    return std::abs((formDate - recordDate).GetTotalSeconds()) > CWebSession_Dialog::SameMomentSeconds;
}
} // namespace

CWebSession_Dialog::CWebSession_Dialog()
    : CWebRecordForm(TemplateId, TitleStringId, L"FormCWebSession.htm", g_webSessionFormSizing)
{
}

bool CWebSession_Dialog::Create(wxWindow* pParent, wxWindowID id)
{
    if (!CTreeFormView::Create(pParent, id))
        return false;
    // Children of the form once made.
    m_pDokumentEdit = new CNotifyChangeEdit;
    m_pSessionkennungEdit = new CNotifyChangeEdit;
    m_pLetzterZugriffEdit = new CDateTimeEdit;
    AddLabel(DokumentLabelId, wxT("Dokument"));
    AddLabel(SessionkennungLabelId, wxT("Sessionkennung"));
    AddLabel(BenutzerLabelId, wxT("Benutzer"));
    AddLabel(LetzterZugriffLabelId, wxT("Letzter Zugriff"));
    if (!AddEdit(*m_pDokumentEdit, DokumentEditId) || !AddEdit(*m_pSessionkennungEdit, SessionkennungEditId))
        return false;
    // The toolkit tabs through controls in the order of their creation, so making the combo box
    // here puts it between the session id and the date.
    m_pBenutzerCombo = new wxComboBox(this, BenutzerComboId, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                      nullptr, wxCB_DROPDOWN);
    if (!AddEdit(*m_pLetzterZugriffEdit, LetzterZugriffEditId))
        return false;
    // Bound last, when all the controls exist; a failed creation above returns with no handler
    // attached.
    m_pBenutzerCombo->Bind(wxEVT_TEXT, &CWebSession_Dialog::OnUserTextEvent, this);
    m_pBenutzerCombo->Bind(wxEVT_COMBOBOX_DROPDOWN, &CWebSession_Dialog::OnDropDownUser, this);
    m_pBenutzerCombo->Bind(wxEVT_COMBOBOX, &CWebSession_Dialog::OnUserPicked, this);
    m_pBenutzerCombo->Bind(wxEVT_KILL_FOCUS, &CWebSession_Dialog::OnKillFocusUser, this);
    return true;
}

void CWebSession_Dialog::SetEntry(CTreeEntry* pEntry)
{
    // Null for an entry of another class; the methods below test m_pSession before they use it.
    m_pSession = dynamic_cast<CWebSession*>(pEntry);
    CTreeFormView::SetEntry(pEntry);
}

void CWebSession_Dialog::BuildLayout(CVerticalLayout& layout)
{
    // Runs on m_pSession, so the entry must be set before the layout is built for the list to have
    // names.
    FillUserList();
    auto* pGrid = new CGridLayout; // owned by the layout item
    AddRow(*pGrid, DokumentLabelId, m_pDokumentEdit, 140, 9999);
    AddRow(*pGrid, SessionkennungLabelId, m_pSessionkennungEdit, 140, 9999);
    AddRow(*pGrid, BenutzerLabelId, new CLayoutComboBoxWnd(m_pBenutzerCombo, 60, 350, RowHeight, RowHeight));
    AddRow(*pGrid, LetzterZugriffLabelId, m_pLetzterZugriffEdit, 60, 140);
    layout.AddItem(new CLayoutLayout(pGrid));
}

void CWebSession_Dialog::FillUserList()
{
    CTreeDocument* pRoot = IsValidPtr(m_pSession) ? m_pSession->GetRootDocument() : nullptr;
    if (pRoot == nullptr)
        return;
    CspInitReferences references;
    // Mode and filter must be set before the visitor walks the document, as they decide what it
    // gathers.
    references.SetMode(CspInitReferences::ModeChoose);
    references.SetKindFilter(CspInitReferences::WebUsers);
    pRoot->AcceptVisitor(&references);
    const CReferenceIndex& index = *references.GetIndex(CspInitReferences::WebUsers);
    std::set<CString> added;
    for (INT_PTR i = 0; i < index.GetSize(); ++i)
    {
        const CString name = Trimmed(index.GetAt(i)->GetDisplayName());
        // insert reports true only for a name not yet in the set. "Gast" and "Gast " are equal
        // after trimming, so they give a single entry.
        if (added.insert(name).second)
            m_pBenutzerCombo->Append(wxString(name.GetString()));
    }
}

void CWebSession_Dialog::OnEditChangeUser()
{
    // The visitor gets a pointer to this array, which must therefore live until the walk upwards
    // is over. Without a live session it stays empty, and so does the list.
    CStringArray names;
    if (IsValidPtr(m_pSession))
    {
        CTopReferenzCombobox chooser;
        chooser.SetKey(WebUserChooserKey);
        chooser.SetValues(&names);
        m_pSession->AcceptToTop(&chooser);
    }
    // The typed text is read before the list is changed, because it is the filter for the new
    // entries.
    const CString typed(m_pBenutzerCombo->GetValue().wc_str());
    // Deleting from the end keeps the remaining indexes valid. Clear() on a wxComboBox would empty
    // the typed text too.
    for (int i = static_cast<int>(m_pBenutzerCombo->GetCount()) - 1; i >= 0; --i)
        m_pBenutzerCombo->Delete(static_cast<unsigned int>(i));
    std::set<CString> seen;
    // The duplicate test comes first: from "Gast", "Admin", "Gast" the second "Gast" is dropped
    // before its text is compared.
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        if (seen.insert(names[i]).second && ContainsNoCase(names[i], typed))
            m_pBenutzerCombo->Append(wxString(names[i].GetString()));
}

void CWebSession_Dialog::OnUserTextEvent(wxCommandEvent& event)
{
    // Skipped before the tests, so the toolkit's own handling goes on even when this method
    // returns early.
    event.Skip();
    // The exchange and the list's own picks set the text too; only typing filters.
    if (GetUpdating() || GetInitialising() || m_pBenutzerCombo->GetSelection() != wxNOT_FOUND)
        return;
    OnEditChangeUser();
}

void CWebSession_Dialog::OnDropDownUser(wxCommandEvent& event)
{
    event.Skip();
    // With text in the box the list stays as the last filtering left it; with none it is built
    // anew before it opens.
    if (m_pBenutzerCombo->GetValue().IsEmpty())
        OnEditChangeUser();
}

void CWebSession_Dialog::OnUserPicked(wxCommandEvent& event)
{
    if (event.GetSelection() == wxNOT_FOUND || !IsValidPtr(m_pSession))
        return;
    // The toolkit shows the picked entry already; the record tells whether it is new.
    const CString picked(event.GetString().wc_str());
    // Picking the name the record already has stores nothing, so it raises no change and no
    // notification.
    if (picked != m_pSession->GetBenutzer())
        StoreUserName(picked);
}

void CWebSession_Dialog::OnKillFocusUser(wxFocusEvent& event)
{
    event.Skip();
    // A form being closed stores nothing more; the tree took its values before.
    if (!IsValidPtr(m_pSession) || IsBeingDeleted())
        return;
    const CString typed(m_pBenutzerCombo->GetValue().wc_str());
    // Covers names typed by hand, which no pick has stored. After a pick the record already has
    // the text, and the test fails.
    if (typed != m_pSession->GetBenutzer())
        StoreUserName(typed);
    // Done even when the name is unchanged: after the focus has left, the session has its user by
    // name alone.
    m_pSession->SetWebUser(nullptr);
}

void CWebSession_Dialog::StoreUserName(const CString& name)
{
    // ChangeValue raises no text event, whereas SetValue would lead back into OnUserTextEvent.
    if (CString(m_pBenutzerCombo->GetValue().wc_str()) != name)
        m_pBenutzerCombo->ChangeValue(wxString(name.GetString()));
    // Keeps the form's value equal to the record's, so that a later StoreToRecord finds no
    // difference in the name.
    m_Benutzer = name;
    SetChanged(1);
    // The observers get the record as it was before the change.
    CTreeEntry* pSnapshot = m_pSession->Clone();
    m_pSession->SetBenutzer(name);
    m_pSession->NotifyChanged(pSnapshot);
    // The snapshot belongs to this method, so observers may use it only during NotifyChanged.
    delete pSnapshot;
    if (wxWindow* pParent = GetParent())
        PostRegisteredCommand(pParent, GetRegisteredCommandId(KelmoUpdateDocument));
    // Comes after the record has its new name, so that views which read it now get the new text.
    NotifyViewsModifiedBy(m_pSession, this, GetEntry());
}

void CWebSession_Dialog::LoadFromRecord()
{
    if (!IsValidPtr(m_pSession))
        return;
    // All four values are taken together, so the next exchange shows a single state of the record.
    m_Dokument = m_pSession->GetDokument();
    m_Sessionkennung = m_pSession->GetSessionkennung();
    m_Benutzer = m_pSession->GetBenutzer();
    m_LetzterZugriff = m_pSession->GetLetzterZugriff();
}

void CWebSession_Dialog::StoreToRecord()
{
    if (!IsValidPtr(m_pSession))
        return;
    CWebSession* p = m_pSession;
    StoreIfChanged(p->GetDokument(), m_Dokument, [p](const CString& v) { p->SetDokument(v); });
    StoreIfChanged(p->GetSessionkennung(), m_Sessionkennung, [p](const CString& v) { p->SetSessionkennung(v); });
    // A new name also drops the session's web user, which was set for the old name; the other
    // fields have no such companion.
    StoreIfChanged(p->GetBenutzer(), m_Benutzer,
                   [p](const CString& v)
                   {
                       p->SetBenutzer(v);
                       p->SetWebUser(nullptr);
                   });
    // Dates are compared with a tolerance instead of through StoreIfChanged, so a small deviation
    // from the trip through the edit's text doesn't mark the record as changed.
    if (DatesDiffer(p->GetLetzterZugriff(), m_LetzterZugriff))
    {
        SetChanged(1);
        p->SetLetzterZugriff(m_LetzterZugriff);
    }
}

void CWebSession_Dialog::SetEditable(int bEditable)
{
    // The cast gives the three pointers one type, which a braced list in a range-for needs.
    for (CNotifyChangeEdit* pEdit :
         {m_pDokumentEdit, m_pSessionkennungEdit, static_cast<CNotifyChangeEdit*>(m_pLetzterZugriffEdit)})
        pEdit->SetEditable(bEditable != 0);
    // The combo box has no edit state like the others here and is disabled as a whole, its list
    // included.
    m_pBenutzerCombo->Enable(bEditable != 0);
}

void CWebSession_Dialog::ExchangeControls(CDataExchange* pDX)
{
    ExchangeText(pDX, DokumentEditId, m_Dokument);
    ExchangeText(pDX, SessionkennungEditId, m_Sessionkennung);
    // Uses plain DDX_Text and so has no remembered text: unlike the two edits above, the combo box
    // takes the form's value even over something typed.
    DDX_Text(pDX, BenutzerComboId, m_Benutzer);
    DDX_DateRangeText(pDX, LetzterZugriffEditId, m_LetzterZugriff);
}
