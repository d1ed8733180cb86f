#pragma once
// The list of scanners to choose from, the current one preselected.

#include "platform/sane/SaneSession.h"

#include <wx/dialog.h>

#include <vector>

class wxListBox;

class CSaneDeviceChooser : public wxDialog
{
public:
    CSaneDeviceChooser(wxWindow* pParent, const std::vector<SaneDeviceInfo>& devices, const std::string& current);
    // The chosen device's name; empty when none is selected.
    std::string Chosen() const;
    wxListBox* List() const { return m_pList; }

private:
    std::vector<SaneDeviceInfo> m_devices;
    wxListBox* m_pList;
};
