// The folder's answer to a scanned page: its extension, its numbered name, its record
// (or a follow page of the current main document) and the rules for new documents.

#include "folders/FolderVisitors.h"
#include "folders/NewDocumentNames.h"
#include "folders/Ordner.h"

#include "foundation/system/dates/DateTexts.h"
#include "foundation/system/files/AsciiName.h"
#include "foundation/system/files/FolderCreation.h"
#include "foundation/system/jobs/ScopeGuard.h"
#include "foundation/system/paths/PathContainment.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/html/IdentifierTexts.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ClockDate.h"
#include "model/UpWalkVisitors.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "project/DirectoryFiles.h"
#include "project/NewDocumentFiles.h"
#include "project/Verzeichnis.h"
#include "shell/ScanGroup.h"

// A folder names scanned pages by the archive's rule, which is the page writer's.
CString ChooseScanExtension(CGetNextFilename& visitor)
{
    return CVerzeichnis::ChooseScanExtension(visitor);
}

// The plain name is tried first, then counters from 2 in three digits: with "Brief.pdf" taken, the
// next tries are "Brief002.pdf" and "Brief003.pdf". The title is changed along with the path, so
// the caller can store a Dateiname that matches the file. The path is only looked up, not created
// here.
CString MakeUniqueFilePath(CString& title, const CString& drive, const CString& folder, const CString& extension)
{
    CString path = drive + folder + title + extension;
    if (!IsFileNameTaken(path))
        return path;
    CString counted;
    for (int counter = 2;; ++counter)
    {
        counted.Format(L"%03d", counter);
        path = drive + folder + title + counted + extension;
        if (!IsFileNameTaken(path))
            break;
    }
    // The caller builds the Dateiname field and the map key from this title, so it has to carry
    // the same counter as the path.
    title += counted;
    return path;
}

// The number is raised before each try, so m_nachste_ID ends at the number just handed out, not at
// the next free one. From 7 with four digits the first try ends in "0008". A number counts as free
// only when neither the plain name nor the one with "a" behind it is taken; otherwise both are
// passed over.
void COrdner::NextNumberedName(CString& name, CString& path, CString& pathWithA, const CString& extension,
                               const CString& directory)
{
    do
    {
        ++m_nachste_ID;
        name = m_Dateibezeichnung + IntStr(m_nachste_ID, m_Anzahl_Stellen);
        path = BuildFilename(directory, name + extension);
        pathWithA = BuildFilename(directory, name + L"a" + extension);
    } while (IsFileNameTaken(path) || IsFileNameTaken(pathWithA));
}

// One scanned page runs through here: make sure of the directory, choose the extension, draw the
// next number, then create the record in the list that fits. The visitor carries the chosen path
// and the new record back to the caller.
void COrdner::GetNextFilename(CGetNextFilename& visitor)
{
    // While the record of a file not yet written is made, no check may remove it.
    const int removeMissing = g_Options.GetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen();
    // The old value is read before the guard sets the option to 0, because the guard must put back
    // what the user had chosen.
    CScopeGuard keepRecords([] { g_Options.SetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen(0); },
                            [removeMissing]
                            { g_Options.SetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen(removeMissing); });
    // The walk that builds the path would fill an empty Pfad by itself, but without a word to the
    // views. SetPfad also sends them a hint, so the name is set here before GetDirectory.
    if (m_Pfad.IsEmpty())
        SetPfad(MakeAsciiName(m_Bezeichner));
    const CString directory = GetDirectory();
    WriteDir(directory, TRUE);
    const CString extension = ChooseScanExtension(visitor);
    CString name, path, pathWithA;
    NextNumberedName(name, path, pathWithA, extension, directory);
    // Only connected scanning looks for a main document. Without a list of follow pages the page
    // becomes a document of this folder, and RegisterScannedName then makes it the main document
    // for the pages after it.
    CTreeEntry* pMain = ScanGroup::ConnectedScanning ? ScanGroup::ValidMainDocument() : nullptr;
    CObArray** ppFollowPages = FollowPageListOf(pMain);
    if (ppFollowPages != nullptr)
        CreateScannedDocument(pMain, ppFollowPages, path, pMain, visitor);
    else
        CreateScannedDocument(this, &m_pDokumente, path, nullptr, visitor);
}

