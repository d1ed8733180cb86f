// "Als PDF-Dokument speichern": the image document first takes its safe file name with
// its side files, then its PDF beside it becomes a second document, first in the list.
// No existing file is ever replaced, and an image outside its folder or archive is
// renamed and given a PDF beside it only when the user agrees.

#include "documents/Dokumentendatei.h"

#include "documents/DocumentFileContainment.h"
#include "documents/DocumentServices.h"
#include "documents/pdf/ImagesToPdf.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "model/TreeDocument.h"
#include "model/UpWalkVisitors.h"
#include "model/ViewHints.h"
#include "platform/MessageBox.h"
#include "shell/ShellPanes.h"

namespace
{
void ShowFileExists(const CString& path)
{
    CString text;
    text.Format(L"Die Datei %s existiert bereits.", path.GetString());
    AfxMessageBox(text, MB_OK);
}

// The new name in the folders the old one named: a full path stays a full path, a plain
// name (as the folder's file-name map knows its documents) stays plain, and a name with
// folders ("sub/x.tif") keeps them, so the record names the file where it now is.
CString DateinameFor(const CString& current, const CFilename& path)
{
    return GetFolderPart(current) + path.GetFileName();
}
} // namespace

void CDokumentendatei::MakeFileNameSafe()
{
    const CFilename path = GetFilePath();
    const CFilename safePath = GetSanitizedFilePath();
    if (path == safePath)
        return;
    if (FileExists(safePath))
    {
        ShowFileExists(safePath);
        return;
    }
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
        pViewer->ReleaseImage();
    CFilename moving = path;
    if (moving.MoveTo(safePath))
    {
        // The recognised text and the preview copy follow; the AI answer already lies
        // beside the safe path.
        RenameTextFile(path, safePath);
        RenamePreviewFile(path, safePath);
        m_Dateiname = DateinameFor(m_Dateiname, safePath);
    }
    else
        AfxMessageBox(L"Fehler beim Umbenennen.", MB_OK);
    CttOrdnerChanged changed;
    AcceptToTop(&changed);
    NotifyRootViewsModified(this, nullptr);
}

void CDokumentendatei::SaveAsPdf()
{
    if (!ConfirmDocumentFilesOutside(*this, {GetFilePath()}, L"als PDF-Dokument gespeichert"))
        return;
    MakeFileNameSafe();
    const CFilename target = CFilename(ChangeExtension(GetSanitizedFilePath(), L"pdf"));
    if (FileExists(target))
    {
        ShowFileExists(target);
        return;
    }
    if (WriteImagesToPdf(GetFilePath(), target) != 1)
        return;
    CTreeEntry* pParent = GetParent();
    CObArray* pList = GetParentArray();
    if (pParent == nullptr || pList == nullptr || Position() < 0)
        return;
    std::optional<CTreeInsertScope<CDokumentendatei>> scope;
    PrepareNewDokumentendateiInList(scope, pParent, &pList);
    scope->SetMark(1);
    CDokumentendatei* pPdf = scope->GetNewEntry();
    pPdf->SetBezeichnung(m_Bezeichnung);
    pPdf->SetKeywort(m_Keywort);
    pPdf->SetKommentar(m_Kommentar);
    pPdf->SetDatum(m_Datum);
    pPdf->SetZeit(RareTextOf(&DokumentendateiRareParts::Zeit));
    pPdf->SetDateiname(DateinameFor(m_Dateiname, target));
    scope->Commit();
    pPdf->MakeCurrent();
    pPdf->OnInserted();
    pPdf->SetNew(1);
    pPdf->SetModified();
    CollapseAndRefreshTreeItem(pParent);
    if (CTreeDocument* pRoot = pPdf->GetRootDocument())
    {
        CTreeMark hint(1, 0, pPdf, nullptr);
        pRoot->UpdateAllViews(nullptr, kHintEntryMarked, &hint);
    }
}
