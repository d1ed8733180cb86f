/*
 * Implements the scanner dialog interface with wxWidgets windows: a modal chooser and one tracked
 * modeless scan dialog. The scan dialog destroys itself when closed, so it is held by a weak
 * reference that becomes null by itself.
 */
#include "platform/sane/ui/WxSaneDialogs.h"

#include "platform/sane/SaneDialogSeam.h"
#include "platform/sane/ui/SaneDeviceChooser.h"
#include "platform/sane/ui/SaneScanDialog.h"

#include <wx/app.h>
#include <wx/weakref.h>

namespace
{
class CWxSaneDialogs final : public ISaneDialogs
{
public:
    bool ChooseDevice(const std::vector<SaneDeviceInfo>& devices, const std::string& current,
                      std::string& chosen) override
    {
        CSaneDeviceChooser chooser(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, devices, current);
        if (chooser.ShowModal() != wxID_OK)
            return false;
        // Written only after OK; a cancelled chooser leaves the caller's string as it was.
        chosen = chooser.Chosen();
        return true;
    }

    void OpenScanDialog(SaneScanDialogRequest request) override
    {
        // An earlier dialog is closed quietly, so its onClose is not called when a new one
        // replaces it.
        CloseScanDialog();
        m_pScanDialog = new CSaneScanDialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, std::move(request));
        m_pScanDialog->Show();
    }

    void CloseScanDialog() override
    {
        if (m_pScanDialog)
            m_pScanDialog->CloseQuietly();
        // Cleared at once, since the closed window may live on until its delayed deletion.
        m_pScanDialog = nullptr;
    }

    void PostToUi(std::function<void()> work) override
    {
        // Queued for the event loop, so the work does not run inside this call.
        if (wxTheApp)
            wxTheApp->CallAfter(std::move(work));
    }

    void Raise() override
    {
        wxWindow* pWindow = m_pScanDialog ? static_cast<wxWindow*>(m_pScanDialog.get())
                                          : wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
        if (pWindow && pWindow->IsShown())
            pWindow->Raise();
    }

private:
    wxWeakRef<CSaneScanDialog> m_pScanDialog;
};
} // namespace

void RegisterWxSaneDialogs()
{
    // Static, so the address handed over stays valid after this function returns.
    static CWxSaneDialogs dialogs;
    SetSaneDialogs(&dialogs);
}
