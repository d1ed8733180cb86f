/*
 * Keeps the heading list of a column combo in step with the bound record, and turns a picked
 * heading into a column number. The list is filled before the first set-up and again when another
 * entry is bound.
 */
#include "import/ui/ColumnNameForm.h"

#include "import/ImportHeadings.h"
#include "forms/DefinitionRecord.h"

#include <wx/combobox.h>

CColumnNameForm::CColumnNameForm(UINT nTemplateId, CRuntimeClass* pRecordClass,
                                 std::span<const DefinitionFormControl> controls, int nComboId, int nColumnEditId)
    : CDefinitionForm(nTemplateId, pRecordClass, controls), m_nComboId(nComboId), m_nColumnEditId(nColumnEditId)
{
}

void CColumnNameForm::SetEntry(CTreeEntry* pEntry)
{
    // Compared before the base call binds the new entry; afterwards there would be no difference
    // left to see.
    const bool bOther = pEntry != GetEntry();
    CDefinitionForm::SetEntry(pEntry);
    if (bOther && IsSetUp())
        FillColumnNameCombo();
}

void CColumnNameForm::OnInitialUpdate()
{
    if (!IsSetUp())
        FillColumnNameCombo();
    CDefinitionForm::OnInitialUpdate();
}

void CColumnNameForm::FillColumnNameCombo()
{
    auto* pCombo = dynamic_cast<wxComboBox*>(GetControl(m_nComboId));
    if (pCombo == nullptr)
        return;
    CStringArray headings;
    if (CTreeEntry* pRecord = GetRecord())
        ReadColumnHeadings(*pRecord, headings);
    // The list goes, the shown text stays until the record is shown.
    const wxString shown = pCombo->GetValue();
    pCombo->Clear();
    for (INT_PTR i = 0; i < headings.GetSize(); ++i)
        pCombo->Append(wxString(headings[i].GetString()));
    // ChangeValue, unlike SetValue, sends no text event, so refilling the list does not look like
    // typing.
    pCombo->ChangeValue(shown);
}

void CColumnNameForm::AfterComboPicked(int nId, int nIndex)
{
    // List indexes start at 0 and columns at 1: picking index 2 shows 3.
    if (nId == m_nComboId)
        ShowNumber(m_nColumnEditId, nIndex + 1);
}
