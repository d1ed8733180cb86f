/*
 * Shows a project's name for editing and offers a button for adding an archive. The name goes from
 * the record into m_Bezeichnung, from there into the edit control, and back the same way. Loading,
 * storing, choosing the button and adding an archive each check first that the project still
 * exists, and do nothing otherwise. Create has to run before the layout is built, since the layout
 * takes the controls made there.
 */
#include "project/ui/Projekt_Dialog.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/wx/FrameworkExchanges.h"
#include "project/PrepareNewVerzeichnis.h"
#include "project/Projekt.h"
#include "ui/controls/AktionButton.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutWnd.h"

namespace
{
constexpr UINT TitleStringId = 13512;
constexpr UINT FirstArchiveTooltipId = 13509;
constexpr UINT FurtherArchiveTooltipId = 13511;
// One flag for all forms of this class; the base class holds a reference to it and uses it to
// ignore nested size events.
int g_projektFormSizing = 0;
} // namespace

CProjekt_Dialog::CProjekt_Dialog() : CRecordForm(TemplateId, TitleStringId, L"FormCProjekt.htm", g_projektFormSizing) {}

bool CProjekt_Dialog::Create(wxWindow* pParent, wxWindowID id)
{
    if (!CTreeFormView::Create(pParent, id))
        return false;
    if (!m_Name.Create(this, NameLabelId, NameEditId))
        return false;
    m_pFirstArchiveButton = new CAktionButton(
        this, FirstArchiveButtonId, wxT("Neues Verzeichnis für die Verwaltung von Dokumenten anlegen/auswählen"));
    m_pFurtherArchiveButton = new CAktionButton(this, FurtherArchiveButtonId, wxT("Weiteres Verzeichnis hinzufügen"));
    // Both start hidden; Recalculate later shows the one that fits.
    for (CAktionButton* pButton : {m_pFirstArchiveButton, m_pFurtherArchiveButton})
    {
        pButton->Hide();
        // Later: the new archive's selection replaces this form, which must not go
        // while its button's handler runs.
        pButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CallAfter(&CProjekt_Dialog::AddArchive); });
    }
    const CString firstTip = LoadResString(FirstArchiveTooltipId);
    const CString furtherTip = LoadResString(FurtherArchiveTooltipId);
    // A missing string leaves the button as it was constructed.
    if (!firstTip.IsEmpty())
        m_pFirstArchiveButton->SetToolTip(wxString(firstTip.GetString()));
    if (!furtherTip.IsEmpty())
        m_pFurtherArchiveButton->SetToolTip(wxString(furtherTip.GetString()));
    return true;
}

void CProjekt_Dialog::SetEntry(CTreeEntry* pEntry)
{
    // An entry of another class gives null, and the record methods then do nothing.
    m_pProjekt = dynamic_cast<CProjekt*>(pEntry);
    CTreeFormView::SetEntry(pEntry);
}

void CProjekt_Dialog::BuildLayout(CVerticalLayout& layout)
{
    auto* pGrid = new CGridLayout; // owned by the layout item
    m_Name.AddRow(*pGrid);
    layout.AddItem(new CLayoutLayout(pGrid));
    for (CAktionButton* pButton : {m_pFirstArchiveButton, m_pFurtherArchiveButton})
    {
        // Equal minimum and maximum keep the button as wide as its text, however wide the form
        // gets.
        const int width = GetButtonTextWidth(pButton);
        layout.AddItem(new CLayoutWnd(pButton, width, width, 20, 20));
    }
}

void CProjekt_Dialog::LoadFromRecord()
{
    if (!IsValidPtr(m_pProjekt))
        return;
    m_Bezeichnung = m_pProjekt->GetBezeichnung();
}

void CProjekt_Dialog::StoreToRecord()
{
    if (!IsValidPtr(m_pProjekt))
        return;
    CProjekt* p = m_pProjekt;
    // The setter runs only for a changed name, so storing an untouched form leaves the record
    // alone.
    StoreIfChanged(p->GetBezeichnung(), m_Bezeichnung, [p](const CString& v) { p->SetBezeichnung(v); });
}

void CProjekt_Dialog::SetEditable(int bEditable)
{
    m_Name.pEdit->SetEditable(bEditable != 0);
}

void CProjekt_Dialog::DoDataExchange(CDataExchange* pDX)
{
    GuardedExchange([&] { DDX_TextIfEmpty(pDX, NameEditId, m_Bezeichnung); });
}

void CProjekt_Dialog::Recalculate()
{
    if (!IsValidPtr(m_pProjekt))
        return;
    const CObArray* pArchives = m_pProjekt->GetVerzeichnisse();
    const bool hasArchives = pArchives != nullptr && pArchives->GetSize() > 0;
    // Show returns true only when the visibility changes. Both calls are made before the test, so
    // neither button is skipped. Going from 0 archives to 1 swaps the buttons and needs a new
    // layout; going from 1 to 2 changes nothing.
    const bool changedFirst = m_pFirstArchiveButton->Show(!hasArchives);
    const bool changedFurther = m_pFurtherArchiveButton->Show(hasArchives);
    if (changedFirst || changedFurther)
        RecalcLayout();
}

void CProjekt_Dialog::AddArchive()
{
    if (!IsValidPtr(m_pProjekt))
        return;
    // PrepareNewVerzeichnis has to fill the scope, which is used below without a test.
    std::optional<CTreeInsertScope<CVerzeichnis>> scope;
    PrepareNewVerzeichnis(scope, m_pProjekt, m_pProjekt->GetVerzeichnisseMember());
    scope->SetAppend(1);
    scope->SetMark(1);
    // The selection of the new archive may replace this form: nothing after the commit.
    scope->Commit();
}
