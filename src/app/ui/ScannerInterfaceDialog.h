#pragma once
// The choice of the scanner interface: a small modal window with the current choice and
// one button per interface; the current interface's button is the default button.

#include "platform/CString.h"
#include "app/commands/ScannerInterface.h"

#include <wx/dialog.h>

class CScannerInterfaceDialog : public wxDialog
{
public:
    static constexpr int TitleLabelId = 1000;
    static constexpr int CurrentLabelId = 1001;
    static constexpr int TwainButtonId = 101;
    static constexpr int WiaButtonId = 102;
    static constexpr int Twain32ButtonId = 103;

    CScannerInterfaceDialog(wxWindow* pParent, const CString& currentText, ScannerInterface current);

    // The interface chosen; None when cancelled.
    ScannerInterface GetChosen() const { return m_Chosen; }
    // Runs the dialog modally; the chosen interface.
    ScannerInterface Choose();

private:
    void OnChoose(wxCommandEvent& event);

    ScannerInterface m_Chosen = ScannerInterface::None;
};
