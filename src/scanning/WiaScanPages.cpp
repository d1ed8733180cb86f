/*
 * Reads pages from an open SANE session into numbered bitmap files and translates SANE statuses
 * into codes and German texts. ScanWiaPages applies the settings, has the session hand each page
 * to a lambda that writes it, and turns the final status into the result through WiaStatusCode and
 * WiaErrorText. The work directory comes from the caller and is not removed here, even after an
 * error.
 */
#include "scanning/WiaScanPages.h"

#include "platform/sane/BmpPageWriter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
constexpr HRESULT WiaErrorBase = HRESULT(0x80210000u);
constexpr HRESULT WiaErrorPaperJam = HRESULT(0x80210002u);
constexpr HRESULT WiaErrorPaperEmpty = HRESULT(0x80210003u);
constexpr HRESULT WiaErrorOffline = HRESULT(0x80210005u);
constexpr HRESULT WiaErrorBusy = HRESULT(0x80210006u);
constexpr HRESULT WiaNoDeviceAvailable = HRESULT(0x80210015u);
} // namespace

HRESULT WiaStatusCode(SANE_Status status, bool opening)
{
    switch (status)
    {
    case SANE_STATUS_GOOD:
    case SANE_STATUS_CANCELLED:
        return 0;
    case SANE_STATUS_JAMMED:
        return WiaErrorPaperJam;
    case SANE_STATUS_NO_DOCS:
        return WiaErrorPaperEmpty;
    case SANE_STATUS_DEVICE_BUSY:
        return WiaErrorBusy;
    case SANE_STATUS_IO_ERROR:
        if (opening)
            return WiaErrorOffline;
        break;
    default:
        break;
    }
    // Statuses without a code of their own are added to the base: SANE_STATUS_INVAL is 4 and gives
    // 0x80210004, which WiaErrorText prints as a number.
    return HRESULT(std::uint32_t(WiaErrorBase) + std::uint32_t(status));
}

HRESULT WiaNoDeviceCode()
{
    return WiaNoDeviceAvailable;
}

CString WiaErrorText(HRESULT status)
{
    switch (status)
    {
    case WiaErrorPaperJam:
        return L"Papierstau im WIA-Scanner.";
    case WiaErrorPaperEmpty:
        return L"Der Papiereinzug des WIA-Scanners ist leer.";
    case WiaErrorOffline:
        return L"Der ausgewählte WIA-Scanner ist offline oder nicht angeschlossen.";
    case WiaErrorBusy:
        return L"Der WIA-Scanner ist derzeit belegt.";
    case WiaNoDeviceAvailable:
        return L"Es wurde kein WIA-Scanner gefunden. Bitte prüfen Sie, ob der Scanner eingeschaltet und per "
               L"USB/Netzwerk verbunden ist.";
    default:
        break;
    }
    CString text;
    text.Format(L"WIA-Fehler (0x%08X).", unsigned(std::uint32_t(status)));
    return text;
}

CString CreateWiaWorkDir()
{
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error)
        return {};
    // mkdtemp makes the directory itself, so a name made beforehand by someone else is
    // never taken over.
    std::string pattern = (temp / ("ORVA_WIA_" + std::to_string(getpid()) + "_XXXXXX")).string();
    // mkdtemp replaces the six X in place, so pattern must be writable and holds the real name
    // afterwards.
    if (!mkdtemp(pattern.data()))
        return {};
    return FromUTF8(pattern);
}

WiaScanResult ScanWiaPages(CSaneSession& session, const SaneScanSettings& settings, const CString& workDirectory)
{
    WiaScanResult result;
    result.TemporaryDirectory = workDirectory;
    // Starts as a success, so that a cancel can return the result as it stands, with the pages
    // written so far.
    result.Success = 1;
    SANE_Status status = session.Apply(settings);
    bool written = true;
    if (status == SANE_STATUS_GOOD)
    {
        const std::filesystem::path folder(ToUTF8(workDirectory));
        // Read back from the session after Apply. A source whose name contains "Feeder", in
        // exactly this case, passes -1 to ScanPages, and any other source passes 1.
        const bool feeder = session.CurrentSettings().source.find("Feeder") != std::string::npos;
        status = session.ScanPages(
            feeder ? -1 : 1, [](int) { return SanePageDecision::Transfer; },
            [&](std::vector<std::uint8_t>&& dib) {
                char name[32];
                // The number follows the files already stored: with none it is scan_0001.bmp, with
                // nine scan_0010.bmp.
                std::snprintf(name, sizeof name, "scan_%04zu.bmp", result.Files.size() + 1);
                const std::filesystem::path path = folder / name;
                // After one failed write, later pages are still received but dropped, so the
                // listed files have no gap in their numbers.
                if (written && WriteBmpPage(path.string(), dib))
                    result.Files.push_back(FromUTF8(path.string()));
                else
                    written = false;
            });
    }
    // Tested before written, so a cancelled scan stays a success even when a page could not be
    // written.
    if (status == SANE_STATUS_CANCELLED)
        return result;
    if (status != SANE_STATUS_GOOD)
    {
        result.Success = 0;
        result.ErrorText = WiaErrorText(WiaStatusCode(status, false));
    }
    else if (!written)
    {
        result.Success = 0;
        // A failed write is reported as an I/O error while scanning: 0x80210000 + 9 gives the text
        // with 0x80210009. The files written before it stay listed.
        result.ErrorText = WiaErrorText(WiaStatusCode(SANE_STATUS_IO_ERROR, false));
    }
    return result;
}
