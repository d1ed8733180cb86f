/*
 * Implements the dialog seam with a modal chooser and a modeless scan dialog, of which at most one
 * is tracked at a time. The scan dialog is held by a weak reference, since it can be destroyed on
 * its own while the event loop runs.
 */
#include "bridge/ui/BridgeDialogs.h"

#include "platform/sane/SaneDialogSeam.h"
#include "platform/sane/ui/SaneDeviceChooser.h"
#include "platform/sane/ui/SaneScanDialog.h"

#include <wx/app.h>
#include <wx/weakref.h>

#include <cstdlib>
#include <cstring>

namespace
{
// Only the exact value "1" counts; an unset variable or "true" means a normal run.
bool IsBatchRun()
{
    const char* pValue = std::getenv("ORVA_BATCH");
    return pValue && std::strcmp(pValue, "1") == 0;
}

void KeepOnTop(wxTopLevelWindow& window)
{
    window.SetWindowStyleFlag(window.GetWindowStyleFlag() | wxSTAY_ON_TOP);
}

class CBridgeDialogs final : public ISaneDialogs
{
public:
    bool ChooseDevice(const std::vector<SaneDeviceInfo>& devices, const std::string& current,
                      std::string& chosen) override
    {
        CSaneDeviceChooser chooser(nullptr, devices, current);
        KeepOnTop(chooser);
        // In a batch run the first test fails and ShowModal is never reached, so the chooser
        // answers without being shown.
        if (!IsBatchRun() && chooser.ShowModal() != wxID_OK)
            return false;
        chosen = chooser.Chosen();
        return true;
    }

    void OpenScanDialog(SaneScanDialogRequest request) override
    {
        // A dialog left from an earlier request is closed first, because the reference below can
        // follow only one.
        CloseScanDialog();
        auto* pDialog = new CSaneScanDialog(nullptr, std::move(request));
        m_pScanDialog = pDialog;
        KeepOnTop(*pDialog);
        pDialog->Show();
        pDialog->Raise();
        if (IsBatchRun())
            wxTheApp->CallAfter([this] {
                if (m_pScanDialog)
                    m_pScanDialog->PressScan();
                // Tested again because the scan may have run events that destroyed the dialog,
                // which empties the weak reference.
                if (m_pScanDialog)
                    m_pScanDialog->Close();
            });
    }

    void CloseScanDialog() override
    {
        if (m_pScanDialog)
            m_pScanDialog->CloseQuietly();
        m_pScanDialog = nullptr;
    }

    void PostToUi(std::function<void()> work) override { wxTheApp->CallAfter(std::move(work)); }

    void Raise() override
    {
        if (m_pScanDialog)
            m_pScanDialog->Raise();
    }

private:
    wxWeakRef<CSaneScanDialog> m_pScanDialog;
};
} // namespace

void RegisterBridgeDialogs()
{
    // Static, because the seam is given a pointer that must stay valid after this function
    // returns.
    static CBridgeDialogs dialogs;
    SetSaneDialogs(&dialogs);
}
