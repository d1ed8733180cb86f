/*
 * Lets the user edit three texts of a mail and hands them back through a parameter object; nothing
 * is sent here. LoadFromParameter fills the members, DoDataExchange links them with the edits, and
 * the function given to RunParameterDialog copies them into the parameter. OnInitDialog arranges
 * controls that CreateTemplateControls must have made before.
 */
#include "panes/ui/EMailDialog_Dialog.h"

#include "panes/ui/ParameterDialogControls.h"
#include "ui/controls/MemoEdit.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/WindowCommands.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/LayoutLayout.h"

namespace
{
constexpr UINT OkTooltipId = 11501;
constexpr UINT CancelTooltipId = 11502;

// Shared by all instances of this dialog and passed to the base by the constructor.
std::atomic<int> g_eMailSizing{0};
} // namespace

CEMailDialog_Dialog::CEMailDialog_Dialog()
    : CParameterDialog(TemplateId, CString(L"E-Mail"), wxSize(TemplateWidth, TemplateHeight), OkId, CancelId,
                       g_eMailSizing)
{
}

void CEMailDialog_Dialog::LoadFromParameter()
{
    // Without a parameter the members keep what the setters gave them, or stay empty.
    if (m_pParameter == nullptr)
        return;
    m_An = m_pParameter->GetAn();
    m_Betreff = m_pParameter->GetBetreff();
    m_Text = m_pParameter->GetText();
}

BOOL CEMailDialog_Dialog::CreateTemplateControls()
{
    UseDialogFace(this);
    MakeDialogLabel(this, AnLabelId, L"An");
    const bool bAn = MakeDialogEdit(this, AnId) != nullptr;
    MakeDialogLabel(this, BetreffLabelId, L"Betreff");
    const bool bBetreff = MakeDialogEdit(this, BetreffId) != nullptr;
    MakeDialogLabel(this, TextLabelId, L"Text");
    const bool bText = MakeDialogMemo(this, TextId) != nullptr;
    // The pointer is kept, unlike that of Cancel, because the button still has to be made the
    // default one.
    CMFCButton* pOk = MakeDialogButton(this, OkId, L"Ok", OkTooltipId);
    // A failed edit is noticed only here, after the other fields have been tried. The test of pOk
    // has to precede SetDefault, which uses the pointer.
    if (pOk == nullptr || !bAn || !bBetreff || !bText)
        return FALSE;
    pOk->SetDefault();
    return MakeDialogButton(this, CancelId, L"Abbrechen", CancelTooltipId) != nullptr;
}

BOOL CEMailDialog_Dialog::OnInitDialog()
{
    LoadFromParameter();
    m_Layout.SetMargins(8, 8, 8, 8);
    auto* pGrid = new CGridLayout; // owned by the layout item
    // One entry for each field, from top to bottom. The first two are fixed at height 20, while
    // the text may grow from 40 to 400, so a taller dialog gives its extra height to the text.
    const struct
    {
        int nLabel, nEdit, nMinWidth, nMinHeight, nMaxHeight;
    } rows[] = {{AnLabelId, AnId, 140, 20, 20}, {BetreffLabelId, BetreffId, 140, 20, 20}, {TextLabelId, TextId, 200, 40, 400}};
    for (const auto& row : rows)
    {
        AddLabelledField(pGrid, row.nLabel, 140, row.nEdit, row.nMinWidth, row.nMinHeight, row.nMaxHeight);
        pGrid->NewRow();
    }
    m_Layout.AddItem(new CLayoutLayout(pGrid));
    AddButtonRow({OkId, CancelId}, 2);
    ApplyDialogFonts(this, {AnId, BetreffId, TextId});
    return FinishInitDialog();
}

void CEMailDialog_Dialog::DoDataExchange(CDataExchange* pDX)
{
    // The layout request comes before the texts are exchanged, whether they are loaded or saved.
    OnCommand(LayoutRequestCommand);
    DDX_TextIfEmpty(pDX, AnId, m_An);
    DDX_TextIfEmpty(pDX, BetreffId, m_Betreff);
    DDX_TextIfEmpty(pDX, TextId, m_Text);
}

int RunDialog(CEMailDialog* pParameter)
{
    return RunParameterDialog<CEMailDialog_Dialog>(
        pParameter,
        [](const CEMailDialog_Dialog& dialog, CEMailDialog& parameter)
        {
            parameter.SetAn(dialog.GetAn());
            parameter.SetBetreff(dialog.GetBetreff());
            parameter.SetText(dialog.GetText());
        });
}
