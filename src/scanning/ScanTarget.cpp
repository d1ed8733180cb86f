/*
 * Tries three destinations in a fixed order and returns at the first that yields a path: the
 * pending rescan, the marked entry and its ancestors, then the scan input directory.
 */
#include "scanning/ScanTarget.h"

#include "documents/RescanRequest.h"
#include "model/TreeEntry.h"
#include "model/UpWalkVisitors.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "scanning/ScanFileNames.h"
#include "shell/MarkedRecord.h"

ScanTarget DetermineScanTarget(int bitsPerPixel, bool grayscale)
{
    ScanTarget target;
    if (RescanRequest::Pending)
    {
        // Cleared on use, so one request redirects a single page and the next scan is filed
        // normally.
        RescanRequest::Pending = false;
        target.Path = RescanRequest::Path;
        target.Rescan = true;
        return target;
    }
    if (CTreeEntry* pEntry = GetMarkedRecord())
    {
        CGetNextFilename question;
        question.SetMode(bitsPerPixel);
        question.SetFlag(grayscale ? 1 : 0);
        // An empty file name after the walk means that no entry answered, and the input directory
        // is used instead.
        pEntry->AcceptToTop(&question);
        if (!question.GetFileName().IsEmpty())
        {
            target.Path = question.GetFileName();
            target.pRecord = question.Created;
            return target;
        }
    }
    target.InInputFolder = true;
    target.Path =
        NextFreeScanFileName(g_Options.GetEingangsverzeichnis(), ScanPageExtension(bitsPerPixel, grayscale));
    if (target.Path.IsEmpty())
        AfxMessageBox(L"Im Scaneingangsverzeichnis sind keine freien Dateinamen mehr verfügbar.", MB_OK);
    return target;
}
