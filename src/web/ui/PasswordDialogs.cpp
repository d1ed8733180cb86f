/*
 * Builds the masked password dialogs from a table of rows and connects them to the password
 * values. The base class makes a label and an edit for each row, places them in dialog units, and
 * exchanges their text with one buffer for each edit id. The derived classes supply the rows, the
 * caption and the check made on OK. A caller fills the buffers before DoModal and copies them back
 * into the value only after OK, so a cancelled dialog changes nothing.
 */
#include "web/ui/PasswordDialogs.h"

#include "foundation/text/stringtables/StringTable.h"
#include "model/ErrorWindow.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/fonts/UiFonts.h"
#include "web/PasswordValues.h"

#include <wx/stattext.h>

#include <algorithm>

namespace
{
constexpr UINT OkBitmapId = 565;
constexpr UINT CancelBitmapId = 566;
constexpr UINT MismatchStringId = 10156;
constexpr int DialogWidthUnits = 248;
// Dialog units of the template.
constexpr int LabelX = 4;
constexpr int EditX = 128;
constexpr int RowWidthLabel = 124;
constexpr int RowWidthEdit = 112;
constexpr int RowHeightUnits = 10;
constexpr int OkX = 80;
constexpr int CancelX = 160;
constexpr int ButtonWidthUnits = 80;
constexpr int ButtonHeightUnits = 14;
constexpr int RowGapPixels = 4;
} // namespace

CPasswordDialog::CPasswordDialog(UINT nIDTemplate, const CString& caption, int nHeightUnits, int nButtonY,
                                 std::vector<PasswordDialogRow> rows, wxWindow* pParent)
    : CPlainDialog(nIDTemplate, pParent), m_Rows(std::move(rows)), m_nHeightUnits(nHeightUnits),
      m_nButtonY(nButtonY)
{
    // Only the caption is fixed here; the client size comes from PlaceControls, once the controls
    // exist and can be measured.
    SetTemplateFrame(caption, wxDefaultSize, false);
    Bind(wxEVT_SIZE, &CPasswordDialog::OnSize, this);
}

BOOL CPasswordDialog::CreateTemplateControls()
{
    // Children of the dialog once made.
    for (const PasswordDialogRow& row : m_Rows)
    {
        new wxStaticText(this, row.nLabelId, row.label, wxDefaultPosition, wxDefaultSize,
                         wxBORDER_SUNKEN | wxST_NO_AUTORESIZE);
        auto* pEdit = new CNotifyChangeEdit;
        // The toolkit fixes the masking when it makes the edit.
        if (!pEdit->Create(this, row.nEditId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           wxTE_PASSWORD | wxBORDER_THEME | wxTAB_TRAVERSAL))
            return FALSE;
    }
    auto* pOk = new CMFCButton;
    if (!pOk->Create(this, OkId, wxT("OK")))
        return FALSE;
    auto* pCancel = new CMFCButton;
    if (!pCancel->Create(this, CancelId, wxT("Abbrechen")))
        return FALSE;
    // Makes the Enter key act as OK.
    pOk->SetDefault();
    return TRUE;
}

BOOL CPasswordDialog::OnInitDialog()
{
    // The base class goes first: PlaceControls finds the controls by id, so they must all have
    // been created by then.
    const BOOL bResult = CPlainDialog::OnInitDialog();
    PlaceControls();
    // The user can type into the first row at once, without having to click or tab to it.
    if (!m_Rows.empty())
        FindWindow(m_Rows.front().nEditId)->SetFocus();
    return bResult;
}

void CPasswordDialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // The toolkit knows how high a control is drawn only once the dialog is shown; the
    // places set here change the size again, which is not laid out a second time.
    if (m_bPlacing)
        return;
    m_bPlacing = true;
    PlaceControls();
    m_bPlacing = false;
}

