/*
 * Asks for a designation and derives a directory name from it while the user types. Both texts go
 * from the parameter through the members into the edits, and after OK back again. The path edit is
 * written by DerivePath, which runs on each text event of the designation edit and once more when
 * DoDataExchange fills the controls. The path returned is therefore read from the edit, not
 * computed on saving.
 */
#include "panes/ui/Eingabe_Ordnername_Dialog.h"

#include "foundation/system/files/AsciiName.h"
#include "panes/ui/ParameterDialogControls.h"
#include "platform/wx/ControlText.h"
#include "ui/controls/EditEx.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/WindowCommands.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/LayoutLayout.h"

namespace
{
constexpr UINT OkTooltipId = 12070;
constexpr UINT CancelTooltipId = 12071;

// Shared by all instances of this dialog and passed to the base by the constructor.
std::atomic<int> g_ordnernameSizing{0};
} // namespace

CEingabe_Ordnername_Dialog::CEingabe_Ordnername_Dialog()
    : CParameterDialog(TemplateId, CString(L"Ordnername"), wxSize(TemplateWidth, TemplateHeight), OkId,
                       CancelId, g_ordnernameSizing)
{
}

void CEingabe_Ordnername_Dialog::LoadFromParameter()
{
    if (m_pParameter == nullptr)
        return;
    m_Bezeichner = m_pParameter->GetBezeichner();
    m_Pfad = m_pParameter->GetPfad();
}

BOOL CEingabe_Ordnername_Dialog::CreateTemplateControls()
{
    UseDialogFace(this);
    MakeDialogLabel(this, BezeichnerLabelId, L"Bezeichner");
    CEditEx* pBezeichner = MakeDialogEdit(this, BezeichnerId);
    MakeDialogLabel(this, PfadLabelId, L"Pfad");
    CEditEx* pPfad = MakeDialogEdit(this, PfadId);
    // Both pointers are used right below, so a failure has to end the method here, before the
    // buttons are made.
    if (pBezeichner == nullptr || pPfad == nullptr)
        return FALSE;
    // Disabling keeps the user from typing a path of their own; SetValue in DerivePath still works
    // on a disabled edit.
    pPfad->Enable(false);
    pBezeichner->Bind(wxEVT_TEXT, &CEingabe_Ordnername_Dialog::OnBezeichnerChanged, this);
    return MakeDialogButton(this, OkId, L"Ok", OkTooltipId) != nullptr &&
           MakeDialogButton(this, CancelId, L"Abbrechen", CancelTooltipId) != nullptr;
}

BOOL CEingabe_Ordnername_Dialog::OnInitDialog()
{
    LoadFromParameter();
    m_Layout.SetMargins(8, 8, 8, 8);
    auto* pGrid = new CGridLayout; // owned by the layout item
    AddLabelledField(pGrid, BezeichnerLabelId, 200, BezeichnerId);
    pGrid->NewRow();
    AddLabelledField(pGrid, PfadLabelId, 200, PfadId);
    m_Layout.AddItem(new CLayoutLayout(pGrid));
    AddButtonRow({OkId, CancelId}, 2);
    ApplyDialogFonts(this, {});
    return FinishInitDialog();
}

void CEingabe_Ordnername_Dialog::DoDataExchange(CDataExchange* pDX)
{
    OnCommand(LayoutRequestCommand);
    DDX_TextIfEmpty(pDX, BezeichnerId, m_Bezeichner);
    // Filling the designation is a change of it, as typing is.
    if (!pDX->m_bSaveAndValidate)
        DerivePath();
    // The path has to come after the designation: when the controls are filled, its edit already
    // holds the derived name at this point. On saving, DerivePath is left out and the edit's text
    // is taken as it stands.
    DDX_TextIfEmpty(pDX, PfadId, m_Pfad);
}

void CEingabe_Ordnername_Dialog::OnBezeichnerChanged(wxCommandEvent& event)
{
    DerivePath();
    // Without Skip the event would end here and other handlers of the text change would not see
    // it.
    event.Skip();
}

void CEingabe_Ordnername_Dialog::DerivePath()
{
    auto* pPfad = dynamic_cast<wxTextCtrl*>(FindWindow(PfadId));
    // SetValue sends a text event of its own, but the handler is bound to the designation edit
    // alone, so this does not call itself again.
    if (pPfad != nullptr)
        pPfad->SetValue(wxString(MakeAsciiName(GetControlText(FindWindow(BezeichnerId))).GetString()));
}

int RunDialog(CEingabe_Ordnername* pParameter)
{
    return RunParameterDialog<CEingabe_Ordnername_Dialog>(
        pParameter,
        [](const CEingabe_Ordnername_Dialog& dialog, CEingabe_Ordnername& parameter)
        {
            parameter.SetBezeichner(dialog.GetBezeichner());
            parameter.SetPfad(dialog.GetPfad());
        });
}
