/*
 * Builds one mail from a binder: the compose dialog runs first, then a visitor carries the mail to
 * the entries, which add their files to it, and at the end the mail is sent. Files ending in "tif"
 * or "png" are turned into PDFs on the way, the others are attached by their own path. Dialog and
 * PDF writer are process-wide function objects that have to be installed before a mail is sent.
 */
#include "folders/MappeMail.h"

#include "folders/Mappe.h"
#include "folders/Mappeneintrag.h"
#include "foundation/system/desktop/MapiMail.h"
#include "foundation/system/files/Filename.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "platform/PrivateTempFolder.h"
#include "shell/ShellPanes.h"

#include <cstdlib>
#include <string>

namespace
{
EMailComposer& Composer()
{
    // Built on the first call, so a setter may run even during the static initialisation of
    // another source file.
    static EMailComposer composer;
    return composer;
}

ImagesToPdfWriter& PdfWriter()
{
    static ImagesToPdfWriter writer;
    return writer;
}

// The text after the last "." of the path, lower-cased; empty without one.
CString LowerExtension(const CString& path)
{
    const int dot = path.ReverseFind(L'.');
    if (dot < 0)
        return CString();
    CString extension = path.Mid(dot + 1);
    extension.MakeLower();
    return extension;
}
} // namespace

void SetEMailComposer(EMailComposer composer)
{
    Composer() = std::move(composer);
}

void SetImagesToPdfWriter(ImagesToPdfWriter writer)
{
    PdfWriter() = std::move(writer);
}

BOOL WriteImagesToPdf(const std::vector<CString>& images, const CString& pdfPath)
{
    // Calling an empty std::function throws, so the writer is tested before it is run.
    return PdfWriter() && PdfWriter()(images, pdfPath) ? TRUE : FALSE;
}

BOOL RunEMailDialog(CString& an, CString& betreff, CString& text)
{
    return Composer() && Composer()(an, betreff, text) ? TRUE : FALSE;
}

CString CspAttachToMail::PdfPathFor(const CString& title)
{
    // m_Folder is set only once the folder exists, so after a failure the next image tries again.
    if (m_Folder.IsEmpty())
    {
        const CString privateFolder = GetPrivateTempFolder();
        if (privateFolder.IsEmpty())
            return CString();
        // One folder per mail, so that no two mails share a PDF.
        std::string pattern = ToUTF8(privateFolder) + "mail_XXXXXX";
        // mkdtemp replaces the six X in the buffer itself, which therefore must be writable and
        // holds the real folder name afterwards.
        if (mkdtemp(pattern.data()) == nullptr)
            return CString();
        m_Folder = FromUTF8(pattern) + L"/";
    }
    // A new title starts at 0 in the map: the first "scan" counts 1 and gives "scan.pdf", the
    // second counts 2 and gives "scan_2.pdf".
    const int seen = ++m_Titles[std::wstring(static_cast<const wchar_t*>(title))];
    CString name = title;
    if (seen > 1)
        name.AppendFormat(L"_%d", seen);
    return m_Folder + name + L".pdf";
}

int CMappeneintrag::AttachToMail(CspAttachToMail* pVisitor, int& attached)
{
    // Cleared first, so that every early return below reports nothing attached.
    attached = 0;
    if (pVisitor == nullptr || pVisitor->Mail == nullptr)
        return 0;
    CString path = m_Dateiname;
    const CString extension = LowerExtension(path);
    if (extension == L"tif" || extension == L"png")
    {
        const CString pdfPath = pVisitor->PdfPathFor(CFilename(path).GetTitle());
        if (pdfPath.IsEmpty())
        {
            AfxMessageBox(TempPfadFehler, MB_OK);
            return 0;
        }
        if (!WriteImagesToPdf({path}, pdfPath))
        {
            AfxMessageBox(PdfAusBitmapFehler, MB_OK);
            return 0;
        }
        path = pdfPath;
    }
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
        pViewer->ReleaseImage();
    pVisitor->Mail->AddAttachment(path);
    attached = 1;
    return 1;
}

void CMappe::SendAsMail()
{
    CString an;
    CString betreff;
    CString text;
    if (!RunEMailDialog(an, betreff, text))
        return;
    CMapiMail mail;
    mail.AddRecipient(an);
    mail.SetSenderName(g_Options.GetE_Mail_Adresse__zum_Senden_());
    mail.SetSubject(betreff);
    mail.m_NoteText = text;
    // The visitor keeps only a bare pointer to the mail, so the mail is declared first and
    // outlives it.
    CspAttachToMail visitor(&mail);
    Accept(&visitor);
    mail.Send();
}
