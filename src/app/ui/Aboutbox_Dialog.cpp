/*
 * Shows the program's version and build date in a modal dialog. CAboutbox::ShowDialog runs it:
 * LoadParameters copies the texts from the CAboutbox into the dialog's members, DoDataExchange
 * ties those members to the two edits, and after OK they are written back. CreateTemplateControls
 * makes the controls, and OnInitDialog gives them their font and place.
 */
#include "app/ui/Aboutbox_Dialog.h"

#include "foundation/text/stringtables/StringTable.h"
#include "app/Aboutbox.h"
#include "ui/controls/CreateEditEx.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/fonts/UiFonts.h"

#include <wx/stattext.h>

#include <algorithm>

namespace
{
constexpr UINT OkBitmapId = 565;
} // namespace

CAboutbox_Dialog::CAboutbox_Dialog(CAboutbox* pObject, wxWindow* pParent)
    : CPlainDialog(TemplateId, pParent), m_pObject(pObject)
{
    SetTemplateFrame(CString(L"Über..."), wxDefaultSize, false);
}

void CAboutbox_Dialog::LoadParameters()
{
    // Without a CAboutbox both texts stay empty.
    if (m_pObject == nullptr)
        return;
    m_VersionText = m_pObject->GetVersionText();
    m_BuildDateText = m_pObject->GetBuildDateText();
}

BOOL CAboutbox_Dialog::CreateTemplateControls()
{
    new wxStaticText(this, TitleId, wxT(" ORVA-Dokumentenverwaltung")); // children of the dialog
    const struct
    {
        int nId;
        const wchar_t* key;
    } edits[] = {{VersionEditId, L"CAboutbox_VERSION"}, {BuildDateEditId, L"CAboutbox_DATUM"}};
    for (const auto& edit : edits)
    {
        auto* pEdit = new CNotifyChangeEdit;
        if (!CreateEditEx(*pEdit, CString(), this, edit.nId))
            return FALSE;
        pEdit->SetOwnerText(edit.key);
        pEdit->SetEditable(false);
    }
    // The control ids are the string ids too, so 5509 to 5513 give five lines from the string
    // table.
    for (int nId = FirstLineId; nId <= LastLineId; ++nId)
        new wxStaticText(this, nId, wxString(LoadResString(static_cast<UINT>(nId)).GetString()));
    auto* pOk = new CMFCButton;
    if (!pOk->Create(this, OkId, wxT("OK")))
        return FALSE;
    pOk->SetImage(OkBitmapId);
    pOk->SetDefault();
    return TRUE;
}

BOOL CAboutbox_Dialog::OnInitDialog()
{
    LoadParameters();
    for (wxWindow* pChild : GetChildren())
        SetWindowUiFont(this, pChild, false);
    SetClientSize(ConvertDialogToPixels(wxSize(224, 296)));
    PlaceInDialogUnits(TitleId, 8, 12, 144, 10);
    PlaceInDialogUnits(VersionEditId, 48, 28, 168, 10);
    PlaceInDialogUnits(BuildDateEditId, 48, 44, 168, 10);
    // The lines are 13 dialog units apart: 5509 sits at 200, 5513 at 200 + 4 * 13 = 252.
    for (int nId = FirstLineId; nId <= LastLineId; ++nId)
        PlaceInDialogUnits(nId, 12, 200 + (nId - FirstLineId) * 13, 200, 10);
    PlaceInDialogUnits(OkId, 164, 278, 56, 14);
    // A native control is never drawn lower than it needs: each keeps its top, and the
    // build date moves below the version where the taller edits would overlap.
    for (wxWindow* pChild : GetChildren())
    {
        const wxRect rect = pChild->GetRect();
        pChild->SetSize(rect.x, rect.y, rect.width, std::max(rect.height, pChild->GetBestSize().y));
    }
    // Read only after the loop above, which may have made the version edit taller. If its bottom
    // is then at 60, a build date that starts above 64 is moved to 64.
    const wxRect version = FindWindow(VersionEditId)->GetRect();
    wxWindow* pBuildDate = FindWindow(BuildDateEditId);
    if (pBuildDate->GetRect().y < version.GetBottom() + 4)
        pBuildDate->Move(pBuildDate->GetRect().x, version.GetBottom() + 4);
    return CPlainDialog::OnInitDialog();
}

void CAboutbox_Dialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_TextIfEmpty(pDX, VersionEditId, m_VersionText);
    DDX_TextIfEmpty(pDX, BuildDateEditId, m_BuildDateText);
}

bool CAboutbox::ShowDialog()
{
    CAboutbox_Dialog dialog(this, nullptr);
    // 1 is OkId; with any other result the CAboutbox keeps its texts.
    if (dialog.DoModal() != 1)
        return false;
    SetVersionText(dialog.m_VersionText);
    SetBuildDateText(dialog.m_BuildDateText);
    return true;
}
