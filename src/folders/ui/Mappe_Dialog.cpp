/*
 * Shows and edits the name and the comment of one binder. SetEntry picks the record,
 * LoadFromRecord copies its texts into two members, DoDataExchange moves them between members and
 * controls, and StoreToRecord writes them back. Create has to succeed before BuildLayout or
 * SetEditable runs, since both use the controls it makes.
 */
#include "folders/ui/Mappe_Dialog.h"

#include "folders/Mappe.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "ui/controls/MemoEdit.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutWnd.h"

namespace
{
constexpr UINT TitleStringId = 12569;
// Shared by all instances of this form, as each constructor hands the same variable to the base
// class.
int g_mappeFormSizing = 0;
} // namespace

CMappe_Dialog::CMappe_Dialog() : CRecordForm(TemplateId, TitleStringId, L"FormCMappe.htm", g_mappeFormSizing) {}

bool CMappe_Dialog::Create(wxWindow* pParent, wxWindowID id)
{
    if (!CTreeFormView::Create(pParent, id))
        return false;
    if (!m_Name.Create(this, NameLabelId, NameEditId))
        return false;
    m_pCommentLabel = new CTransparentStatic(this, CommentLabelId, wxT("Kommentar"));
    m_pCommentEdit = new CMemoEdit;
    return m_pCommentEdit->Create(this, CommentEditId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                  wxTE_MULTILINE);
}

// An entry of another type leaves m_pMappe null. The pointer is set before the base class call, so
// anything that call triggers already sees the new record.
void CMappe_Dialog::SetEntry(CTreeEntry* pEntry)
{
    m_pMappe = dynamic_cast<CMappe*>(pEntry);
    CTreeFormView::SetEntry(pEntry);
}

void CMappe_Dialog::BuildLayout(CVerticalLayout& layout)
{
    auto* pGrid = new CGridLayout; // owned by the layout item
    m_Name.AddRow(*pGrid);
    pGrid->NewRow();
    pGrid->AddItem(new CLayoutWnd(m_pCommentLabel, 140, 200, 20, 20));
    pGrid->AddItem(new CLayoutWnd(m_pCommentEdit, 140, 9999, 140, 9999));
    layout.AddItem(new CLayoutLayout(pGrid));
}

void CMappe_Dialog::LoadFromRecord()
{
    if (!IsValidPtr(m_pMappe))
        return;
    m_Bezeichnung = m_pMappe->GetBezeichnung();
    m_Kommentar = m_pMappe->GetKommentar();
}

// Each text goes through StoreIfChanged with its current value, so the setter is left to that
// comparison and not called directly.
void CMappe_Dialog::StoreToRecord()
{
    if (!IsValidPtr(m_pMappe))
        return;
    CMappe* p = m_pMappe;
    StoreIfChanged(p->GetBezeichnung(), m_Bezeichnung, [p](const CString& v) { p->SetBezeichnung(v); });
    StoreIfChanged(p->GetKommentar(), m_Kommentar, [p](const CString& v) { p->SetKommentar(v); });
}

void CMappe_Dialog::SetEditable(int bEditable)
{
    m_Name.pEdit->SetEditable(bEditable != 0);
    m_pCommentEdit->SetEditable(bEditable != 0);
}

// The control ids must be the ones used in Create, as they alone tie each member to its edit
// field.
void CMappe_Dialog::DoDataExchange(CDataExchange* pDX)
{
    GuardedExchange(
        [&]
        {
            DDX_TextIfEmpty(pDX, NameEditId, m_Bezeichnung);
            DDX_TextIfEmpty(pDX, CommentEditId, m_Kommentar);
        });
}
