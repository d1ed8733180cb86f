// The folder's reconciliation with its directory: sub-directories become sub-folders,
// document files document records; nothing is removed, nothing on disk is changed.

#include "folders/FolderHelpers.h"
#include "folders/OrdnerInfoFile.h"
#include "folders/Ordner.h"

#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/program/Log.h"
#include "model/TreeDocument.h"
#include "options/Options.h"
#include "project/DirectoryFiles.h"
#include "project/ReconcileDocuments.h"
#include "shell/DeletionCheckSwitch.h"
#include "shell/InfoLine.h"
#include "shell/MainOp.h"

#include <exception>

void COrdner::SyncWithDirectory(int& depth)
{
    if (m_Pfad.IsEmpty() || depth >= 2)
        return;
    if (!IsShown())
        return;
    SyncPlace place;
    place.pStart = this;
    place.directory = GetDirectory();
    place.plainPfads = HasPlainPfadsUp();
    SyncWithDirectoryAt(depth, place, false);
}

COrdner::SyncPlace COrdner::PlaceBelow(const SyncPlace& parent)
{
    SyncPlace place;
    place.pStart = parent.pStart;
    const CString step = GetPfadStep();
    place.steps = parent.steps + step;
    // Below the first level the parent's directory is what the walk up builds for the
    // parent's steps: their text put behind the archive's or top folder's path, at most
    // brought into lexical normal form. A step added to it that leaves the path in normal
    // form comes out of the walk just as added.
    const CString appended = parent.directory + step;
    if (!parent.steps.IsEmpty() && LexicallyNormalPath(appended) == appended)
        place.directory = appended;
    else
        place.directory = parent.pStart->GetDirectoryBelow(place.steps);
    place.plainPfads = parent.plainPfads && HasPlainPfad() ? TRUE : FALSE;
    return place;
}

void COrdner::SyncAsSubFolder(int& depth, const SyncPlace& parent, std::optional<SyncPlace>& place,
                              bool mapIsCurrent)
{
    if (m_Pfad.IsEmpty() || depth >= 2)
        return;
    if (!IsShown())
        return;
    if (!place)
        place = PlaceBelow(parent);
    SyncWithDirectoryAt(depth, *place, mapIsCurrent);
}

void COrdner::SyncWithDirectoryAt(int& depth, const SyncPlace& place, bool mapIsCurrent)
{
    const CDeletionCheckPause noDeletionChecks;
    const DirectoryLevel level = ListDirectoryLevel(place.directory, g_Options.GetErweiterungen());
    for (const CString& name : level.SubDirectories)
    {
        std::optional<SyncPlace> subPlace;
        bool subMapIsCurrent = false;
        COrdner* pSubFolder = FindOrCreateSubFolder(name, place, subPlace, subMapIsCurrent);
        if (pSubFolder == nullptr)
            continue;
        ++depth;
        if (depth < 2)
            pSubFolder->SyncAsSubFolder(depth, place, subPlace, subMapIsCurrent);
        --depth;
    }
    if (level.Files.empty())
        return;
    if (!mapIsCurrent)
        BuildDocumentFileMap(m_pDokumente, m_DocumentMap);
    CTreeEntry* pLast = nullptr;
    for (const CString& fileName : level.Files)
        if (CTreeEntry* pAdded = AddDocumentForFile(fileName))
            pLast = pAdded;
    if (pLast == nullptr)
        return;
    NotifyDocumentRecordsAdded(pLast);
    if (CTreeDocument* pDocument = FindTreeDocument(this))
        pDocument->SetPending(0);
}

COrdner* COrdner::FindOrCreateSubFolder(const CString& name, const SyncPlace& place,
                                        std::optional<SyncPlace>& newPlace, bool& mapIsCurrent)
{
    if (COrdner* pFound = FindOrdnerByDirectoryName(m_pOrdner, name))
        return pFound;
    try
    {
        ShowInfoText(name);
        std::optional<CTreeInsertScope<COrdner>> scope;
        PrepareNewOrdner(scope, this, &m_pOrdner);
        scope->SetNotifyViews(0);
        scope->SetIndex(0);
        COrdner* pNew = scope->GetNewEntry();
        scope->Commit();
        // The views were not told of the new folder, so its name needs no notice; the
        // folder took its document when it was attached.
        pNew->m_Pfad = name;
        newPlace = pNew->PlaceBelow(place);
        CString infFile;
        // The listing names no link as a directory, so a directory just listed here
        // needs no second look on disk before its info file is read.
        if (newPlace->plainPfads)
            infFile = newPlace->directory == place.directory + pNew->GetPfadStep()
                          ? InfFilePathIn(newPlace->directory)
                          : pNew->GetInfFilePathIn(newPlace->directory);
        // A folder that read its info file has just built its file-name map and handed
        // the document on to what it read; one that read none has no documents.
        mapIsCurrent = LoadInfDataFrom(*pNew, name, infFile) || !pNew->HasDokumente();
        if (pNew->GetPfad() != name)
            newPlace.reset();
        return pNew;
    }
    catch (const std::exception& e)
    {
        WriteLog(FromUTF8(e.what()));
    }
    catch (...)
    {
    }
    return nullptr;
}

CTreeEntry* COrdner::AddDocumentForFile(const CString& fileName)
{
    try
    {
        return AddDocumentRecordForFile(this, m_pDokumente, fileName, m_DocumentMap);
    }
    catch (const std::exception& e)
    {
        WriteLog(FromUTF8(e.what()));
    }
    catch (...)
    {
    }
    return nullptr;
}

void COrdner::RefreshChildren()
{
    if (!g_MainOp.RefillReconcileSwitch)
        return;
    int depth = 0;
    SyncWithDirectory(depth);
    if (!m_Ordner_alphabetisch_sortieren)
        return;
    SortByShownNames();
}

BOOL COrdner::IsShown()
{
    if (g_Options.Getnur_aktuelle_Ordner_anzeigen() && !m_aktuell)
        return FALSE;
    return TRUE;
}