void CPasswordDialog::PlaceControls()
{
    // Dialog units measured in the controls' own font.
    SetFont(GetScaledUiFont(false));
    // A native control is never drawn lower than it needs: a row that would overlap the
    // one above moves down, and the buttons and the dialog with it.
    int nextTop = 0;
    // Rows are handled from top to bottom, with nextTop the first free pixel below the row before.
    // If a row lands at 30 and needs 27 pixels, nextTop becomes 30 + 27 + 4 = 61, so a next row
    // whose template place is 58 moves down to 61, while one at 70 stays there. Rows must
    // therefore be listed in ascending y.
    for (const PasswordDialogRow& row : m_Rows)
    {
        PlaceInDialogUnits(row.nLabelId, LabelX, row.y, RowWidthLabel, RowHeightUnits);
        PlaceInDialogUnits(row.nEditId, EditX, row.y, RowWidthEdit, RowHeightUnits);
        const int rowTop = std::max(FindWindow(row.nEditId)->GetRect().y, nextTop);
        int rowHeight = 0;
        // The tallest of the current and the best heights of both controls counts, so label and
        // edit end up equally high and neither is cut off.
        for (int nId : {row.nLabelId, row.nEditId})
            rowHeight = std::max({rowHeight, FindWindow(nId)->GetSize().y, FindWindow(nId)->GetBestSize().y});
        for (int nId : {row.nLabelId, row.nEditId})
        {
            wxWindow* pControl = FindWindow(nId);
            pControl->SetSize(pControl->GetRect().x, rowTop, pControl->GetSize().x, rowHeight);
        }
        nextTop = rowTop + rowHeight + RowGapPixels;
    }
    PlaceInDialogUnits(OkId, OkX, m_nButtonY, ButtonWidthUnits, ButtonHeightUnits);
    PlaceInDialogUnits(CancelId, CancelX, m_nButtonY, ButtonWidthUnits, ButtonHeightUnits);
    // nextTop already holds one gap of 4 pixels, so the buttons start at least 4 + 8 = 12 pixels
    // below the last row, or lower when the template says so.
    const int buttonTop = std::max(FindWindow(OkId)->GetRect().y, nextTop + 2 * RowGapPixels);
    int buttonHeight = 0;
    for (int nId : {OkId, CancelId})
        buttonHeight = std::max({buttonHeight, FindWindow(nId)->GetSize().y, FindWindow(nId)->GetBestSize().y});
    for (int nId : {OkId, CancelId})
    {
        wxWindow* pButton = FindWindow(nId);
        pButton->SetSize(pButton->GetRect().x, buttonTop, pButton->GetSize().x, buttonHeight);
    }
    // The width is the template's, whereas the height only grows: with buttons at 110 that are 27
    // high, 110 + 27 + 8 = 145 pixels are needed, which replaces a template height of 130 but not
    // one of 160.
    const wxSize templateSize = ConvertDialogToPixels(wxSize(DialogWidthUnits, m_nHeightUnits));
    SetClientSize(templateSize.x, std::max(templateSize.y, buttonTop + buttonHeight + 2 * RowGapPixels));
}

void CPasswordDialog::PrepareOnce()
{
    // Data exchange runs each time the dialog is filled or read; names, fonts and images need
    // setting only on the first run.
    if (m_bPrepared)
        return;
    for (const PasswordDialogRow& row : m_Rows)
    {
        // A control that isn't found, or is of another class, gives null and is passed over.
        if (auto* pEdit = dynamic_cast<CNotifyChangeEdit*>(FindWindow(row.nEditId)))
            pEdit->SetOwnerText(row.editName);
        SetDlgItemUiFont(this, row.nEditId, false);
        SetDlgItemUiFont(this, row.nLabelId, false);
    }
    for (auto [nId, nImage] : {std::pair{OkId, OkBitmapId}, std::pair{CancelId, CancelBitmapId}})
    {
        if (auto* pButton = dynamic_cast<CMFCButton*>(FindWindow(nId)))
            pButton->SetImage(nImage);
        SetDlgItemUiFont(this, nId, false);
    }
    // Runs the derived class's step. This works because the first exchange comes after
    // construction; called from the base constructor, it would reach only the empty version.
    PrepareControls();
    m_bPrepared = true;
}

