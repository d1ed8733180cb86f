/*
 * Turns a list of scanners into a modal choice and maps the selected row back to a device name.
 * Rows are appended in the order of m_devices, so a row number is also an index into that copy,
 * and Chosen relies on this.
 */
#include "platform/sane/ui/SaneDeviceChooser.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CSaneDeviceChooser::CSaneDeviceChooser(wxWindow* pParent, const std::vector<SaneDeviceInfo>& devices,
                                       const std::string& current)
    : wxDialog(pParent, wxID_ANY, wxT("Scanner auswählen")), m_devices(devices)
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(new wxStaticText(this, wxID_ANY, wxT("Verfügbare Scanner:")), 0, wxLEFT | wxRIGHT | wxTOP, 10);
    m_pList = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(360, 160));
    for (const SaneDeviceInfo& device : m_devices)
    {
        m_pList->Append(wxString::FromUTF8(device.vendor + " " + device.model + " (" + device.name + ")"));
        // The row just appended is the last one: when the third device matches, the count is 3 and
        // row 2 is selected.
        if (device.name == current)
            m_pList->SetSelection(m_pList->GetCount() - 1);
    }
    // Without a match for the current name the first row is taken, so only an empty list starts
    // with no selection.
    if (m_pList->GetSelection() == wxNOT_FOUND && !m_devices.empty())
        m_pList->SetSelection(0);
    pSizer->Add(m_pList, 1, wxEXPAND | wxALL, 10);
    auto* pButtons = new wxStdDialogButtonSizer;
    pButtons->AddButton(new wxButton(this, wxID_OK, wxT("OK")));
    pButtons->AddButton(new wxButton(this, wxID_CANCEL, wxT("Abbrechen")));
    pButtons->Realize();
    pSizer->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(pSizer);
    // Ends the modal loop with the code of the OK button, so callers needn't tell the two apart.
    m_pList->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
}

std::string CSaneDeviceChooser::Chosen() const
{
    const int selection = m_pList->GetSelection();
    return selection == wxNOT_FOUND ? std::string() : m_devices[selection].name;
}
