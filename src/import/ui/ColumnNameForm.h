#pragma once
// A form of an import record that reads a column of the import file: its combo offers
// the headings of the file's first line (ImportHeadings.h), and a heading picked from it
// becomes the record's column name at once and shows its position (from 1) in the
// column number edit, which the record takes when the form is stored. Bound to another
// record, the form offers the headings of that record's file.

#include "forms/ui/DefinitionForm.h"

class CColumnNameForm : public CDefinitionForm
{
public:
    CColumnNameForm(UINT nTemplateId, CRuntimeClass* pRecordClass, std::span<const DefinitionFormControl> controls,
                    int nComboId, int nColumnEditId);

    void SetEntry(CTreeEntry* pEntry) override;
    // The headings first, then the kit's set-up.
    void OnInitialUpdate() override;

protected:
    void AfterComboPicked(int nId, int nIndex) override;

private:
    void FillColumnNameCombo();

    int m_nComboId;
    int m_nColumnEditId;
};
