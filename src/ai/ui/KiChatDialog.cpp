/*
 * Obtains the answer of an AI chat as trimmed text. The paste button only fills the edit, so the
 * user can still change the text; taking it reads the edit first and turns to the clipboard when
 * the edit is blank. The dialog ends with OK only once some text was found, so Answer() is not
 * empty after OK.
 */
#include "ai/ui/KiChatDialog.h"

#include "ai/ui/KiPaintedCtrl.h"
#include "foundation/system/desktop/Clipboard.h"
#include "platform/MessageBox.h"

namespace
{
constexpr int TakeId = 1;
constexpr int CancelId = 2;
} // namespace

CString GetClipboardText()
{
    CString text;
    if (!GetClipboard().ReadText(text))
        return CString();
    return text;
}

CKiChatDialog::CKiChatDialog(wxWindow* pParent, int dpi) : CKiDialogBase(pParent, wxT("Dokument mit KI benennen"), dpi)
{
    Build(KiChatPlaces(Dpi(), [this](const CString& text) { return ButtonTextWidth(text); }), KiChatClientWidth,
          KiChatClientHeight,
          [this](const KiControlPlace& place, const wxRect& rect)
          { return new CKiFlowCtrl(this, place.id, rect, DialogFont(), SemiBoldFont(), Dpi()); });
    SetEscapeId(CancelId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SetEditText(KiChatAnswer, GetClipboardText()); }, KiChatPaste);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TakeAnswer(); }, TakeId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, CancelId);
    // EndModal is only valid while the dialog runs modally; shown in another way, the close goes
    // on to the default handling.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) { IsModal() ? EndModal(wxID_CANCEL) : event.Skip(); });
    Bind(wxEVT_INIT_DIALOG,
         [this](wxInitDialogEvent& event)
         {
             event.Skip();
             FindWindow(KiChatAnswer)->SetFocus();
         });
}

void CKiChatDialog::TakeAnswer()
{
    CString answer = EditText(KiChatAnswer);
    // Trimmed before the test, so an edit with nothing but blanks or line breaks counts as empty
    // and the clipboard gets its turn.
    answer.Trim();
    if (answer.IsEmpty())
    {
        answer = GetClipboardText();
        answer.Trim();
    }
    if (answer.IsEmpty())
    {
        AfxMessageBox(L"Es liegt keine Antwort vor. Bitte kopieren Sie die Antwort der KI in die Zwischenablage.",
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_answer = answer;
    EndModal(wxID_OK);
}