void CPasswordDialog::DoDataExchange(CDataExchange* pDX)
{
    PrepareOnce();
    // Indexing the map creates an empty buffer for an edit that the caller has not filled.
    for (const PasswordDialogRow& row : m_Rows)
        DDX_TextIfEmpty(pDX, row.nEditId, m_Buffers[row.nEditId]);
    // Unlike the fonts and names, the background is set again on every exchange.
    for (const PasswordDialogRow& row : m_Rows)
        if (auto* pEdit = dynamic_cast<CNotifyChangeEdit*>(FindWindow(row.nEditId)))
        {
            pEdit->SetBackColor(EditBackground);
            pEdit->Refresh();
        }
}

// The height is 62 units, the buttons start at 36 and the only row at 18. The template id also
// serves as the string id of the first caption.
CPassworteingabe_Dialog::CPassworteingabe_Dialog(CPassworteingabe* pValue, wxWindow* pParent)
    : CPasswordDialog(TemplateId, LoadResString(TemplateId), 62, 36,
                      {{PasswortLabelId, L"  Passwort:", PasswortEditId, L"CPassworteingabe_PASSWORT", 18}}, pParent),
      m_pValue(pValue)
{
}

void CPassworteingabe_Dialog::PrepareControls()
{
    // Replaces the caption loaded by the constructor; without a value, that one stays.
    if (m_pValue != nullptr)
        SetTitle(wxString(m_pValue->GetFirst().GetString()));
}

// Edit id 5501 is the repetition here, but the password in CPassworteingabe_Dialog. Buffers must
// therefore be addressed through the constants of the dialog's own class.
CNeues_Passwort_Dialog::CNeues_Passwort_Dialog(CNeues_Passwort* pValue, wxWindow* pParent)
    : CPasswordDialog(TemplateId, LoadResString(TemplateId), 90, 68,
                      {{PasswortLabelId, L"  Paßwort:", PasswortEditId, L"CNeues_Passwort_PASSWORT", 18},
                       {WiederholungLabelId, L"  Paßwortwiederholung:", WiederholungEditId,
                        L"CNeues_Passwort_PASSWORTWIEDERHOLUNG", 34}},
                      pParent),
      m_pValue(pValue)
{
}

bool CNeues_Passwort_Dialog::CheckInput()
{
    // Reads the edits into the buffers first, as the comparison below would otherwise see the
    // texts of the last exchange.
    if (!UpdateData(TRUE))
        return false;
    // Two empty entries are equal as well and pass.
    if (Buffer(PasswortEditId) == Buffer(WiederholungEditId))
        return true;
    ShowErrorWindow(CString(), LoadResString(MismatchStringId));
    return false;
}

void InstallPasswordDialogs()
{
    SetPasswordEditors(
        [](CPassworteingabe& value, wxWindow* pParent) -> BOOL
        {
            CPassworteingabe_Dialog dialog(&value, pParent);
            // The buffer must be filled before DoModal, since the exchange at the dialog's start
            // takes its text from there.
            dialog.Buffer(CPassworteingabe_Dialog::PasswortEditId) = value.GetSecond();
            // 1 is OkId; any other result returns before the value is touched.
            if (dialog.DoModal() != 1)
                return FALSE;
            value.SetSecond(dialog.Buffer(CPassworteingabe_Dialog::PasswortEditId));
            return TRUE;
        },
        [](CNeues_Passwort& value, wxWindow* pParent) -> BOOL
        {
            CNeues_Passwort_Dialog dialog(&value, pParent);
            // The value's first text belongs to the password and its second to the repetition,
            // both here and when they are written back.
            dialog.Buffer(CNeues_Passwort_Dialog::PasswortEditId) = value.GetFirst();
            dialog.Buffer(CNeues_Passwort_Dialog::WiederholungEditId) = value.GetSecond();
            if (dialog.DoModal() != 1)
                return FALSE;
            value.SetFirst(dialog.Buffer(CNeues_Passwort_Dialog::PasswortEditId));
            value.SetSecond(dialog.Buffer(CNeues_Passwort_Dialog::WiederholungEditId));
            return TRUE;
        });
}
