// Copies, versions and the PDF of a document's file: the commands "Als PDF-Dokument
// speichern", "Neue Version erstellen" and "Als Vorlage für neues Dokument".

#include "documents/Dokumentendatei.h"

#include "documents/DocumentCommandSeams.h"
#include "documents/DocumentCopies.h"
#include "documents/DocumentFileContainment.h"
#include "foundation/system/files/FileOperation.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/system/processes/Exec.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ErrorWindow.h"
#include "model/UpWalkVisitors.h"
#include "shell/ShellPanes.h"

namespace
{
constexpr UINT IDS_ANDEREN_DOKUMENTENNAMEN = 12500;

void ReleaseViewerImage()
{
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
        pViewer->ReleaseImage();
}
} // namespace

BOOL CDokumentendatei::CanSaveAsPdf()
{
    // Both names are tested: the PDF is written under the sanitised title, and the
    // file may still carry its first one.
    if (FileExists(ChangeExtension(GetFilePath(), L"pdf")) || FileExists(ChangeExtension(GetSanitizedFilePath(), L"pdf")))
        return FALSE;
    CString drive, folder, title, extension;
    SplitPath(GetFilePath(), drive, folder, title, extension);
    extension.MakeUpper();
    return extension == L".TIF" || extension == L".PNG" || extension == L".JPG";
}

void CDokumentendatei::CreateNewVersion()
{
    const CFilename path = GetFilePath();
    // The copy goes beside the file and the file is opened to be changed.
    if (!ConfirmDocumentFilesOutside(*this, {path}, L"für eine neue Version kopiert und geöffnet"))
        return;
    CFileOperation operation;
    operation.Copy(path, NextVersionCopyPath(path));
    ReleaseViewerImage();
    // The user goes on editing the file itself; the copy keeps the state before.
    Exec(L"xdg-open", {path}, FALSE, path.GetFolder());
    RefreshOpenFormVersionList(this);
}

void CDokumentendatei::NewDocumentFromTemplate()
{
    const CFilename path = GetFilePath();
    CString drive, folder, title, extension;
    SplitPath(path, drive, folder, title, extension);
    CString name;
    if (!RunNewNameDialog(title, name))
        return;
    if (name == title)
    {
        ShowErrorWindow(LoadResString(IDS_ANDEREN_DOKUMENTENNAMEN), CString());
        return;
    }
    CInsertNewFile insert;
    insert.SetSourceFile(path);
    insert.SetNewName(name);
    AcceptToTop(&insert);
}
