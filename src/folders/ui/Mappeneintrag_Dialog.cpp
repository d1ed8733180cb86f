/*
 * Builds a two-tab form and moves three texts between a record and its controls. Create makes the
 * controls and then the tab controller over them; BuildLayout places them and so needs a Create
 * that succeeded. Values travel in two steps: LoadFromRecord copies the record into the member
 * strings and DoDataExchange passes these to the edits, while storing takes the way back and ends
 * in StoreToRecord. SetEntry decides which record both record methods work on.
 */
#include "folders/ui/Mappeneintrag_Dialog.h"

#include "folders/Mappeneintrag.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "ui/controls/CreateEditEx.h"
#include "ui/controls/MemoEdit.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutSpace.h"
#include "ui/layout/LayoutWnd.h"
#include "ui/layout/StackedLayout.h"

#include <wx/notebook.h>

namespace
{
constexpr UINT TitleStringId = 12580;
constexpr UINT CommentTabStringId = 12578;
constexpr UINT PropertiesTabStringId = 12579;
// Lives outside the class, so each instance hands the same variable to its base.
int g_mappeneintragFormSizing = 0;
} // namespace

CMappeneintrag_Dialog::CMappeneintrag_Dialog()
    : CRecordForm(TemplateId, TitleStringId, L"FormCMappeneintrag.htm", g_mappeneintragFormSizing)
{
}

CMappeneintrag_Dialog::~CMappeneintrag_Dialog() = default;

bool CMappeneintrag_Dialog::Create(wxWindow* pParent, wxWindowID id)
{
    // The form's own window has to exist first, because the controls below are created as its
    // children.
    if (!CTreeFormView::Create(pParent, id))
        return false;
    if (!m_Name.Create(this, NameLabelId, NameEditId))
        return false;
    m_pTabs = CreateFormTabStrip(this, TabsId, {CommentTabStringId, PropertiesTabStringId});
    m_pCommentEdit = new CMemoEdit;
    if (!m_pCommentEdit->Create(this, CommentEditId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE))
        return false;
    m_pFileNameLabel = new CTransparentStatic(this, FileNameLabelId, wxT("Dateiname"));
    m_pFileNameEdit = new CNotifyChangeEdit;
    if (!CreateEditEx(*m_pFileNameEdit, CString(), this, FileNameEditId))
        return false;
    // Without this the controls of both pages would be visible on top of one another until a tab
    // is selected.
    for (wxWindow* pHidden : std::initializer_list<wxWindow*>{m_pCommentEdit, m_pFileNameLabel, m_pFileNameEdit})
        pHidden->Hide();
    // The chosen tab is kept in a global and not in the form, so it outlives this instance.
    m_pFormTabs = std::make_unique<CFormTabs>(
        this, m_pTabs, [] { return g_MappeneintragFormTab; }, [](int nTab) { g_MappeneintragFormTab = nTab; });
    // The lists follow the order of the tab strings: index 0 is the comment, index 1 the file name
    // with its label. BuildLayout must add its pages in the same order.
    m_pFormTabs->SetPages({{m_pCommentEdit}, {m_pFileNameLabel, m_pFileNameEdit}});
    return true;
}

void CMappeneintrag_Dialog::SetEntry(CTreeEntry* pEntry)
{
    // An entry of another type gives null here.
    m_pEintrag = dynamic_cast<CMappeneintrag*>(pEntry);
    CTreeFormView::SetEntry(pEntry);
}

void CMappeneintrag_Dialog::BuildLayout(CVerticalLayout& layout)
{
    auto* pGrid = new CGridLayout; // owned by the layout item
    m_Name.AddRow(*pGrid);
    layout.AddItem(new CLayoutLayout(pGrid));
    layout.AddItem(new CLayoutSpace(16));

    CStackedLayout* pStack = NewTabStackLayout(m_pTabs);
    CVerticalLayout* pCommentPage = NewTabPageLayout();
    // The limits are minimum and maximum width, then minimum and maximum height: the memo grows
    // both ways, but not below 140 by 120.
    pCommentPage->AddItem(new CLayoutWnd(m_pCommentEdit, 140, 9999, 120, 9999));
    pStack->AddPage(new CLayoutLayout(pCommentPage));
    CVerticalLayout* pPropertiesPage = NewTabPageLayout();
    auto* pPropertiesGrid = new CGridLayout; // owned by the layout item
    pPropertiesGrid->AddItem(new CLayoutWnd(m_pFileNameLabel, 140, 140, 20, 20));
    pPropertiesGrid->AddItem(new CLayoutWnd(m_pFileNameEdit, 140, 9999, 20, 20));
    pPropertiesPage->AddItem(new CLayoutLayout(pPropertiesGrid));
    pStack->AddPage(new CLayoutLayout(pPropertiesPage));
    layout.AddItem(new CLayoutLayout(pStack));

    // The set-up always starts on the comment.
    m_pFormTabs->Select(0);
}

void CMappeneintrag_Dialog::LoadFromRecord()
{
    // If the check fails, the strings keep what they held before.
    if (!IsValidPtr(m_pEintrag))
        return;
    m_Bezeichnung = m_pEintrag->GetBezeichnung();
    m_Kommentar = m_pEintrag->GetKommentar();
    m_Dateiname = m_pEintrag->GetDateiname();
}

void CMappeneintrag_Dialog::StoreToRecord()
{
    if (!IsValidPtr(m_pEintrag))
        return;
    CMappeneintrag* p = m_pEintrag;
    StoreIfChanged(p->GetBezeichnung(), m_Bezeichnung, [p](const CString& v) { p->SetBezeichnung(v); });
    StoreIfChanged(p->GetKommentar(), m_Kommentar, [p](const CString& v) { p->SetKommentar(v); });
    StoreIfChanged(p->GetDateiname(), m_Dateiname, [p](const CString& v) { p->SetDateiname(v); });
}

void CMappeneintrag_Dialog::SetEditable(int bEditable)
{
    // A braced list needs one element type, hence the cast of the memo to the common edit class.
    for (CNotifyChangeEdit* pEdit : {m_Name.pEdit, static_cast<CNotifyChangeEdit*>(m_pCommentEdit), m_pFileNameEdit})
        pEdit->SetEditable(bEditable != 0);
}

void CMappeneintrag_Dialog::DoDataExchange(CDataExchange* pDX)
{
    GuardedExchange(
        [&]
        {
            // One list serves both directions; as in MFC, pDX tells which way the text goes.
            DDX_TextIfEmpty(pDX, NameEditId, m_Bezeichnung);
            DDX_TextIfEmpty(pDX, CommentEditId, m_Kommentar);
            DDX_TextIfEmpty(pDX, FileNameEditId, m_Dateiname);
        });
}
