// The archive's answers to a scanned page and to a file taken in: its own extension
// table, its numbering rule (no "a" names skipped), connected scanning, and a copy
// that never replaces a file.

#include "project/Verzeichnis.h"

#include "foundation/system/dates/DateTexts.h"
#include "foundation/system/files/FolderCreation.h"
#include "foundation/system/jobs/ScopeGuard.h"
#include "foundation/system/paths/PathContainment.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ClockDate.h"
#include "model/ErrorWindow.h"
#include "model/TreeDocument.h"
#include "model/UpWalkVisitors.h"
#include "model/ViewHints.h"
#include "options/Options.h"
#include "platform/Exceptions.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "project/DirectoryFiles.h"
#include "project/NewDocumentFiles.h"
#include "shell/ScanGroup.h"
#include "shell/ScanPageFormats.h"

namespace
{
constexpr UINT IDS_KEIN_ARCHIVVERZEICHNIS = 13004;
constexpr UINT IDS_DATEI_EXISTIERT_NEUER_NAME = 13006;
} // namespace

CString CVerzeichnis::ChooseScanExtension(CGetNextFilename& visitor)
{
    return ScanPageExtension(visitor.GetMode(), visitor.GetFlag() != 0);
}

// Finds the next file name for a scanned page and creates the record for it, as a follow page of
// the current main document or as a document of the archive. The visitor receives path and record
// at the very end, so after an early return neither has been set here.
void CVerzeichnis::GetNextFilename(CGetNextFilename& visitor)
{
    if (m_Verzeichnis.IsEmpty())
    {
        ShowErrorWindow(LoadResString(IDS_KEIN_ARCHIVVERZEICHNIS), CString());
        // Leaves the whole walk, not just this method. The exception is thrown as a pointer, in
        // the MFC manner, so a handler must catch CUserException* and delete it.
        throw new CUserException;
    }
    const int removeMissing = g_Options.GetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen();
    // The option is 0 while this method runs, and the guard puts the old value back on every way
    // out, exceptions included. It has to stay a named local: a temporary would restore the option
    // at once.
    CScopeGuard keepRecords([] { g_Options.SetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen(0); },
                            [removeMissing]
                            { g_Options.SetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen(removeMissing); });
    const CString directory = GetResolvedDirectory();
    WriteDir(directory, FALSE);
    const CString extension = ChooseScanExtension(visitor);
    CString path, fileName;
    NextNumberedFileName(directory, m_Dateibezeichnung, m_Anzahl_Stellen, m_nachste_ID, extension, path, fileName);
    CString drive, folder, title, ext;
    SplitPath(path, drive, folder, title, ext);

    // With connected scanning on but no valid main document, pMain is null and the page becomes a
    // document of its own. Further down that record is made the main document, so that the next
    // page can find it.
    CTreeEntry* pMain = ScanGroup::ConnectedScanning ? ScanGroup::ValidMainDocument() : nullptr;
    CObArray** ppFollowPages = FollowPageListOf(pMain);
    CTreeEntry* pRecord = nullptr;
    if (ppFollowPages != nullptr)
    {
        std::unique_ptr<CNewDocumentScope> pScope = CNewDocumentScope::Prepare(pMain, ppFollowPages);
        if (pScope == nullptr)
            return;
        // The record is used after the scope has ended, which relies on Commit having put it into
        // the tree.
        pRecord = pScope->GetNewEntry();
        pRecord->SetFieldText(L"Dateiname", title + ext);
        pRecord->SetFieldText(L"Bezeichnung", visitor.GetExtra().IsEmpty() ? title : visitor.GetExtra());
        // Follow pages are appended whatever the option for new documents says, which keeps them
        // in the order of scanning.
        pScope->SetAppend(1);
        pScope->Commit();
    }
    else
        pRecord = CreateScannedDocument(path, title, visitor);
    // Covers the case that CreateScannedDocument could not prepare a record; the visitor then
    // stays without a path.
    if (pRecord == nullptr)
        return;
    if (g_Options.GetBeim_Erfassen_Datum_setzen())
    {
        pRecord->SetFieldText(L"Datumsangabe", L"1");
        pRecord->SetFieldText(L"Zeit", TimeOnlyText(CurrentClockDate()));
    }
    if (ppFollowPages != nullptr)
    {
        // Counted up before use: if the counter stands at 1, this page is called "2". The number
        // replaces the name given to the follow page above.
        ++ScanGroup::PageCounter;
        CString counter;
        counter.Format(L"%d", ScanGroup::PageCounter);
        pRecord->SetFieldText(L"Bezeichnung", counter);
    }
    else if (ScanGroup::ConnectedScanning)
        ScanGroup::CurrentMainDocument = pRecord;
    // Sent after the last field is set, so that the views show the final name. The mark lives on
    // the stack and is valid for the length of the call.
    if (CTreeDocument* pDocument = pRecord->GetDocument())
    {
        CTreeMark mark(0, 0, pRecord, nullptr);
        pDocument->UpdateAllViews(nullptr, kHintEntryMarked, &mark);
    }
    visitor.SetFileName(path);
    visitor.Created = pRecord;
}

