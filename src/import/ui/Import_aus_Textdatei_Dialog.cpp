/*
 * Lays out the form of an import from a text file and wires its two picker buttons. Both buttons
 * go through Browse, which chooses the picker and the edit that receives the path. The program
 * controls depend on the start flag and are handled together in UpdateDependentControls. Field
 * texts reach the record through the names in the control table.
 */
#include "import/ui/Import_aus_Textdatei_Dialog.h"

#include "export/ui/DefinitionPathPickers.h"
#include "import/Import_aus_Textdatei.h"
#include "ui/controls/NotifyChangeEdit.h"

namespace
{
using Kind = DefinitionControlKind;

const std::vector<DefinitionFormControl>& Controls()
{
    // The program row is indented by 4 units against the file row, and its edit is 4 units
    // narrower: 148 + 200 and 152 + 196 both end at 348. This lets both edits share one right
    // margin when stretched.
    static const std::vector<DefinitionFormControl> controls = {
        {.id = 5513, .kind = Kind::Label, .text = L"  Dateiname:", .units = {4, 20, 124, 10}},
        {.id = 5512, .kind = Kind::ImageButton, .units = {128, 20, 20, 10}, .image = PathPickerImage},
        {.id = 5511, .kind = Kind::TextEdit, .units = {148, 20, 200, 10}, .field = L"Dateiname"},
        {.id = 5509, .kind = Kind::Label, .text = L"  Trennzeichen:", .units = {4, 36, 124, 10}},
        // The template's height holds the dropped list; the box itself is a row high.
        {.id = 5510,
         .kind = Kind::ComboWithEdit,
         .units = {128, 36, 140, 10},
         .field = L"Trennzeichen",
         .items = {{.stringId = 10092}, {.stringId = 10094}, {.stringId = 10121}}},
        NamedCheckBox(5508, L"Textdatei enthält eine Kopfzeile", {4, 54, 296, 12}),
        NamedCheckBox(5507, L"immer beim Öffnen des Projektes importieren", {4, 74, 296, 12}),
        NamedCheckBox(5506, L"Programm vor Import starten", {4, 96, 348, 12}),
        {.id = 5504, .kind = Kind::Label, .text = L"  Programm:", .units = {8, 116, 124, 10}},
        {.id = 5503, .kind = Kind::ImageButton, .units = {132, 116, 20, 10}, .image = PathPickerImage},
        {.id = 5505, .kind = Kind::TextEdit, .units = {152, 116, 196, 10}, .field = L"Programm"},
        NamedCheckBox(5502, L"Warten nach Programmausführung", {8, 132, 232, 12}),
        NamedCheckBox(5501, L"Datei nach Import löschen", {4, 154, 296, 12}),
        NamedCheckBox(5500, L"Oben einfügen", {4, 174, 296, 12}),
    };
    return controls;
}
} // namespace

CImport_aus_Textdatei_Dialog::CImport_aus_Textdatei_Dialog()
    : CDefinitionForm(TemplateId, RUNTIME_CLASS(CImport_aus_Textdatei), Controls())
{
    // The handler is bound on the form itself, which the buttons' command events reach by
    // propagation. nId is captured by value because the loop variable is gone when a button is
    // clicked.
    for (int nId : {FileBrowseId, ProgramBrowseId})
        Bind(
            wxEVT_BUTTON, [this, nId](wxCommandEvent&) { Browse(nId); }, nId);
}

void CImport_aus_Textdatei_Dialog::Browse(int nButtonId)
{
    // An id other than ProgramBrowseId is taken as the text file's button. The cast gives null if
    // the control is absent or of another class.
    if (nButtonId == ProgramBrowseId)
        PickProgramInto(this, dynamic_cast<CNotifyChangeEdit*>(GetControl(ProgrammEditId)));
    else
        PickTextFileInto(this, dynamic_cast<CNotifyChangeEdit*>(GetControl(DateinameEditId)));
}

void CImport_aus_Textdatei_Dialog::UpdateDependentControls()
{
    // The four ids are all plain ints, so a swapped pair would still compile: start flag, picker,
    // wait flag, program edit.
    FollowProgramStartFlag(this, IsEditable(), ProgrammVorImportBoxId, ProgramBrowseId, WartenBoxId, ProgrammEditId);
}

void CImport_aus_Textdatei_Dialog::StretchControls(const wxSize& client)
{
    // In a client area 600 wide the two edits end at 576 and the start flag at 584.
    StretchToRightMargin(DateinameEditId, client.x, EditRightMargin);
    StretchToRightMargin(ProgrammEditId, client.x, EditRightMargin);
    StretchToRightMargin(ProgrammVorImportBoxId, client.x, StartFlagRightMargin);
}
