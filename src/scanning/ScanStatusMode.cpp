/*
 * Turns the scan group's current state into a snapshot and its display text. ReadScanStatusMode
 * gathers the flags, page count and name, then hands them to FormatScanModeText, which depends on
 * its arguments alone and tests the connection before the document.
 */
#include "scanning/ScanStatusMode.h"

#include "documents/Dokumentendatei.h"
#include "shell/ScanGroup.h"

CString FormatScanModeText(bool connected, bool hasDocument, const CString& documentName, int pages)
{
    if (!connected)
        return L"Modus: Fortlaufend scannen\nJeder Scan legt ein eigenes Dokument im Projektbaum an.";
    if (!hasDocument)
        return L"Modus: Zusammenhängend scannen\nNächster Scan beginnt ein neues Hauptdokument.";
    CString text;
    text.Format(L"Modus: Zusammenhängend scannen\nNächste Seite wird als Folgeseite an „%s“ angehängt.\n"
                L"Bisherige Seiten in diesem Dokument: %d",
                documentName.GetString(), pages);
    return text;
}

ScanStatusMode ReadScanStatusMode()
{
    ScanStatusMode mode;
    mode.Connected = ScanGroup::ConnectedScanning != 0;
    auto* pDocument = DYNAMIC_DOWNCAST(CDokumentendatei, ScanGroup::ValidMainDocument());
    // Without connected scanning a valid main document is ignored, so Pages stays 0.
    mode.HasDocument = mode.Connected && pDocument != nullptr;
    CString name;
    if (mode.HasDocument)
    {
        const CObArray* pFollowPages = pDocument->GetFolgeseiten();
        // The main document counts as a page itself: three follow pages give 4, and a null list
        // gives 1.
        mode.Pages = (pFollowPages != nullptr ? static_cast<int>(pFollowPages->GetSize()) : 0) + 1;
        name = pDocument->GetDisplayName();
        if (name.IsEmpty())
            name = pDocument->GetDateiname();
    }
    mode.Text = FormatScanModeText(mode.Connected, mode.HasDocument, name, mode.Pages);
    return mode;
}
