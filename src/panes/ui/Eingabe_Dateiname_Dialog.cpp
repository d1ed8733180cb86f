/*
 * Asks for a single file name and returns it through a parameter object. The name passes from the
 * parameter to m_Dateiname, from there to the edit, and after OK back the same way. Loading,
 * exchange and writing back are separate steps, so a further field would need a line in each of
 * them.
 */
#include "panes/ui/Eingabe_Dateiname_Dialog.h"

#include "panes/ui/ParameterDialogControls.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/WindowCommands.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/LayoutLayout.h"

namespace
{
constexpr UINT OkTooltipId = 12064;
constexpr UINT CancelTooltipId = 12065;

// Shared by all instances of this dialog, not kept for each one.
std::atomic<int> g_dateinameSizing{0};
} // namespace

CEingabe_Dateiname_Dialog::CEingabe_Dateiname_Dialog()
    : CParameterDialog(TemplateId, CString(L"Eingabe Dateiname"), wxSize(TemplateWidth, TemplateHeight), OkId,
                       CancelId, g_dateinameSizing)
{
}

void CEingabe_Dateiname_Dialog::LoadFromParameter()
{
    if (m_pParameter != nullptr)
        m_Dateiname = m_pParameter->GetDateiname();
}

BOOL CEingabe_Dateiname_Dialog::CreateTemplateControls()
{
    UseDialogFace(this);
    MakeDialogLabel(this, DateinameLabelId, L"Dateiname");
    // Evaluation stops at the first control that can't be made, so the buttons are not tried
    // without an edit.
    return MakeDialogEdit(this, DateinameId) != nullptr &&
           MakeDialogButton(this, OkId, L"Ok", OkTooltipId) != nullptr &&
           MakeDialogButton(this, CancelId, L"Abbrechen", CancelTooltipId) != nullptr;
}

BOOL CEingabe_Dateiname_Dialog::OnInitDialog()
{
    LoadFromParameter();
    auto* pGrid = new CGridLayout; // owned by the layout item
    // The margin of 16 belongs to the grid, not to m_Layout, so it surrounds the label and edit
    // but not the button row added below.
    pGrid->SetMargins(16, 16, 16, 16);
    AddLabelledField(pGrid, DateinameLabelId, 140, DateinameId);
    m_Layout.AddItem(new CLayoutLayout(pGrid));
    AddButtonRow({OkId, CancelId}, 2);
    ApplyDialogFonts(this, {});
    return FinishInitDialog();
}

void CEingabe_Dateiname_Dialog::DoDataExchange(CDataExchange* pDX)
{
    OnCommand(LayoutRequestCommand);
    DDX_TextIfEmpty(pDX, DateinameId, m_Dateiname);
}

int RunDialog(CEingabe_Dateiname* pParameter)
{
    return RunParameterDialog<CEingabe_Dateiname_Dialog>(
        pParameter, [](const CEingabe_Dateiname_Dialog& dialog, CEingabe_Dateiname& parameter)
        { parameter.SetDateiname(dialog.GetDateiname()); });
}
