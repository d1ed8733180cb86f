/*
 * Describes the form as a static table of controls and hands it to the base class together with
 * the template id and the runtime class of the edited record. This class adds no other behaviour
 * here; its constructor only passes the table on.
 */
#include "forms/ui/Layouteinstellungen_Dialog.h"

#include "forms/Layouteinstellungen.h"

namespace
{
const std::vector<DefinitionFormControl>& Controls()
{
    // The last argument is the row that joins a label to its edit: row 3 pairs 5506 with 5507. The
    // order within a pair varies, so go by the row. Being static, the table outlives the call that
    // returns a reference to it.
    static const std::vector<DefinitionFormControl> controls = {
        GridLabel(5512, L"  Abstand oben:", 0),
        GridNumberEdit(5513, L"Start Y", 0),
        GridNumberEdit(5511, L"Abstand unten", 1),
        GridLabel(5510, L"  Abstand unten:", 1),
        GridLabel(5508, L"  Abstand links:", 2),
        GridNumberEdit(5509, L"Abstand links", 2),
        GridLabel(5506, L"  Abstand rechts:", 3),
        GridNumberEdit(5507, L"Abstand rechts", 3),
        GridLabel(5504, L"  Spalteneinzug links:", 4),
        GridNumberEdit(5505, L"Spalteneinzug links", 4),
        GridNumberEdit(5503, L"Spalteneinzug rechts", 5),
        GridLabel(5502, L"  Spalteneinzug rechts:", 5),
        GridNumberEdit(5501, L"Zeilenabstand", 6),
        GridLabel(5500, L"  Zeilenabstand:", 6),
    };
    return controls;
}
} // namespace

CLayouteinstellungen_Dialog::CLayouteinstellungen_Dialog()
    : CDefinitionForm(TemplateId, RUNTIME_CLASS(CLayouteinstellungen), Controls())
{
}
