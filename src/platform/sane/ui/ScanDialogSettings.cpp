/*
 * Keeps scan values in an INI file with one group per device and the keys Mode, Resolution and
 * Source. Loading and saving each open the file anew through OpenSettings, so nothing is cached
 * between calls. Loading gives either a complete stored set or the caller's device values, not a
 * mix of both.
 */
#include "platform/sane/ui/ScanDialogSettings.h"

#include <wx/filename.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <cstdlib>
#include <memory>

namespace
{
// A device name may hold "/", which the file would take as a group separator.
wxString GroupOf(const std::string& device)
{
    wxString group = wxString::FromUTF8(device);
    group.Replace(wxT("/"), wxT("_"));
    // The leading slash makes the path absolute: the device "net/a" gets the group "/net_a".
    return wxT("/") + group;
}

std::unique_ptr<wxFileConfig> OpenSettings()
{
    const wxString path = wxString::FromUTF8(ScanDialogSettingsPath());
    // Creates missing parent folders too, and a folder that already exists is no error.
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, path, wxEmptyString,
                                          wxCONFIG_USE_LOCAL_FILE);
}

bool IsMode(const wxString& mode)
{
    return mode == wxT("Lineart") || mode == wxT("Gray") || mode == wxT("Color");
}
} // namespace

std::string ScanDialogSettingsPath()
{
    const char* pConfig = std::getenv("XDG_CONFIG_HOME");
    // An empty variable counts as unset. With HOME at "/home/u" the file is then
    // "/home/u/.config/orva/scan_dialog.ini".
    std::string folder = pConfig && *pConfig ? pConfig : std::string(std::getenv("HOME") ? std::getenv("HOME") : "") + "/.config";
    return folder + "/orva/scan_dialog.ini";
}

SaneScanSettings LoadScanDialogSettings(const std::string& device, const SaneScanSettings& deviceValues)
{
    // Silences wxWidgets' log messages until the function returns, so a file that can't be read
    // shows the user no error.
    wxLogNull quiet;
    const auto pConfig = OpenSettings();
    pConfig->SetPath(GroupOf(device));
    wxString mode;
    wxString source;
    long resolution = 0;
    // Each value is read just before its own test, and the first failure ends the chain. The upper
    // limit also keeps the later conversion from long to int exact.
    if (!pConfig->Read(wxT("Mode"), &mode) || !IsMode(mode) || !pConfig->Read(wxT("Resolution"), &resolution)
        || resolution <= 0 || resolution > 100000 || !pConfig->Read(wxT("Source"), &source) || source.empty())
        return deviceValues;
    return {mode.ToStdString(), int(resolution), source.ToStdString(wxConvUTF8)};
}

void SaveScanDialogSettings(const std::string& device, const SaneScanSettings& settings)
{
    wxLogNull quiet;
    const auto pConfig = OpenSettings();
    pConfig->SetPath(GroupOf(device));
    pConfig->Write(wxT("Mode"), wxString::FromUTF8(settings.mode));
    pConfig->Write(wxT("Resolution"), long(settings.resolution));
    pConfig->Write(wxT("Source"), wxString::FromUTF8(settings.source));
    pConfig->Flush();
}
