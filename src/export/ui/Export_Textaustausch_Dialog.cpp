/*
 * Lays out two labelled edits, one per grid row, each tied to a field of the replace rule.
 */
#include "export/ui/Export_Textaustausch_Dialog.h"

#include "export/Export_Textaustausch.h"

namespace
{
const std::vector<DefinitionFormControl>& Controls()
{
    static const std::vector<DefinitionFormControl> controls = {
        GridLabel(5502, L"  Suchen nach:", 0),
        GridTextEdit(5503, L"suchen_nach", 0),
        GridLabel(5500, L"  Ersetzen mit:", 1),
        GridTextEdit(5501, L"ersetzen_mit", 1),
    };
    return controls;
}
} // namespace

CExport_Textaustausch_Dialog::CExport_Textaustausch_Dialog()
    : CDefinitionForm(TemplateId, RUNTIME_CLASS(CExport_Textaustausch), Controls())
{
}

void CExport_Textaustausch_Dialog::StretchControls(const wxSize& client)
{
    // Names only the replacement edit; unlike the export field's form, this class leaves
    // StretchesNameEdit as the base has it.
    StretchToRightMargin(ErsetzenMitEditId, client.x);
}
