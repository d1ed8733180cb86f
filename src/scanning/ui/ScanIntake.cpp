/*
 * Turns a received DIB into a stored page. OnImageReceived describes the DIB as a bitmap;
 * StoreScannedPage finds the target and format, has the page written, then updates the record, the
 * panes and the scan list and queues the text recognition. A ScanStore carries the state between
 * these steps. Writing may change its Target to another extension or a free number, so the steps
 * after WriteScannedImage must use store.Target and not the path first determined.
 */
#include "scanning/ui/ScanIntake.h"

#include "documents/Dokumentendatei.h"
#include "documents/pdf/ImagesToPdf.h"
#include "foundation/system/files/TempFileNames.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/RecordViewHints.h"
#include "model/TreeEntry.h"
#include "model/TreeModifyScope.h"
#include "options/Options.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "platform/SystemError.h"
#include "platform/sane/DibLayout.h"
#include "scanning/OcrQueue.h"
#include "scanning/ScanFileNames.h"
#include "scanning/ScanTarget.h"
#include "scanning/TesseractProgram.h"
#include "shell/MainWindowReports.h"
#include "shell/MarkedRecord.h"
#include "shell/ScanGroup.h"
#include "shell/ShellPanes.h"
#include "ui/image/ImageHelpers.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

namespace ScanIntake
{
namespace
{
constexpr UINT kSaveFailedId = 1533;
constexpr int PathKindFolder = 2;

// The string resource supplies the message with a placeholder for the path or folder.
void ShowSaveFailed(const CString& what)
{
    CString text;
    text.Format(LoadResString(kSaveFailedId).GetString(), what.GetString());
    AfxMessageBox(text, MB_OK);
}

void DeleteFile(const CString& path)
{
    // With an error_code, remove does not throw; a file that cannot be deleted is left where it
    // is.
    std::error_code error;
    std::filesystem::remove(ToUTF8(path), error);
}

bool SaveAs(Gdiplus::Bitmap& bitmap, const CString& path, LPCWSTR mimeType)
{
    return SaveImageFile(bitmap, path.GetString(), mimeType);
}

// A new page never replaces a file: it is written to a temporary file first and moved
// in only under a name that no file takes in any case of letters; on a clash it takes
// the next number. A re-scan replaces its file on purpose.
bool WriteNewPageFile(ScanStore& store, const std::function<bool(const CString& path)>& write)
{
    if (store.Rescan)
        return write(store.Target);
    // The temporary file takes its extension from Target, so SetScanFormatExtension has to run
    // before this function.
    const CString temporary = MakeTempFileName(GetExtension(store.Target));
    if (temporary.IsEmpty() || !write(temporary))
    {
        if (!temporary.IsEmpty())
            DeleteFile(temporary);
        return false;
    }
    for (;;)
    {
        if (!IsFileNameTaken(store.Target))
        {
            // Another program may take the name between the check and the move. The move then
            // reports ERROR_ALREADY_EXISTS and the loop goes on to the next number; any other
            // error gives up and deletes the temporary file.
            const DWORD error = MoveEntry(temporary, store.Target);
            if (error == ERROR_SUCCESS)
                return true;
            if (error != static_cast<DWORD>(ERROR_ALREADY_EXISTS))
            {
                DeleteFile(temporary);
                return false;
            }
        }
        store.Target = NextNumberedPath(store.Target);
    }
}

// The page's record names the file the page was written to, also after a clash.
void KeepRecordOnWrittenName(CTreeEntry* pRecord, const CString& written)
{
    // The record may have been deleted in the meantime, so the pointer is checked before it is
    // used.
    if (pRecord == nullptr || !IsValidPtr(pRecord))
        return;
    const CString name = GetFileNamePart(written);
    // Without a clash the name already fits, and the record is not opened for a change.
    if (pRecord->GetFieldText(L"Dateiname") == name)
        return;
    CTreeModifyScope scope(pRecord);
    pRecord->SetFieldText(L"Dateiname", name);
}

// A page the encoder refuses is saved again as a plain 24-bit copy.
bool SaveJpeg(Gdiplus::Bitmap& bitmap, const CString& path)
{
    if (SaveAs(bitmap, path, L"image/jpeg"))
        return true;
    // Works on a copy, so the caller's bitmap keeps its alpha channel. The resolution is handed on
    // below, as the page would otherwise lose its physical size.
    wxImage rgb = bitmap.GetImage().Copy();
    if (!rgb.IsOk())
        return false;
    rgb.ClearAlpha();
    Gdiplus::Bitmap copy(rgb, bitmap.GetHorizontalResolution(), bitmap.GetVerticalResolution());
    return SaveAs(copy, path, L"image/jpeg");
}

// The PDF page is made from a temporary image, which is kept for the recognition only
// when there is a recognition program to read it.
void WritePdfThroughTemporaryImage(ScanStore& store, bool blackAndWhite)
{
    const CString temporary = MakeTempFileName(blackAndWhite ? L"tif" : L"jpg");
    if (temporary.IsEmpty() || !SaveAs(*store.pBitmap, temporary, blackAndWhite ? L"image/tiff" : L"image/jpeg"))
    {
        if (!temporary.IsEmpty())
            DeleteFile(temporary);
        return;
    }
    // Comes before the write, which takes both the temporary file's extension and the final name
    // from Target.
    SetScanFormatExtension(store, L"pdf");
    store.Success =
        WriteNewPageFile(store, [&](const CString& path) { return WriteImagesToPdf(temporary, path) == 1; });
    // On this way the temporary image passes to the store: DeleteAfter tells the recognition, or
    // StoreScannedPage when none is wanted, to delete it. Otherwise it is deleted here and no
    // recognition image is set.
    if (store.Success && !LocateTesseract().IsEmpty())
    {
        store.RecognitionImage = temporary;
        store.DeleteAfter = true;
    }
    else
        DeleteFile(temporary);
}

// Whom the scan-status list names for a page: the marked document when the page went
// to its folder, and whether it is a follow page.
void AddToLastScanned(const ScanStore& store)
{
    CTreeEntry* pDocument = nullptr;
    BOOL followPage = FALSE;
    // A page in the input folder belongs to no document yet and is listed with a null one.
    if (!store.InInputFolder)
        if (auto* pMarked = dynamic_cast<CDokumentendatei*>(GetMarkedRecord()))
        {
            pDocument = pMarked;
            // A marked document whose parent is itself a document is a follow page.
            followPage = dynamic_cast<CDokumentendatei*>(pMarked->GetParent()) != nullptr;
        }
    AddLastScannedDocument(pDocument, store.Target, followPage);
}
} // namespace

// Gray means that red, green and blue are equal in each entry: 0x808080 passes, 0x808000 does not.
// A palette that is read successfully but has no entries passes too.
bool HasGrayPalette(const Gdiplus::Bitmap& bitmap)
{
    std::vector<DWORD> entries;
    if (bitmap.GetPalette(entries) != Gdiplus::Ok)
        return false;
    for (DWORD entry : entries)
    {
        const DWORD red = (entry >> 16) & 0xFF;
        const DWORD green = (entry >> 8) & 0xFF;
        const DWORD blue = entry & 0xFF;
        if (red != green || green != blue)
            return false;
    }
    return true;
}

void SetScanFormatExtension(ScanStore& store, const CString& extension)
{
    // A re-scan overwrites its file in place, so the name must stay as it is.
    if (!store.Rescan)
        store.Target = PathWithExtension(store.Target, extension);
}

void WriteScannedImage(ScanStore& store, int value, bool blackAndWhite)
{
    switch (WrittenScanFormat(value, blackAndWhite))
    {
    case ScanPageFormat::PdfFromTiff:
    case ScanPageFormat::PdfFromJpeg:
        WritePdfThroughTemporaryImage(store, blackAndWhite);
        // Returns instead of breaking, because the line after the switch would replace the
        // temporary image with the PDF as the recognition's input.
        return;
    case ScanPageFormat::Tiff:
        SetScanFormatExtension(store, L"tif");
        store.Success = WriteNewPageFile(store, [&](const CString& path)
                                         { return SaveAs(*store.pBitmap, path, L"image/tiff"); });
        break;
    case ScanPageFormat::Jpeg:
        SetScanFormatExtension(store, L"jpg");
        store.Success =
            WriteNewPageFile(store, [&](const CString& path) { return SaveJpeg(*store.pBitmap, path); });
        break;
    case ScanPageFormat::Png:
        SetScanFormatExtension(store, L"png");
        store.Success = WriteNewPageFile(store, [&](const CString& path)
                                         { return SaveAs(*store.pBitmap, path, L"image/png"); });
        break;
    }
    // For the image formats the stored file itself is read by the recognition. It is taken after
    // the write, when a clash can no longer change the name, and DeleteAfter is not set, so the
    // page is kept.
    store.RecognitionImage = store.Target;
}

int StoreScannedPage(Gdiplus::Bitmap& bitmap, int bitsPerPixel)
{
    if (bitmap.GetLastStatus() != Gdiplus::Ok)
    {
        AfxMessageBox(L"Das gescannte Bild ist ungültig oder konnte nicht verarbeitet werden.", MB_OK);
        return 0;
    }
    const bool grayscale = IsGrayscalePage(bitsPerPixel, HasGrayPalette(bitmap));
    const ScanTarget target = DetermineScanTarget(bitsPerPixel, grayscale);
    // Without a target the page is dropped with no message from here.
    if (target.Path.IsEmpty())
        return 0;
    const CString folder = GetFolderPart(target.Path);
    // Checked before anything is written, so that the message can name the missing folder rather
    // than the file.
    if (GetPathKind(folder) != PathKindFolder)
    {
        ShowSaveFailed(folder);
        return 0;
    }

    int value = 0;
    bool blackAndWhite = false;
    if (target.Rescan)
    {
        // A re-scan keeps the format of the file it replaces, so format and colour mode follow
        // from its extension and the depth, not from the scan options. An extension that does not
        // fit is refused before the old file is touched.
        CString extension = GetExtension(target.Path);
        if (!RescanFormatOf(extension, bitsPerPixel, value, blackAndWhite))
        {
            extension.MakeLower();
            CString text;
            text.Format(L"Die Seite kann nicht erneut gescannt werden: das Format »%s« wird vom Scanvorgang "
                        L"nicht geschrieben.",
                        extension.GetString());
            AfxMessageBox(text, MB_OK);
            return 0;
        }
    }
    else
    {
        blackAndWhite = IsBlackAndWhitePage(bitsPerPixel);
        value = ScanOptionValue(bitsPerPixel, grayscale);
    }

    ScanStore store;
    // Only borrowed: the store does not outlive this call, and neither does its use of the bitmap.
    store.pBitmap = &bitmap;
    store.Target = target.Path;
    store.InInputFolder = target.InInputFolder;
    store.Rescan = target.Rescan;
    WriteScannedImage(store, value, blackAndWhite);
    if (!store.Success)
    {
        ShowSaveFailed(store.Target);
        return 0;
    }
    // A re-scan keeps its file name, so its record needs no update.
    if (!store.Rescan)
        KeepRecordOnWrittenName(target.pRecord, store.Target);

    // A page filed in the project is shown as its record's, and goes with the record.
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
        pViewer->ShowFileInViewer(store.Target,
                                  target.pRecord != nullptr && IsValidPtr(target.pRecord) ? target.pRecord : nullptr);
    if (store.InInputFolder)
        if (IScanInputPane* pScanInput = GetShellPanes().GetScanInput())
        {
            pScanInput->Show();
            pScanInput->ShowNewScanInputFile(store.Target);
        }
    // The marked record's views are told only after the file and the record's name are final.
    if (CTreeEntry* pMarked = GetMarkedRecord())
        NotifyViewsModified(pMarked);
    if (HasMainWindowReports())
    {
        if (store.Rescan)
            RefreshScanStatus();
        else
            AddToLastScanned(store);
    }

    if (!store.RecognitionImage.IsEmpty())
    {
        // Either automatic option is enough to queue the page. With both off, nobody else would
        // remove the temporary image left by the PDF route, so it is deleted here.
        if (g_Options.GetOcrAutoNachScan() || g_Options.GetKiAutoNachScan())
            QueuePageRecognition(store.RecognitionImage, store.Target, store.DeleteAfter, HasMainWindowReports());
        else if (store.DeleteAfter)
            DeleteFile(store.RecognitionImage);
    }
    return 1;
}

// pDib must point to a complete DIB in memory: the header, the colour table and the pixels, since
// all offsets below are computed from the header.
void OnImageReceived(const BYTE* pDib)
{
    if (pDib == nullptr)
        return;
    DibHeader header;
    // Copied rather than cast, as a byte pointer need not be aligned for the header's fields.
    std::memcpy(&header, pDib, sizeof header);
    const DWORD entries = DibColorTableEntries(header);
    std::vector<DWORD> table(entries);
    // The table begins after biSize bytes, so longer header variants work too. With biSize 40 and
    // 256 entries, bytes 40 to 1063 are copied.
    if (entries != 0)
        std::memcpy(table.data(), pDib + header.biSize, 4 * std::size_t(entries));
    Gdiplus::DibPixels dib;
    dib.width = header.biWidth;
    dib.height = header.biHeight;
    dib.bitCount = header.biBitCount;
    dib.compression = header.biCompression;
    dib.colorTable = table.data();
    dib.colorCount = entries;
    // dib only points into pDib and table; both stay alive until StoreScannedPage has returned.
    dib.pixels = pDib + DibPixelOffset(header);
    dib.xPelsPerMeter = header.biXPelsPerMeter;
    dib.yPelsPerMeter = header.biYPelsPerMeter;
    Gdiplus::Bitmap bitmap(dib);
    StoreScannedPage(bitmap, header.biBitCount);
}
} // namespace ScanIntake