// Creates the record in the archive's own document list and returns it without handing over
// ownership; null means that no record could be prepared. A text carried by the visitor takes
// precedence over the file's title as the name.
CTreeEntry* CVerzeichnis::CreateScannedDocument(const CString& path, const CString& title, CGetNextFilename& visitor)
{
    std::unique_ptr<CNewDocumentScope> pScope = CNewDocumentScope::Prepare(this, &m_pDokumente);
    if (pScope == nullptr)
        return nullptr;
    CTreeEntry* pRecord = pScope->GetNewEntry();
    CString drive, folder, fileTitle, extension;
    SplitPath(path, drive, folder, fileTitle, extension);
    pRecord->SetFieldText(L"Dateiname", fileTitle + extension);
    pRecord->SetFieldText(L"Bezeichnung", visitor.GetExtra().IsEmpty() ? title : visitor.GetExtra());
    // With the option for inserting in front set, append is 0 and index 0 is the place; otherwise
    // the record is appended.
    pScope->SetAppend(g_Options.GetNeue_Dokumente_vorne_einfugen() ? 0 : 1);
    pScope->SetIndex(0);
    pScope->Commit();
    return pRecord;
}

// Copies the file into the directory under the next number and creates its record. The result 0
// means that the name prompt was cancelled. A failed copy gives 1 like a success, so a caller must
// look at visitor.Created to know whether there is a record.
int CVerzeichnis::CreateDocumentFromFile(CttCreateNewDocumentFromFilename& visitor)
{
    // Cleared first, so that a record from an earlier use of the visitor is not taken for the
    // result of this one.
    visitor.Created = nullptr;
    const CString directory = GetResolvedDirectory();
    WriteDir(directory, FALSE);
    const CString source = visitor.GetFilePath();
    CString sourceDrive, sourceFolder, sourceTitle, sourceExtension;
    SplitPath(source, sourceDrive, sourceFolder, sourceTitle, sourceExtension);
    CString targetPath, fileName;
    // The number replaces the title, while the source's extension is kept: a source ending in
    // ".pdf" gets a target ending in ".pdf".
    NextNumberedFileName(directory, m_Dateibezeichnung, m_Anzahl_Stellen, m_nachste_ID, sourceExtension, targetPath,
                         fileName);
    CString drive, folder, title, extension;
    SplitPath(targetPath, drive, folder, title, extension);
    // The prompt appears if either the archive or the visitor asks for it. On success it has
    // changed title and targetPath, and the steps below use these instead of the numbered name.
    if ((m_Dateiname_manuell_vergeben || visitor.AskForName) &&
        !AskImportFileName(title, drive, folder, extension, targetPath))
        return 0;
    // Never over an existing file, and the source goes only once its copy is complete.
    if (!CopyFileToFreeTarget(source, targetPath))
    {
        ShowErrorWindow(L"Die Datei \"" + source + L"\" konnte nicht kopiert werden.", CString());
        return 1;
    }
    CString sourceSidePath;
    // Runs after the copy and with the final target path, so that the side file follows the name
    // the user may have typed.
    MoveSideFileAfterCopy(source, sourceDrive, sourceFolder, sourceTitle, targetPath, sourceSidePath);
    std::unique_ptr<CNewDocumentScope> pScope = CNewDocumentScope::Prepare(this, &m_pDokumente);
    if (pScope == nullptr)
        return 1;
    CTreeEntry* pRecord = pScope->GetNewEntry();
    // Built from the title as it stands now, typed or numbered, so the record names the file that
    // was really written.
    pRecord->SetFieldText(L"Dateiname", title + extension);
    pRecord->SetFieldText(L"Bezeichnung", title);
    pScope->SetAppend(1);
    pScope->SetMark(1);
    pScope->Commit();
    visitor.Created = pRecord;
    return 1;
}

// Asks until the name is free and inside the directory, or until the user cancels, which returns
// 0. Title and targetPath are written on success only, so a cancelled prompt leaves the caller's
// values as they were.
int CVerzeichnis::AskImportFileName(CString& title, const CString& drive, const CString& folder,
                                    const CString& extension, CString& targetPath)
{
    // Lives outside the loop, so each new round starts from what was typed last and not from the
    // suggestion.
    CString input = title;
    for (;;)
    {
        if (!PromptForFileName(input))
            return 0;
        CString typedTitle, path;
        const BOOL free = ProposeFileName(input, drive, folder, extension, typedTitle, path);
        // A typed name that would leave the archive's directory is refused.
        if (!typedTitle.IsEmpty() && IsInsideDirectory(drive + folder, typedTitle + extension))
        {
            // Reached only by names inside the directory, so the message about an existing file
            // never reports one lying elsewhere.
            if (free)
            {
                title = typedTitle;
                targetPath = path;
                return 1;
            }
            CString message;
            message.Format(LoadResString(IDS_DATEI_EXISTIERT_NEUER_NAME).GetString(), path.GetString());
            AfxMessageBox(message, MB_OK);
        }
        else
            AfxMessageBox(L"Der Name \"" + input + L"\" ist kein Dateiname im Verzeichnis.", MB_OK);
    }
}
