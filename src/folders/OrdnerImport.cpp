// Files copied into the folder under a name of their own: a template as a new document
// that opens at once, and a file the user picks.

#include "folders/NewDocumentNames.h"
#include "folders/Ordner.h"

#include "foundation/system/dates/DateTexts.h"
#include "foundation/system/files/FolderCreation.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/system/processes/Exec.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ClockDate.h"
#include "model/ErrorWindow.h"
#include "model/UpWalkVisitors.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "project/DirectoryFiles.h"
#include "project/NewDocumentFiles.h"

namespace
{
constexpr UINT IDS_DOKUMENT_FILTER = 12000;
constexpr UINT IDS_DATEI_EXISTIERT = 12006;
constexpr UINT IDS_DATEI_NICHT_GEFUNDEN = 12007;

// An empty directory stays empty; a slash added to it would name the root. "/a/b" becomes "/a/b/",
// and "/a/b/" stays as it is.
CString WithTrailingSlash(const CString& directory)
{
    return directory.IsEmpty() || directory.Right(1) == L"/" ? directory : directory + L"/";
}

// The string resource is used as the format, so it must hold one string placeholder for the path.
void ShowWithPath(UINT id, const CString& path)
{
    CString message;
    message.Format(LoadResString(id).GetString(), path.GetString());
    AfxMessageBox(message, MB_OK);
}

CString CopyFailedText(const CString& source, const CString& target)
{
    return L"Die Datei \"" + source + L"\" konnte nicht nach \"" + target + L"\" kopiert werden.";
}
} // namespace

void COrdner::InsertNewFile(CInsertNewFile& visitor)
{
    const CString source = visitor.GetSourceFile();
    CString drive, folder, sourceTitle, extension;
    SplitPath(source, drive, folder, sourceTitle, extension);
    // The designation becomes a plain file name: no folder part, no extension.
    CString designation = visitor.GetNewName();
    // The dots go too, so the only extension is the one taken from the source: "Plan 1.2/A"
    // becomes "Plan 1_2_A".
    designation.Replace(L".", L"_");
    designation.Replace(L"\\", L"_");
    designation.Replace(L"/", L"_");
    const CString directory = GetDirectory();
    // The directory may not exist yet, so it is seen to before a target in it is chosen.
    WriteDir(directory, TRUE);
    CString title = designation;
    const CString target = MakeUniqueFilePath(title, CString(), WithTrailingSlash(directory), extension);
    // The copy comes before the record, so a failed copy leaves no document without a file.
    if (!CopyFileToFreeTarget(source, target))
    {
        ShowErrorWindow(CopyFailedText(source, target), CString());
        return;
    }
    std::unique_ptr<CNewDocumentScope> pScope = CNewDocumentScope::Prepare(this, &m_pDokumente);
    if (pScope == nullptr)
        return;
    CTreeEntry* pRecord = pScope->GetNewEntry();
    // One reading of the clock serves both dates, so they cannot differ.
    const COleDateTime now = CurrentClockDate();
    pRecord->SetFieldText(L"Bezeichnung", designation);
    pRecord->SetFieldText(L"Dateiname", title + extension);
    pRecord->SetFieldText(L"Scandatum", FormatDate(now));
    if (m_Scan_Datum_ubernehmen)
        pRecord->SetFieldText(L"Datum", FormatDate(now));
    pScope->SetAppend(1);
    pScope->Commit();
    NotifyChanged(nullptr);
    Exec(L"xdg-open", {target}, FALSE, directory);
    // The file map is rebuilt after Commit, when the new record is in the list, so that its file
    // name is found there.
    RebuildDocumentCache();
}

// The file keeps its own name here. Where InsertNewFile looks for a free name, a taken one ends
// the import with a message, and nothing is copied.
void COrdner::ImportDocument()
{
    CString source;
    if (!PickFileToOpen(LoadResString(IDS_DOKUMENT_FILTER), source))
        return;
    // The picked path is checked again, as the choice alone does not prove that the file exists.
    if (!FileExists(source))
    {
        ShowWithPath(IDS_DATEI_NICHT_GEFUNDEN, source);
        return;
    }
    CString drive, folder, title, extension;
    SplitPath(source, drive, folder, title, extension);
    const CString directory = GetDirectory();
    WriteDir(directory, TRUE);
    const CString target = BuildFilename(directory, title + extension);
    if (IsFileNameTaken(target))
    {
        ShowWithPath(IDS_DATEI_EXISTIERT, target);
        return;
    }
    if (!CopyFileToFreeTarget(source, target))
    {
        ShowErrorWindow(CopyFailedText(source, target), CString());
        return;
    }
    std::unique_ptr<CNewDocumentScope> pScope = CNewDocumentScope::Prepare(this, &m_pDokumente);
    if (pScope == nullptr)
        return;
    CTreeEntry* pRecord = pScope->GetNewEntry();
    // The designation is the file name without its extension: "Brief.pdf" gives "Brief", while
    // Dateiname keeps "Brief.pdf".
    pRecord->SetFieldText(L"Bezeichnung", title);
    pRecord->SetFieldText(L"Dateiname", title + extension);
    pScope->SetIndex(0);
    pScope->SetMark(1);
    pScope->Commit();
    // Later reconciliations take the imported kind of file in too.
    CString extensions = g_Options.GetErweiterungen();
    // Only the copies are put in upper case for the comparison. The stored list keeps its
    // spelling, and a new extension is added, after a blank, as the file has it.
    CString upperExtensions = extensions;
    upperExtensions.MakeUpper();
    CString upperExtension = extension;
    upperExtension.MakeUpper();
    // A file without an extension adds nothing to the list.
    if (!extension.IsEmpty() && upperExtensions.Find(upperExtension) < 0)
    {
        g_Options.SetErweiterungen(extensions + L" " + extension);
        // The options are written at once, and only when the list has grown.
        g_Options.SaveToRegistry();
    }
    RebuildDocumentCache();
}