// The record is filled completely before Commit: dates, then name and path, then the rules, then
// its place in the list. If no scope can be prepared, the result is null and the visitor gets
// neither path nor record.
CTreeEntry* COrdner::CreateScannedDocument(CTreeEntry* pContainer, CObArray** ppList, CString& path,
                                           CTreeEntry* pMainDocument, CGetNextFilename& visitor)
{
    std::unique_ptr<CNewDocumentScope> pScope = CNewDocumentScope::Prepare(pContainer, ppList);
    if (pScope == nullptr)
        return nullptr;
    pScope->SetMark(1);
    CTreeEntry* pRecord = pScope->GetNewEntry();
    const COleDateTime now = CurrentClockDate();
    pRecord->SetFieldText(L"Scandatum", FormatDate(now));
    pRecord->SetFieldText(L"Datum", FormatDate(now));
    // This is only the folder's own default. ApplyNewDocumentRules may still turn it into "1", but
    // does not turn a "1" back into "0".
    pRecord->SetFieldText(L"Datumsangabe", m_Scan_Datum_ubernehmen ? L"1" : L"0");
    CString drive, folder, title, extension;
    SplitPath(path, drive, folder, title, extension);
    const BOOL followPage = pMainDocument != nullptr;
    CString designation;
    // A follow page drops the numbered title and takes the main document's designation instead.
    // With "Vertrag" as the main document and "Vertrag.pdf" already on disk, the page becomes
    // "Vertrag002.pdf".
    if (followPage)
    {
        title = BezeichnerStr(pMainDocument->GetFieldText(L"Bezeichnung"));
        designation = title;
    }
    else
        designation = AskScanFileName(title, drive, folder, extension);
    // The number was free, but the title may have been replaced since by a typed one or by the
    // main document's, so the path is tested again.
    path = MakeUniqueFilePath(title, drive, folder, extension);
    visitor.SetFileName(path);
    visitor.Created = pRecord;
    // ApplyNewDocumentRules receives this by reference and may overwrite it, so the call has to
    // come before SetAppend.
    int insertAtTop = g_Options.GetNeue_Dokumente_vorne_einfugen();
    ApplyNewDocumentRules(pRecord, designation, visitor, title, extension, insertAtTop, followPage);
    // Follow pages go to the end even when new documents are to be placed at the top, which keeps
    // the pages in scan order.
    pScope->SetAppend(followPage || !insertAtTop ? 1 : 0);
    pScope->SetIndex(0);
    pScope->Commit();
    return pRecord;
}

// The result is the name as typed, meant as the designation, while the title receives its
// BezeichnerStr form for the file. An empty result means that nobody was asked and the title stays
// as it was.
CString COrdner::AskScanFileName(CString& title, const CString& drive, const CString& folder,
                                 const CString& extension)
{
    if (!m_Dateiname_manuell_vergeben)
        return CString();
    // The input lives outside the loop, so after a refusal the prompt starts again from the last
    // text and not from the numbered title.
    CString input = title;
    for (;;)
    {
        // The page needs a name: cancelling asks again.
        if (!PromptForFileName(input))
            continue;
        const CString typedTitle = BezeichnerStr(input);
        // A typed name stays a plain name inside the folder's directory.
        if (typedTitle.IsEmpty() || typedTitle.Find(L'/') >= 0 ||
            !IsInsideDirectory(drive + folder, typedTitle + extension))
        {
            AfxMessageBox(L"Der Name \"" + input + L"\" ist kein Dateiname im Ordner.", MB_OK);
            continue;
        }
        const CString path = drive + folder + typedTitle + extension;
        if (!IsFileNameTaken(path))
        {
            title = typedTitle;
            return input;
        }
        CString message;
        message.Format(LoadResString(13006).GetString(), path.GetString());
        AfxMessageBox(message, MB_OK);
    }
}

// The designation comes from the first of three sources that is not empty: the one handed in, the
// visitor's extra text, the file title. insertAtTop goes in with the user's option and comes out
// with the rule that applies.
void COrdner::ApplyNewDocumentRules(CTreeEntry* pRecord, const CString& designation, CGetNextFilename& visitor,
                                    const CString& title, const CString& extension, int& insertAtTop,
                                    BOOL followPage)
{
    if (!designation.IsEmpty())
        pRecord->SetFieldText(L"Bezeichnung", designation);
    else if (!visitor.GetExtra().IsEmpty())
        pRecord->SetFieldText(L"Bezeichnung", visitor.GetExtra());
    else
        pRecord->SetFieldText(L"Bezeichnung", title);
    pRecord->SetFieldText(L"Dateiname", title + extension);
    // The options are the default. Rules found on the walk up replace both values together, so a
    // rule that says no also beats an option that says yes.
    int takeScanDate = g_Options.GetBeim_Erfassen_Datum_setzen();
    CttNewDocumentRules rules;
    AcceptToTop(&rules);
    if (rules.Found)
    {
        insertAtTop = rules.InsertAtTop;
        takeScanDate = rules.TakeScanDate;
    }
    // The Datum field was already filled by CreateScannedDocument; only the indicator and the time
    // are added here.
    if (takeScanDate)
    {
        pRecord->SetFieldText(L"Datumsangabe", L"1");
        pRecord->SetFieldText(L"Zeit", TimeOnlyText(CurrentClockDate()));
    }
    RegisterScannedName(pRecord, title, extension, followPage);
}

void COrdner::RegisterScannedName(CTreeEntry* pRecord, const CString& title, const CString& extension,
                                  BOOL followPage)
{
    // The main page is counted too. If the counter stands at 0 before it, the main page makes it 1
    // and the first follow page is designated "2". That number replaces the designation set by
    // ApplyNewDocumentRules.
    ++ScanGroup::PageCounter;
    if (followPage)
    {
        CString counter;
        counter.Format(L"%d", ScanGroup::PageCounter);
        pRecord->SetFieldText(L"Bezeichnung", counter);
    }
    else if (ScanGroup::ConnectedScanning)
        ScanGroup::CurrentMainDocument = pRecord;
    // Keys are in upper case, so "Brief0008.pdf" is entered as "BRIEF0008.PDF". Follow pages are
    // entered in this folder's map as well, although their records hang below the main document.
    // The reconciliation with the directory hands the same map on when it looks at files.
    CString key = title + extension;
    key.MakeUpper();
    m_DocumentMap.SetAt(key, pRecord);
}

// The group is reset before the status is refreshed, so the status is drawn from the new state.
void COrdner::ResetScanGroup()
{
    CTreeEntry::NotifyContentChanged();
    ScanGroup::Reset();
    RefreshScanStatus();
}
