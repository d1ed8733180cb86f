/*
 * Describes the export form as a table of controls tied to record fields and adds what the table
 * cannot express. The constructor hands the table to the base form and binds both picker buttons
 * to Browse. AfterSetUp asks upwards from the record for the captions of the extra flags.
 * UpdateDependentControls and StretchControls then find their controls by id, so the ids in the
 * table and the constants in the header must agree.
 */
#include "export/ui/Export_Dialog.h"

#include "export/Export.h"
#include "export/ExportRequests.h"
#include "export/ui/DefinitionPathPickers.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "ui/controls/NotifyChangeEdit.h"

namespace
{
using Kind = DefinitionControlKind;

const std::vector<DefinitionFormControl>& Controls()
{
    // Built on the first call and shared by all instances of the form, so nothing that belongs to
    // one record may go in here.
    static const std::vector<DefinitionFormControl> controls = {
        {.id = 5515, .kind = Kind::Label, .text = L"  Dateiname:", .units = {4, 24, 124, 10}},
        {.id = 5506, .kind = Kind::ImageButton, .units = {128, 24, 20, 10}, .image = PathPickerImage},
        {.id = 5514, .kind = Kind::TextEdit, .units = {148, 24, 204, 10}, .field = L"Dateiname"},
        {.id = 5512, .kind = Kind::Label, .text = L"  Trennzeichen:", .units = {4, 40, 124, 10}},
        // The template's height holds the dropped list; the box itself is a row high.
        {.id = 5513,
         .kind = Kind::ComboWithEdit,
         .units = {128, 40, 140, 10},
         .field = L"Trennzeichen",
         .items = {{.stringId = 10092}, {.stringId = 10094}, {.stringId = 10121}}},
        NamedCheckBox(5511, L"Kopfzeile erstellen", {4, 58, 332, 12}),
        NamedCheckBox(5510, L"bei jedem Speichern des Projektes exportieren", {4, 76, 332, 12}),
        NamedCheckBox(5503, L"Textfelder mit Anführungsstrichen", {4, 94, 332, 12}),
        NamedCheckBox(5509, L"Programm nach Export starten", {4, 124, 348, 12}),
        {.id = 5507, .kind = Kind::Label, .text = L"  Programm:", .units = {8, 144, 124, 10}},
        {.id = 5505, .kind = Kind::ImageButton, .units = {132, 144, 20, 10}, .image = PathPickerImage},
        {.id = 5508, .kind = Kind::TextEdit, .units = {152, 144, 196, 10}, .field = L"Programm"},
        NamedCheckBox(5504, L"Warten nach Programmausführung", {8, 160, 232, 12}),
        NamedCheckBox(5500, L"Extra1", {8, 182, 332, 12}),
        NamedCheckBox(5502, L"Extra2", {8, 202, 332, 12}),
        NamedCheckBox(5501, L"Extra3", {8, 222, 332, 12}),
    };
    return controls;
}

} // namespace

CExport_Dialog::CExport_Dialog() : CDefinitionForm(TemplateId, RUNTIME_CLASS(CExport), Controls())
{
    // The id is captured by value, because the handler runs long after the loop variable is gone.
    for (int nId : {FileBrowseId, ProgramBrowseId})
        Bind(
            wxEVT_BUTTON, [this, nId](wxCommandEvent&) { Browse(nId); }, nId);
}

void CExport_Dialog::AfterSetUp()
{
    // Without a valid record the request is not sent, and a caption that is still empty then hides
    // its box.
    CGetExportExtraoption request;
    if (IsValidPtr(GetRecord()))
        GetRecord()->AcceptToTop(&request);
    // The ids do not follow the numbering: the second flag is 5502 and the third 5501. The pairs
    // are therefore written out and not counted up.
    const struct
    {
        int id;
        CString caption;
    } extras[] = {{Extra1BoxId, request.GetExtra1Text()},
                  {Extra2BoxId, request.GetExtra2Text()},
                  {Extra3BoxId, request.GetExtra3Text()}};
    for (const auto& extra : extras)
    {
        wxWindow* pBox = GetControl(extra.id);
        if (pBox == nullptr)
            continue;
        if (extra.caption.IsEmpty())
            pBox->Hide();
        else
        {
            pBox->SetLabel(wxString(extra.caption.GetString()));
            // The best size was cached for the old label, so it has to be dropped for the new
            // caption to be measured.
            pBox->InvalidateBestSize();
            pBox->Refresh();
        }
    }
}

void CExport_Dialog::UpdateDependentControls()
{
    FollowProgramStartFlag(this, IsEditable(), ProgrammStartenBoxId, ProgramBrowseId, WartenBoxId, ProgrammEditId);
}

void CExport_Dialog::StretchControls(const wxSize& client)
{
    StretchToRightMargin(ProgrammStartenBoxId, client.x);
    // In a client area 400 pixels wide the edit ends at 384, the flag above it at the full width.
    StretchToRightMargin(ProgrammEditId, client.x, ProgramRightMargin);
}

void CExport_Dialog::Browse(int nButtonId)
{
    // Any id other than the program button's opens the text file picker; the constructor binds
    // just these two.
    if (nButtonId == ProgramBrowseId)
        PickProgramInto(this, dynamic_cast<CNotifyChangeEdit*>(GetControl(ProgrammEditId)));
    else
        PickTextFileInto(this, dynamic_cast<CNotifyChangeEdit*>(GetControl(DateinameEditId)));
}
