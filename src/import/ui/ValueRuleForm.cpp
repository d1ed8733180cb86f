/*
 * Makes the edit of a fixed text writable or not, following the radio button paired with it in the
 * rows given by the derived form.
 */
#include "import/ui/ValueRuleForm.h"

#include "ui/controls/NotifyChangeEdit.h"

#include <wx/radiobut.h>

CValueRuleForm::CValueRuleForm(UINT nTemplateId, CRuntimeClass* pRecordClass,
                               std::span<const DefinitionFormControl> controls, int nComboId, int nColumnEditId,
                               std::span<const FixedTextRow> fixedTexts)
    : CColumnNameForm(nTemplateId, pRecordClass, controls, nComboId, nColumnEditId), m_FixedTexts(fixedTexts)
{
}

void CValueRuleForm::UpdateDependentControls()
{
    for (const FixedTextRow& row : m_FixedTexts)
    {
        const auto* pRadio = dynamic_cast<wxRadioButton*>(GetControl(row.radioId));
        // A missing radio button leaves its edit locked; a missing edit is passed over.
        if (auto* pEdit = dynamic_cast<CNotifyChangeEdit*>(GetControl(row.editId)))
            pEdit->SetEditable(IsEditable() && pRadio != nullptr && pRadio->GetValue());
    }
}
