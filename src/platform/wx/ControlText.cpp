/*
 * Reads and writes a control's text by asking with dynamic_cast which kind it is. The text entry
 * test comes before the choice test, because a combo box can be both and its typed text must win
 * over the list selection.
 */
#include "platform/wx/ControlText.h"

#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/window.h>

CString GetControlText(const wxWindow* pControl)
{
    if (pControl == nullptr)
        return CString();
    if (const auto* pEntry = dynamic_cast<const wxTextEntry*>(pControl))
        return CString(pEntry->GetValue().wc_str());
    if (const auto* pChoice = dynamic_cast<const wxChoice*>(pControl))
        return CString(pChoice->GetStringSelection().wc_str());
    return CString(pControl->GetLabel().wc_str());
}

// A drop-down list keeps its selection when no entry matches the text.
void SetControlText(wxWindow* pControl, const CString& text)
{
    if (pControl == nullptr)
        return;
    const wxString value(text.GetString());
    if (auto* pEntry = dynamic_cast<wxTextEntry*>(pControl))
        pEntry->ChangeValue(value);
    else if (auto* pChoice = dynamic_cast<wxChoice*>(pControl))
        pChoice->SetStringSelection(value);
    else
        pControl->SetLabel(value);
}
