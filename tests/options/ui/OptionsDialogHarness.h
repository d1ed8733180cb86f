#pragma once
// Runs the options dialog modally on a settings object while a script works its
// controls; the script's last step ends the dialog with a queued press of a button.

#include "support/ModalScript.h"
#include "options/Options.h"
#include "options/ui/OptionsDialog.h"
#include "options/ui/VerticalIconTabCtrl.h"
#include "platform/wx/CheckStateControl.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include <functional>
#include <vector>

constexpr int OptionsCancelButton = 1098;
constexpr int OptionsOkButton = 1099;

inline void PressButton(wxWindow* pDialog, int nId)
{
    wxQueueEvent(pDialog->GetEventHandler(), new wxCommandEvent(wxEVT_BUTTON, nId)); // owned by the queue
}

// A click on a check box: its new state and the notice its owner hears.
inline void ClickCheck(wxWindow* pDialog, int nId, bool checked)
{
    wxWindow* pBox = pDialog->FindWindow(nId);
    ASSERT_NE(pBox, nullptr) << nId;
    if (auto* pOwn = dynamic_cast<ICheckStateControl*>(pBox))
        pOwn->SetCheck(checked ? 1 : 0);
    else if (auto* pPlain = dynamic_cast<wxCheckBox*>(pBox))
        pPlain->SetValue(checked);
    else
        FAIL() << nId << " is no check box";
    wxCommandEvent event(wxEVT_CHECKBOX, nId);
    event.SetEventObject(pBox);
    event.SetInt(checked ? 1 : 0);
    pBox->ProcessWindowEvent(event);
}

inline void TypeText(wxWindow* pDialog, int nId, const wxString& text)
{
    auto* pEntry = dynamic_cast<wxTextEntry*>(pDialog->FindWindow(nId));
    ASSERT_NE(pEntry, nullptr) << nId;
    pEntry->SetValue(text);
}

inline void SelectPage(COptions_Dialog& dialog, int nPage)
{
    dialog.GetTabCtrl()->SetCurSel(nPage);
    dialog.OnSelChangePages();
}

// The dialog's result; each step runs after the events of the one before. After OK the
// values are stored, as the settings object does when it shows the dialog.
inline int RunOptionsDialog(COptions_Dialog& dialog, std::vector<std::function<void()>> steps)
{
    CModalScript script(std::move(steps), [&dialog] { dialog.Hide(); });
    const int result = dialog.DoModal();
    EXPECT_TRUE(script.Finished());
    if (result == IDOK)
        dialog.StoreToOptions();
    return result;
}
