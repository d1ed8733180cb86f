/*
 * Finds or makes a file that the browser can show for the given one, and puts its path into the
 * caller's variable. Otherwise than for files that show themselves, both possible copies are
 * compared with the source's modification time, and a converter runs only when neither is current.
 * The files present after that decide the answer, not the converter's return value.
 */
#include "viewer/PreparePreviewFile.h"

#include "foundation/system/paths/PathQueries.h"
#include "foundation/system/program/Log.h"
#include "viewer/LibreOfficeConversion.h"
#include "viewer/PreviewRoutes.h"

#include <cmath>

namespace
{
CFilename PreviewBeside(const CFilename& file, const wchar_t* extension)
{
    return CFilename(file.GetFolder() + L"Preview_" + file.GetTitle() + extension);
}

bool SameTime(const COleDateTime& left, const COleDateTime& right)
{
    // The difference counts in both directions, so a copy newer than its source is outdated too:
    // 0.4 seconds apart is current, 0.5 is not.
    return std::fabs((left - right).GetTotalSeconds()) < 0.5;
}

// True when a current copy is there; an outdated one is deleted.
bool KeepIfCurrent(CFilename copy, const COleDateTime& sourceTime)
{
    if (!copy.Exists())
        return false;
    if (SameTime(GetFileModificationTime(copy), sourceTime))
        return true;
    // The deletion also clears the name for the converter, which does not replace an existing
    // preview.
    copy.Delete(0);
    return false;
}

void RunRoute(const PreviewChoice& choice, const CFilename& file, const CFilename& previewPdf)
{
    switch (choice.Converter)
    {
    case PreviewConverter::Word:
    case PreviewConverter::Excel:
        WriteLog(CString(choice.Converter == PreviewConverter::Word ? L"Word" : L"Excel") +
                 L" is not available here; LibreOffice makes the preview of " + file);
        ConvertWithLibreOffice(file, previewPdf);
        break;
    case PreviewConverter::LibreOffice:
        ConvertWithLibreOffice(file, previewPdf);
        break;
    case PreviewConverter::Mail:
        WriteLog(L"Outlook is not available here; no preview of " + file);
        break;
    case PreviewConverter::None:
        break;
    }
}
} // namespace

bool PreparePreviewFile(CFilename& file, CFotoWinOptions* pOptions)
{
    if (!file.Exists())
        return false;
    const CString extensionKey = PreviewExtensionKey(file);
    // Without options the switches stay false, so no route is chosen and only a current copy can
    // be shown.
    PreviewSwitches switches;
    if (pOptions)
        switches = ReadPreviewSwitches(*pOptions);
    const PreviewChoice choice = ChoosePreviewRoute(extensionKey, switches);
    if (choice.ShowsItself)
        return true;

    const COleDateTime sourceTime = GetFileModificationTime(file);
    const CFilename previewPdf = PreviewBeside(file, L".pdf");
    const CFilename previewPage = PreviewBeside(file, L".html");
    const bool pdfCurrent = KeepIfCurrent(previewPdf, sourceTime);
    // Tested even when the PDF is current, so that an outdated page is deleted in that case as
    // well.
    const bool pageCurrent = KeepIfCurrent(previewPage, sourceTime);
    if (!pdfCurrent && !pageCurrent)
        RunRoute(choice, file, previewPdf);

    // The PDF goes before the page when both are there.
    if (previewPdf.Exists())
    {
        file = previewPdf;
        return true;
    }
    if (previewPage.Exists())
    {
        file = previewPage;
        return true;
    }
    return false;
}
