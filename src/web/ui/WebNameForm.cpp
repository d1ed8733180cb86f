/*
 * Shows and edits the name of a folder record; three small classes fix the template, title, help
 * page and record class for each kind. SetEntry picks the record, LoadFromRecord copies its name
 * into m_Name, ExchangeControls moves m_Name to or from the edit, and StoreToRecord writes it back
 * if it differs.
 */
#include "web/ui/WebNameForm.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "web/SessionServer.h"
#include "web/WebSessions.h"
#include "web/WebUsers.h"

namespace
{
// Each form class sizes itself once at a time, whichever of its forms is sized.
int g_sessionServerFormSizing = 0;
int g_webUsersFormSizing = 0;
int g_webSessionsFormSizing = 0;
} // namespace

CWebNameForm::CWebNameForm(UINT nIDTemplate, UINT nTitleStringId, const CString& helpPage, int& sizingFlag,
                           CRuntimeClass* pRecordClass)
    : CWebRecordForm(nIDTemplate, nTitleStringId, helpPage, sizingFlag), m_pRecordClass(pRecordClass)
{
}

bool CWebNameForm::Create(wxWindow* pParent, wxWindowID id)
{
    // BuildLayout and SetEditable use the edit made here, so they may run only after this has
    // succeeded.
    if (!CTreeFormView::Create(pParent, id))
        return false;
    AddLabel(NameLabelId, wxT("Name"));
    m_pNameEdit = new CNotifyChangeEdit; // a child of the form once made
    return AddEdit(*m_pNameEdit, NameEditId);
}

void CWebNameForm::SetEntry(CTreeEntry* pEntry)
{
    // The class test is what makes the static cast valid, so m_pRecordClass must name a class
    // derived from CWebFolderRecord. A null entry or one of another kind leaves no record, and
    // loading and storing then do nothing.
    m_pRecord = pEntry != nullptr && pEntry->IsKindOf(m_pRecordClass) ? static_cast<CWebFolderRecord*>(pEntry)
                                                                      : nullptr;
    CTreeFormView::SetEntry(pEntry);
}

void CWebNameForm::BuildLayout(CVerticalLayout& layout)
{
    auto* pGrid = new CGridLayout; // owned by the layout item
    // The maximum of 9999 lets the edit take the width left beside the label.
    AddRow(*pGrid, NameLabelId, m_pNameEdit, LabelWidth, 9999);
    layout.AddItem(new CLayoutLayout(pGrid));
}

void CWebNameForm::LoadFromRecord()
{
    if (IsValidPtr(m_pRecord))
        m_Name = m_pRecord->GetName();
}

void CWebNameForm::StoreToRecord()
{
    if (!IsValidPtr(m_pRecord))
        return;
    CWebFolderRecord* p = m_pRecord;
    // The setter is passed as a function and reads the record through the local copy p.
    StoreIfChanged(p->GetName(), m_Name, [p](const CString& v) { p->SetName(v); });
}

void CWebNameForm::SetEditable(int bEditable)
{
    m_pNameEdit->SetEditable(bEditable != 0);
}

void CWebNameForm::ExchangeControls(CDataExchange* pDX)
{
    ExchangeText(pDX, NameEditId, m_Name);
}

// The flag is passed by reference and has to outlive the forms, hence a global for each class.
CSessionServer_Dialog::CSessionServer_Dialog()
    : CWebNameForm(TemplateId, 19144, L"FormCSessionServer.htm", g_sessionServerFormSizing,
                   RUNTIME_CLASS(CSessionServer))
{
}

CWebUsers_Dialog::CWebUsers_Dialog()
    : CWebNameForm(TemplateId, 19119, L"FormCWebUsers.htm", g_webUsersFormSizing, RUNTIME_CLASS(CWebUsers))
{
}

CWebSessions_Dialog::CWebSessions_Dialog()
    : CWebNameForm(TemplateId, 19128, L"FormCWebSessions.htm", g_webSessionsFormSizing, RUNTIME_CLASS(CWebSessions))
{
}
