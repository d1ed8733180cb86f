#pragma once
// Sending the files of a binder's entries as one mail: the walk that collects the
// attachments, and the two seams through which the mail reaches what other parts of
// the program bring (the compose dialog and the writer of PDF files from images).
// Images are attached as one-page PDFs written into a fresh sub-folder of the
// program's private temporary folder, which goes at program exit: the mail program may
// read them after it was started.

#include "model/VisitorTypes.h"
#include "platform/CString.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class CMapiMail;

// The compose dialog: fills recipient, subject and text; FALSE when cancelled.
using EMailComposer = std::function<BOOL(CString& an, CString& betreff, CString& text)>;
// Writes the images into one PDF file at the path; FALSE on failure.
using ImagesToPdfWriter = std::function<BOOL(const std::vector<CString>& images, const CString& pdfPath)>;
// None installed: the mail ends as if cancelled.
void SetEMailComposer(EMailComposer composer);
// None installed: every image entry fails with the PDF message.
void SetImagesToPdfWriter(ImagesToPdfWriter writer);

constexpr const wchar_t* PdfAusBitmapFehler = L"Fehler beim Erstellen der PDF-Datei aus der Bitmap.";
constexpr const wchar_t* TempPfadFehler = L"Fehler beim Abrufen des temporären Pfads.";

// The down-walk that hands the mail being built to the binder's entries.
class CspAttachToMail : public CSpider
{
    DECLARE_VISITOR_TYPE()
    explicit CspAttachToMail(CMapiMail* pMail = nullptr) : Mail(pMail) {}

    CMapiMail* Mail;

    // The path of the PDF for an image of the title in this mail's own folder, made on
    // first use; a title met before gets "_2", "_3" …. Empty without the folder.
    CString PdfPathFor(const CString& title);

private:
    CString m_Folder;
    std::map<std::wstring, int> m_Titles;
};

// Runs the writer; FALSE when none is installed or it fails.
BOOL WriteImagesToPdf(const std::vector<CString>& images, const CString& pdfPath);
// Runs the composer; FALSE when none is installed or it was cancelled.
BOOL RunEMailDialog(CString& an, CString& betreff, CString& text);
