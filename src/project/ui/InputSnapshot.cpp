/*
 * Reads the user-changeable controls below a window into a map of control to text, compares two
 * such maps and writes values back. All three kinds of control state are reduced to a string, so
 * ReadInput and WriteInput must agree on how each control is encoded. Taking and restoring walk
 * the same live window tree, while comparing works on the maps alone.
 */
#include "project/ui/InputSnapshot.h"

#include "platform/wx/CheckStateControl.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textentry.h>
#include <wx/window.h>

#include <functional>

namespace
{
// Calls the function for a child before descending into it, so controls nested in panels are
// reached at any depth.
void ForEachControlBelow(wxWindow* pWindow, const std::function<void(wxWindow*)>& function)
{
    for (wxWindow* pChild : pWindow->GetChildren())
    {
        // Dialogs and frames owned by the window are also in its child list, but their controls
        // are not part of this form.
        if (pChild->IsTopLevel())
            continue;
        function(pChild);
        ForEachControlBelow(pChild, function);
    }
}

// False for a window that takes no input or cannot take it now.
bool ReadInput(wxWindow* pControl, wxString& value)
{
    if (!pControl->IsEnabled())
        return false;
    // States and selections are stored as decimal text: a checked wxCheckBox gives "1", a wxChoice
    // without a selection "-1".
    if (const auto* pBox = dynamic_cast<const ICheckStateControl*>(pControl))
        value = wxString::Format(wxT("%d"), pBox->GetCheck());
    else if (const auto* pNativeBox = dynamic_cast<const wxCheckBox*>(pControl))
        value = wxString::Format(wxT("%d"), static_cast<int>(pNativeBox->Get3StateValue()));
    // A combo box is a text entry and a list; its text is what it holds.
    else if (const auto* pEntry = dynamic_cast<const wxTextEntry*>(pControl))
    {
        if (!pEntry->IsEditable())
            return false;
        value = pEntry->GetValue();
    }
    else if (const auto* pList = dynamic_cast<const wxChoice*>(pControl))
        value = wxString::Format(wxT("%d"), pList->GetSelection());
    else
        return false;
    return true;
}

// Tests the control types in the same order as ReadInput, so a string goes back through the branch
// that made it. ChangeValue is used because, unlike SetValue, it sends no text event.
void WriteInput(wxWindow* pControl, const wxString& value)
{
    const int number = wxAtoi(value);
    if (auto* pBox = dynamic_cast<ICheckStateControl*>(pControl))
        pBox->SetCheck(number);
    else if (auto* pNativeBox = dynamic_cast<wxCheckBox*>(pControl))
        pNativeBox->Set3StateValue(static_cast<wxCheckBoxState>(number));
    else if (auto* pEntry = dynamic_cast<wxTextEntry*>(pControl))
        pEntry->ChangeValue(value);
    else if (auto* pList = dynamic_cast<wxChoice*>(pControl))
        pList->SetSelection(number);
}
} // namespace

InputSnapshot TakeInputSnapshot(wxWindow* pWindow)
{
    InputSnapshot snapshot;
    ForEachControlBelow(pWindow,
                        [&snapshot](wxWindow* pControl)
                        {
                            wxString value;
                            if (ReadInput(pControl, value))
                                snapshot.emplace(pControl, value);
                        });
    return snapshot;
}

// Only controls present in both snapshots can count as changed; one that was added, or became
// editable in between, is left out.
InputSnapshot ChangedSince(const InputSnapshot& older, const InputSnapshot& newer)
{
    InputSnapshot changed;
    for (const auto& [pControl, value] : newer)
    {
        const auto old = older.find(pControl);
        if (old != older.end() && old->second != value)
            changed.emplace(pControl, value);
    }
    return changed;
}

void RestoreInput(wxWindow* pWindow, const InputSnapshot& values)
{
    ForEachControlBelow(pWindow,
                        [&values](wxWindow* pControl)
                        {
                            // The map is searched with pointers of living children, so a stored
                            // pointer to a destroyed control is never dereferenced.
                            const auto value = values.find(pControl);
                            if (value == values.end())
                                return;
                            wxString shown;
                            // A control that cannot be changed now is skipped, and one that
                            // already shows the value is not written again.
                            if (ReadInput(pControl, shown) && shown != value->second)
                                WriteInput(pControl, value->second);
                        });
}
