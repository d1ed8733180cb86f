/*
 * Moves values between controls and variables, with one function per kind of value. Each gets its
 * control from the CDataExchange and takes the direction from m_bSaveAndValidate. Text goes
 * through GetControlText and SetControlText, check states through ReadCheck and ShowCheck. Only
 * the whole-number DDX_Text refuses input, by way of Fail.
 */
#include "platform/wx/FrameworkExchanges.h"

#include "platform/MessageBox.h"
#include "platform/wx/CheckStateControl.h"
#include "platform/wx/ControlText.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/ctrlsub.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <cerrno>
#include <climits>
#include <cwchar>
#include <cwctype>

namespace
{
// Blanks around the number are allowed, anything else is not.
bool ReadWholeNumber(const CString& text, int& value)
{
    const wchar_t* start = text.GetString();
    wchar_t* end = nullptr;
    // wcstol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    const long number = std::wcstol(start, &end, 10);
    // No digits leave end at start. The int limits matter where long has 64 bits: "3000000000" is
    // no overflow there but exceeds INT_MAX.
    if (end == start || errno == ERANGE || number < INT_MIN || number > INT_MAX)
        return false;
    // wcstol skips leading blanks itself, so only trailing ones are left: " 42 " gives 42, while
    // "42x" stops at the x and is refused.
    while (std::iswspace(static_cast<wint_t>(*end)))
        ++end;
    if (*end != L'\0')
        return false;
    // Assigned only after all tests, so a refused text leaves the caller's value unchanged.
    value = static_cast<int>(number);
    return true;
}

int ReadCheck(const wxWindow* pControl)
{
    if (const auto* pBox = dynamic_cast<const wxCheckBox*>(pControl))
    {
        switch (pBox->Get3StateValue())
        {
        case wxCHK_CHECKED:
            return 1;
        case wxCHK_UNDETERMINED:
            return 2;
        default:
            return 0;
        }
    }
    // The interface is no wxWindow class; the cast reaches it across the control's own class,
    // which derives from both.
    if (const auto* pOwn = dynamic_cast<const ICheckStateControl*>(pControl))
        return pOwn->GetCheck();
    // A control that is neither kind reads as off.
    return 0;
}

void ShowCheck(wxWindow* pControl, int value)
{
    if (auto* pBox = dynamic_cast<wxCheckBox*>(pControl))
    {
        // A two-state box has no undecided look; it shows such a value as on.
        if (value == 2 && pBox->Is3State())
            pBox->Set3StateValue(wxCHK_UNDETERMINED);
        else
            pBox->SetValue(value != 0);
    }
    else if (auto* pOwn = dynamic_cast<ICheckStateControl*>(pControl))
        pOwn->SetCheck(value);
}

// Compares in lower case and takes the first hit: with "Legal" before "Letter", the text "LE"
// selects row 0. An empty text matches the first entry, and no match clears the selection.
void SelectFirstBeginningWith(wxItemContainer* pList, const CString& text)
{
    const unsigned int count = pList->GetCount();
    const wxString wanted = wxString(text.GetString()).Lower();
    for (unsigned int i = 0; i < count; ++i)
    {
        if (pList->GetString(i).Lower().StartsWith(wanted))
        {
            pList->SetSelection(static_cast<int>(i));
            return;
        }
    }
    pList->SetSelection(wxNOT_FOUND);
}
} // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    // Prepared as an edit so that a failure can select its text.
    wxWindow* pControl = pDX->PrepareEditCtrl(nIDC);
    if (pControl == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = GetControlText(pControl);
    else
        SetControlText(pControl, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    wxWindow* pControl = pDX->PrepareEditCtrl(nIDC);
    if (pControl == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate)
    {
        CString text;
        text.Format(L"%d", value);
        SetControlText(pControl, text);
        return;
    }
    if (!ReadWholeNumber(GetControlText(pControl), value))
    {
        // The message must come first, because Fail throws and does not return.
        AfxMessageBox(CString(L"Enter an integer."), MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    wxWindow* pControl = pDX->PrepareCtrl(nIDC);
    if (pControl == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = ReadCheck(pControl);
    else
        ShowCheck(pControl, value < 0 || value > 2 ? 0 : value);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    // The cast gives null both for a missing control and for one without a list, so one test
    // covers both.
    auto* pList = dynamic_cast<wxItemContainer*>(pDX->PrepareCtrl(nIDC));
    if (pList == nullptr)
        return;
    // wxNOT_FOUND is -1, so no selection is saved as -1. When loading, an index outside the list
    // clears the selection: with three entries, 2 is the last one accepted.
    if (pDX->m_bSaveAndValidate)
        index = pList->GetSelection();
    else
        pList->SetSelection(index >= 0 && static_cast<unsigned int>(index) < pList->GetCount() ? index
                                                                                               : wxNOT_FOUND);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    wxWindow* pControl = pDX->PrepareCtrl(nIDC);
    if (pControl == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        // Saves the full text shown, which can be longer than the one loaded: "A4" may select "A4
        // quer" and is then saved as "A4 quer".
        value = GetControlText(pControl);
        return;
    }
    auto* pEntry = dynamic_cast<wxTextEntry*>(pControl);
    auto* pList = dynamic_cast<wxItemContainer*>(pControl);
    // A list the user can't type into can only show one of its entries, so the text picks one. An
    // editable combo box takes the text as it is.
    if (pList && (pEntry == nullptr || pControl->HasFlag(wxCB_READONLY)))
        SelectFirstBeginningWith(pList, value);
    else
        SetControlText(pControl, value);
}
