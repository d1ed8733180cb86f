/*
 * Lets the user correct the parts of an AI answer and choose how they are written. The constructor
 * puts the texts into the control table, and from then on the edits hold the current state. Take
 * copies them back into the members and ends the dialog, so the getters give the corrected texts
 * only after OK. After a cancel they still give the texts passed in, with mode 0.
 */
#include "ai/ui/KiPreviewDialog.h"

#include "ai/KiDataApply.h"
#include "ai/ui/KiPaintedCtrl.h"

#include <wx/button.h>
#include <wx/textctrl.h>

namespace
{
constexpr int AllId = 1;
constexpr int CancelId = 2;
} // namespace

CKiPreviewDialog::CKiPreviewDialog(const CString& description, const CString& fileName, const CString& date,
                                   const CString& summary, wxWindow* pParent, int dpi)
    : CKiDialogBase(pParent, wxT("KI-Analyse Ergebnis prüfen"), dpi), m_description(description),
      m_fileName(fileName), m_date(date), m_summary(summary)
{
    std::vector<KiControlPlace> places =
        KiPreviewPlaces(Dpi(), [this](const CString& text) { return ButtonTextWidth(text); });
    // The texts go into the table before Build, which creates each edit with its text already in
    // it.
    for (KiControlPlace& place : places)
    {
        if (place.id == KiPreviewDescription)
            place.text = m_description;
        else if (place.id == KiPreviewFileName)
            place.text = m_fileName;
        else if (place.id == KiPreviewDate)
            place.text = m_date;
        else if (place.id == KiPreviewSummary)
            place.text = m_summary;
    }
    Build(places, KiPreviewClientWidth, KiPreviewClientHeight,
          [this](const KiControlPlace& place, const wxRect& rect)
          { return new CKiMapCtrl(this, place.id, rect, DialogFont(), SemiBoldFont(), Dpi()); });
    SetEscapeId(CancelId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Take(KiPreviewOverwrite); }, AllId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Take(KiPreviewFillEmpty); }, KiPreviewFillEmptyButton);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TakeFileName(); }, KiPreviewTakeFileName);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, CancelId);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) { IsModal() ? EndModal(wxID_CANCEL) : event.Skip(); });
    Bind(wxEVT_INIT_DIALOG,
         [this](wxInitDialogEvent& event)
         {
             event.Skip();
             FindWindow(KiPreviewDescription)->SetFocus();
         });
}

void CKiPreviewDialog::Take(int mode)
{
    // The edits are read before the dialog ends. The file name is not read back, since it has no
    // getter and counts only through TakeFileName.
    m_description = EditText(KiPreviewDescription);
    m_date = EditText(KiPreviewDate);
    m_summary = EditText(KiPreviewSummary);
    m_mode = mode;
    EndModal(wxID_OK);
}

void CKiPreviewDialog::TakeFileName()
{
    CString suggestion = EditText(KiPreviewFileName);
    // Without a suggestion the description stays as the user left it.
    if (suggestion.IsEmpty())
        return;
    // "Rechnung_Mai" becomes "Rechnung Mai". Only the edit changes here; m_description follows in
    // Take.
    suggestion.Replace(L"_", L" ");
    SetEditText(KiPreviewDescription, suggestion);
}
