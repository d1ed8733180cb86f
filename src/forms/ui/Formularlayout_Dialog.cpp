/*
 * Shows a form layout's name and, on a page control, its font sizes. Set-up and page changes both
 * end in the same handler, which shows or hides the size controls and remembers the page in a
 * global shared by the forms of this class. Outside set-up, the handler stores the form before it
 * lets the page change.
 */
#include "forms/ui/Formularlayout_Dialog.h"

#include "forms/Formularlayout.h"

#include <wx/notebook.h>

#include <algorithm>
#include <array>

namespace
{
using Kind = DefinitionControlKind;

// The controls on the page of the font sizes.
constexpr std::array<int, 6> SizeControlIds = {5505, 5504, 5503, 5502, 5500, 5501};
constexpr int PagesBottomMargin = 8;

const std::vector<DefinitionFormControl>& Controls()
{
    // The size rows lie inside the page control's rectangle: it covers y 40 to 216, they cover y
    // 68 to 110.
    static const std::vector<DefinitionFormControl> controls = {
        {.id = 5506, .kind = Kind::Label, .text = L"  Bezeichnung:", .units = {8, 20, 124, 10}},
        {.id = 5508, .kind = Kind::TextEdit, .units = {132, 20, 220, 10}, .field = L"Bezeichnung"},
        {.id = 5507, .kind = Kind::PageControl, .units = {8, 40, 344, 176}, .items = {{.stringId = 10529}}},
        {.id = 5505, .kind = Kind::NumberEdit, .units = {136, 68, 112, 10}, .field = L"Schriftgröße"},
        {.id = 5504, .kind = Kind::Label, .text = L"  Schriftgröße:", .units = {12, 68, 124, 10}},
        {.id = 5503, .kind = Kind::NumberEdit, .units = {136, 84, 112, 10}, .field = L"Schriftgröße Überschrift"},
        {.id = 5502, .kind = Kind::Label, .text = L"  Schriftgröße Überschrift:", .units = {12, 84, 124, 10}},
        {.id = 5500, .kind = Kind::Label, .text = L"  Schriftgröße Tabelle:", .units = {12, 100, 124, 10}},
        {.id = 5501, .kind = Kind::NumberEdit, .units = {136, 100, 112, 10}, .field = L"Schriftgröße Tabelle"},
    };
    return controls;
}
} // namespace

CFormularlayout_Dialog::CFormularlayout_Dialog()
    : CDefinitionForm(TemplateId, RUNTIME_CLASS(CFormularlayout), Controls())
{
    // Bound on the form by id, since the page control is made only later, by Create; its event
    // travels up to the form.
    Bind(
        wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) { OnPageChanged(event.GetSelection()); },
        PagesId);
}

wxNotebook* CFormularlayout_Dialog::GetPages() const
{
    return dynamic_cast<wxNotebook*>(GetControl(PagesId));
}

void CFormularlayout_Dialog::AfterSetUp()
{
    wxNotebook* pPages = GetPages();
    if (pPages == nullptr)
        return;
    // The remembered page is checked against the page count before use. ChangeSelection sends no
    // page event, hence the direct call of the handler below.
    if (g_FormularlayoutDialogPage >= 0 && static_cast<size_t>(g_FormularlayoutDialogPage) < pPages->GetPageCount())
        pPages->ChangeSelection(static_cast<size_t>(g_FormularlayoutDialogPage));
    OnPageChanged(pPages->GetSelection());
}

void CFormularlayout_Dialog::OnPageChanged(int nNewPage)
{
    wxNotebook* pPages = GetPages();
    if (pPages == nullptr)
        return;
    // During set-up the controls are just being filled, so nothing is stored and even the
    // remembered page goes through, to set the visibility.
    if (!GetInitialising())
    {
        if (nNewPage == g_FormularlayoutDialogPage)
            return;
        // On failure the selection goes back through ChangeSelection, which raises no new event
        // and so does not start another attempt to store.
        if (!SaveToRecord())
        {
            if (g_FormularlayoutDialogPage >= 0 &&
                static_cast<size_t>(g_FormularlayoutDialogPage) < pPages->GetPageCount())
                pPages->ChangeSelection(static_cast<size_t>(g_FormularlayoutDialogPage));
            return;
        }
    }
    // A control added to the first page must also be listed in SizeControlIds, or it stays visible
    // on other pages.
    for (int nId : SizeControlIds)
        if (wxWindow* pControl = GetControl(nId))
            pControl->Show(nNewPage == 0);
    g_FormularlayoutDialogPage = nNewPage;
}

void CFormularlayout_Dialog::StretchControls(const wxSize& client)
{
    wxWindow* pPages = GetPages();
    if (pPages == nullptr)
        return;
    const wxRect rect = pPages->GetRect();
    // A client width of 900 gives a right edge of 892; at 600 the minimum of 688 holds and the
    // form has to scroll. Left and top stay, so the size is the edge less the position, never
    // below 0.
    const int right = std::max(client.x - RightMargin, MinPagesRight);
    const int bottom = std::max(client.y - PagesBottomMargin, MinPagesBottom);
    pPages->SetSize(rect.x, rect.y, std::max(0, right - rect.x), std::max(0, bottom - rect.y));
}
