#pragma once
// The form of a value rule: designation, column name and number, the rule's own fields,
// and each pair of take-over flags as two radio buttons in a group box with the edit of
// the pair's fixed text. That edit is writable only while the form may be edited and
// the radio button that takes its text is checked; the designation edit ends 8 pixels
// short of the right edge.

#include "import/ui/ColumnNameForm.h"

#include <vector>

// The radio button that takes a fixed text, and the edit of that text.
struct FixedTextRow
{
    int radioId;
    int editId;
};

class CValueRuleForm : public CColumnNameForm
{
public:
    // The rows must outlive the form.
    CValueRuleForm(UINT nTemplateId, CRuntimeClass* pRecordClass, std::span<const DefinitionFormControl> controls,
                   int nComboId, int nColumnEditId, std::span<const FixedTextRow> fixedTexts);

protected:
    // The pairs in the order of the form.
    void UpdateDependentControls() override;

private:
    std::span<const FixedTextRow> m_FixedTexts;
};
