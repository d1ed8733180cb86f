/*
 * Carries a web user's five text fields between the record and the form's edits. SetEntry keeps
 * the entry as a user, LoadFromRecord copies its fields into the text members, ExchangeControls
 * moves them between members and edits, and StoreToRecord hands them back to the record. Create
 * has to run before BuildLayout and SetEditable, since both use the edits that it makes. Without a
 * valid user, loading and storing do nothing.
 */
#include "web/ui/WebUser_Dialog.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/fonts/UiFonts.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "web/WebUser.h"

namespace
{
constexpr UINT TitleStringId = 19112;
constexpr COLORREF FieldBackColour = 0xFFFFFF;
int g_webUserFormSizing = 0;
} // namespace

CWebUser_Dialog::CWebUser_Dialog()
    : CWebRecordForm(TemplateId, TitleStringId, L"FormCWebUser.htm", g_webUserFormSizing)
{
}

bool CWebUser_Dialog::Create(wxWindow* pParent, wxWindowID id)
{
    // The form's window has to exist before the labels and edits can be made in it.
    if (!CTreeFormView::Create(pParent, id))
        return false;
    // Children of the form once made.
    m_pNachnameEdit = new CNotifyChangeEdit;
    m_pVornameEdit = new CNotifyChangeEdit;
    m_pAnmeldenameEdit = new CNotifyChangeEdit;
    m_pPasswortEdit = new CNotifyChangeEdit;
    m_pAusloggenEdit = new CNotifyChangeEdit;
    AddLabel(NachnameLabelId, wxT("Nachname"));
    AddLabel(VornameLabelId, wxT("Vorname"));
    AddLabel(AnmeldenameLabelId, wxT("Anmeldename"));
    AddLabel(PasswortLabelId, wxT("Passwort"));
    AddLabel(AusloggenLabelId, wxT("Automatisch ausloggen"));
    // The first edit that cannot be made ends Create with false. The password edit is missing from
    // this chain because it needs a window style of its own.
    if (!AddEdit(*m_pNachnameEdit, NachnameEditId) || !AddEdit(*m_pVornameEdit, VornameEditId) ||
        !AddEdit(*m_pAnmeldenameEdit, AnmeldenameEditId) || !AddEdit(*m_pAusloggenEdit, AusloggenEditId))
        return false;
    // The toolkit fixes the masking when it makes the edit, and only a one-line edit masks.
    if (!m_pPasswortEdit->Create(this, PasswortEditId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxTE_PASSWORD | wxBORDER_THEME | wxTAB_TRAVERSAL))
        return false;
    // The password edit does not go through AddEdit, so its font and background are set by hand
    // here.
    ApplySystemMessageFont(m_pPasswortEdit);
    m_pPasswortEdit->SetBackColor(FieldBackColour);
    return true;
}

void CWebUser_Dialog::SetEntry(CTreeEntry* pEntry)
{
    // An entry of another type gives null here. The pointer is set before the base call, so
    // whatever that call triggers already finds the new user.
    m_pUser = dynamic_cast<CWebUser*>(pEntry);
    CTreeFormView::SetEntry(pEntry);
}

void CWebUser_Dialog::BuildLayout(CVerticalLayout& layout)
{
    SetWindowUiFont(this, m_pAusloggenEdit, true);
    auto* pGrid = new CGridLayout; // owned by the layout item
    AddRow(*pGrid, NachnameLabelId, m_pNachnameEdit, 140, 9999);
    AddRow(*pGrid, VornameLabelId, m_pVornameEdit, 140, 9999);
    AddRow(*pGrid, AnmeldenameLabelId, m_pAnmeldenameEdit, 140, 9999);
    AddRow(*pGrid, PasswortLabelId, m_pPasswortEdit, 140, 9999);
    AddRow(*pGrid, AusloggenLabelId, m_pAusloggenEdit, 60, 60);
    layout.AddItem(new CLayoutLayout(pGrid));
}

void CWebUser_Dialog::LoadFromRecord()
{
    // With no valid user the text members keep what they held before.
    if (!IsValidPtr(m_pUser))
        return;
    m_Nachname = m_pUser->GetNachname();
    m_Vorname = m_pUser->GetVorname();
    m_Anmeldename = m_pUser->GetAnmeldename();
    m_Passwort = m_pUser->GetPasswort();
    m_AutomatischAusloggen = m_pUser->GetAutomatischAusloggen();
}

void CWebUser_Dialog::StoreToRecord()
{
    if (!IsValidPtr(m_pUser))
        return;
    // The setters below capture this local pointer by value rather than the form.
    CWebUser* p = m_pUser;
    // Each call passes the record's value, the form's value and the setter to use if the two
    // differ.
    StoreIfChanged(p->GetNachname(), m_Nachname, [p](const CString& v) { p->SetNachname(v); });
    StoreIfChanged(p->GetVorname(), m_Vorname, [p](const CString& v) { p->SetVorname(v); });
    StoreIfChanged(p->GetAnmeldename(), m_Anmeldename, [p](const CString& v) { p->SetAnmeldename(v); });
    StoreIfChanged(p->GetPasswort(), m_Passwort, [p](const CString& v) { p->SetPasswort(v); });
    StoreIfChanged(p->GetAutomatischAusloggen(), m_AutomatischAusloggen,
                   [p](const CString& v) { p->SetAutomatischAusloggen(v); });
}

void CWebUser_Dialog::SetEditable(int bEditable)
{
    // The five pointers are null until Create has run, so this must not be called earlier.
    for (CNotifyChangeEdit* pEdit :
         {m_pNachnameEdit, m_pVornameEdit, m_pAnmeldenameEdit, m_pPasswortEdit, m_pAusloggenEdit})
        pEdit->SetEditable(bEditable != 0);
}

void CWebUser_Dialog::ExchangeControls(CDataExchange* pDX)
{
    ExchangeText(pDX, NachnameEditId, m_Nachname);
    ExchangeText(pDX, VornameEditId, m_Vorname);
    ExchangeText(pDX, AnmeldenameEditId, m_Anmeldename);
    ExchangeText(pDX, PasswortEditId, m_Passwort);
    // The log-out text stands for a time, so it takes the time exchange instead of the plain text
    // one, though its member is a string as well.
    DDX_TimeText(pDX, AusloggenEditId, m_AutomatischAusloggen);
}
