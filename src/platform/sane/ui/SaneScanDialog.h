#pragma once
// The modeless scan dialog that stands in for a driver's own: the device, its mode,
// resolution and source, "Scannen" and "Schließen". It opens with the values last used
// with the device and keeps those of each "Scannen".

#include "platform/sane/SaneDialogSeam.h"

#include <wx/dialog.h>

class wxChoice;
class wxSpinCtrl;

class CSaneScanDialog : public wxDialog
{
public:
    CSaneScanDialog(wxWindow* pParent, SaneScanDialogRequest request);

    SaneScanSettings Shown() const;
    wxChoice* ModeControl() const { return m_pMode; }
    wxSpinCtrl* ResolutionControl() const { return m_pResolution; }
    wxChoice* SourceControl() const { return m_pSource; }
    // "Scannen" as a click gives it.
    void PressScan();
    // Closes without calling onClose, for a scan that is stopped from outside.
    void CloseQuietly();

private:
    void ShowSettings(const SaneScanSettings& settings);
    void OnClose(wxCloseEvent& event);

    SaneScanDialogRequest m_request;
    wxChoice* m_pMode;
    wxSpinCtrl* m_pResolution;
    wxChoice* m_pSource;
    bool m_quiet = false;
};
