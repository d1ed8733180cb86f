/*
 * Runs a modal prompt for one text and hands the answer to its object only after confirmation.
 * ShowDialog starts the modal loop, CreateTemplateControls makes the controls, OnInitDialog loads
 * the present name and sizes everything, and DoDataExchange carries the text between the edit and
 * m_Name.
 */
#include "folders/ui/NameDesOrdners_Dialog.h"

#include "folders/NameDesOrdners.h"
#include "ui/controls/CreateEditEx.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/fonts/UiFonts.h"

#include <wx/stattext.h>

#include <algorithm>

namespace
{
constexpr UINT CancelBitmapId = 566;
constexpr COLORREF NameBackground = RGB(255, 255, 225);
} // namespace

CNameDesOrdners_Dialog::CNameDesOrdners_Dialog(CNameDesOrdners* pObject, wxWindow* pParent)
    : CPlainDialog(TemplateId, pParent), m_pObject(pObject)
{
    SetTemplateFrame(CString(L"Ordnername"), wxDefaultSize, false);
}

void CNameDesOrdners_Dialog::LoadParameters()
{
    if (m_pObject != nullptr)
        m_Name = m_pObject->GetName();
}

BOOL CNameDesOrdners_Dialog::CreateTemplateControls()
{
    new wxStaticText(this, LabelId, wxT("  Name des neuen Ordners:")); // children of the dialog
    m_pNameEdit = new CNotifyChangeEdit;
    if (!CreateEditEx(*m_pNameEdit, CString(), this, NameEditId))
        return FALSE;
    m_pNameEdit->SetOwnerText(L"CNameDesOrdners_NAME_DES_NEUEN_ORDNERS");
    m_pCancelButton = new CMFCButton;
    if (!m_pCancelButton->Create(this, CancelId, wxT("Abbrechen")))
        return FALSE;
    m_pCancelButton->SetImage(CancelBitmapId);
    auto* pOk = new wxButton(this, OkId, wxT("Ok"));
    pOk->SetDefault();
    return TRUE;
}

BOOL CNameDesOrdners_Dialog::OnInitDialog()
{
    // Comes before the base's OnInitDialog, the step at which MFC fills the controls, so that
    // m_Name is ready by then.
    LoadParameters();
    for (int nId : {LabelId, NameEditId, CancelId, OkId})
        SetDlgItemUiFont(this, nId, false);
    // Dialog units measured in the controls' own font: a larger font makes the whole
    // dialog larger, so no control is cut at its edges.
    SetFont(GetScaledUiFont(false));
    // Needs the font set above: with an average character of 8 by 16 pixels, 268 by 70 units
    // become 536 by 140 pixels.
    SetClientSize(ConvertDialogToPixels(wxSize(268, 70)));
    PlaceInDialogUnits(LabelId, 4, 22, 124, 10);
    PlaceInDialogUnits(NameEditId, 128, 22, 132, 10);
    PlaceInDialogUnits(CancelId, 136, 50, 60, 14);
    // At that character size 10 units are 20 pixels; a button whose best height is 25 is raised to
    // 25 below, its width unchanged.
    PlaceInDialogUnits(OkId, 204, 50, 56, 10);
    // A native control is never drawn lower than it needs; the rows keep their tops.
    for (int nId : {LabelId, NameEditId, CancelId, OkId})
        if (wxWindow* pControl = FindWindow(nId))
            pControl->SetSize(pControl->GetSize().x, std::max(pControl->GetSize().y, pControl->GetBestSize().y));
    const BOOL bResult = CPlainDialog::OnInitDialog();
    m_pNameEdit->SetBackColor(NameBackground);
    m_pNameEdit->SetFocus();
    return bResult;
}

void CNameDesOrdners_Dialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_TextIfEmpty(pDX, NameEditId, m_Name);
}

bool CNameDesOrdners::ShowDialog()
{
    CNameDesOrdners_Dialog dialog(this, nullptr);
    // 1 is OkId; with another result the object's name stays as it was.
    if (dialog.DoModal() != 1)
        return false;
    SetName(dialog.m_Name);
    return true;
}
