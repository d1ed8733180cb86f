#include "export/ui/Bedingung_Dialog.h"

#include "export/Bedingung.h"

namespace
{
const std::vector<DefinitionFormControl>& Controls()
{
    // The template's height holds the dropped list; the box itself is a row high.
    static const std::vector<DefinitionFormControl> controls = {
        {.id = 5501,
         .kind = DefinitionControlKind::ComboWithEdit,
         .units = {4, 20, 44, 10},
         .field = L"Beziehung",
         .items = {{.text = L"="}, {.text = L"<"}, {.text = L">"}, {.text = L">="}, {.text = L"<="}, {.text = L"<>"}}},
        {.id = 5500, .kind = DefinitionControlKind::TextEdit, .units = {48, 20, 112, 10}, .field = L"Wert"},
    };
    return controls;
}
} // namespace

CBedingung_Dialog::CBedingung_Dialog() : CDefinitionForm(TemplateId, RUNTIME_CLASS(CBedingung), Controls()) {}
