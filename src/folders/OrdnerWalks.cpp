// The folder's answers to walks down and up the tree: one row per visitor type, tested
// in this order.

#include "folders/FolderVisitors.h"
#include "folders/Ordner.h"

#include "foundation/system/jobs/JobList.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/DocumentVisitors.h"
#include "model/TreeDocument.h"
#include "model/TreeStructureVisitors.h"
#include "model/TreeWalkVisitors.h"
#include "model/UpWalkVisitors.h"
#include "model/ViewHints.h"
#include "project/ProjectVisitors.h"
#include "project/Projekt.h"

namespace
{
// A folder directly under the project reconciles once, deeply when asked to.
constexpr int UnlimitedDepth = -999999;
} // namespace

// The visitor's own dispatch comes first, then at most one row of the else-if chain, then the
// children, then CTreeEntry::Accept. A zero from DispatchVisitor, UnselectFolder, CheckPathUmlauts
// or AddToFolderList returns 0 at once, so neither the children nor the base class see that
// visitor here. A visitor that matches no row still goes through the children and the base.
int COrdner::Accept(CSpider* pVisitor)
{
    if (!DispatchVisitor(pVisitor))
        return 0;
    if (EnabledVisitorOfKind<CspUnselectAll>(pVisitor) != nullptr)
    {
        if (!UnselectFolder())
            return 0;
    }
    else if (auto* pSearch = EnabledVisitorOfKind<CspUpdateSearchInfo>(pVisitor))
    {
        if (!CheckPathUmlauts(*pSearch))
            return 0;
    }
    else if (EnabledVisitorOfKind<CCheckChildren>(pVisitor) != nullptr)
    {
        // A folder that is not a top folder is synchronised on every such walk, at depth 0. A top
        // folder is synchronised only while m_CheckChildren_geschickt is unset; this method tests
        // that flag but does not set it.
        if (!IsTopFolder())
        {
            int depth = 0;
            SyncWithDirectory(depth);
        }
        else if (!m_CheckChildren_geschickt)
        {
            // The flag m_sofort_auf_Dokumente_untersuchen selects -999999 as the starting depth;
            // without it the top folder starts at 0 like any other.
            int depth = m_sofort_auf_Dokumente_untersuchen ? UnlimitedDepth : 0;
            SyncWithDirectory(depth);
        }
    }
    else if (auto* pFolderSearch = EnabledVisitorOfKind<CspUpdateSearchInfoFolder>(pVisitor))
    {
        if (!AddToFolderList(*pFolderSearch))
            return 0;
    }
    // A failed write leaves modified set for the next walk, and the walk names it.
    else if (auto* pWrite = EnabledVisitorOfKind<CspWriteInf>(pVisitor); pWrite != nullptr && m_modified)
    {
        CString reason;
        // Neither outcome returns, so a folder whose file cannot be written does not keep the
        // entries below it from being visited. The visitor collects the paths and reasons of the
        // whole walk.
        if (EnsureDirectoryAndSaveInf(&reason))
            pWrite->Written.push_back(GetInfFilePath());
        else
            pWrite->Failed.push_back({GetInfFilePath(), reason});
    }
    // The folder's own step is finished before its children are visited, and the result of the
    // child walk is not looked at.
    AcceptChildren(pVisitor);
    return CTreeEntry::Accept(pVisitor);
}

// Binders are visited first, then sub-folders, then documents. OnEntry follows once for the folder
// itself, after everything below it has had its turn.
int COrdner::AcceptChildren(CSpider* pVisitor)
{
    AcceptEachChild(m_pMappen, pVisitor);
    AcceptEachChild(m_pOrdner, pVisitor);
    AcceptEachChild(m_pDokumente, pVisitor);
    if (pVisitor != nullptr)
        pVisitor->OnEntry();
    return 1;
}

// A row that returns 1 ends the walk at this folder, so the folders above are never asked; a row
// that returns CTreeEntry::AcceptToTop hands the visitor on upwards. A new row has to choose
// between the two: nearest folder answers, or every folder contributes.
int COrdner::AcceptToTop(CToTop* pVisitor)
{
    // Each row answers one visitor type, so their order changes no answer. The modified
    // notice and the path string pass every folder above a change or a directory; they
    // are asked first.
    if (VisitorOfKind<CTree_modified>(pVisitor) != nullptr)
        return CTreeEntry::AcceptToTop(pVisitor);
    if (auto* pPath = EnabledVisitorOfKind<CttPfadstring>(pVisitor))
    {
        pVisitor->OnEntry();
        // A zero result ends the walk here with 1, and the directories above add nothing more to
        // the string. The folder info, folder name and document reference rows stop in the same
        // way.
        if (!AppendPfadstring(*pPath))
            return 1;
        return CTreeEntry::AcceptToTop(pVisitor);
    }
    if (EnabledVisitorOfKind<CDecrementId>(pVisitor) != nullptr)
    {
        // The number never drops below zero through this step: 5 becomes 4, but 0 stays 0.
        if (m_nachste_ID > 0)
            --m_nachste_ID;
        if (IsValidPtr(this))
            RunOnUiThread(
                [this]
                {
                    // The lambda holds a bare pointer to the folder, so validity is tested again
                    // when it runs; the test outside covers only the moment of the call.
                    if (!IsValidPtr(this))
                        return;
                    if (CTreeDocument* pDocument = GetRootDocument())
                    {
                        // The hint lives on the stack for the length of UpdateAllViews, so a view
                        // must not keep its address.
                        CTreeModify hint(this, nullptr);
                        pDocument->UpdateAllViews(nullptr, kHintEntryModified, &hint);
                    }
                });
        // Every folder above lowers its own number too.
        return CTreeEntry::AcceptToTop(pVisitor);
    }
    if (auto* pReferences = EnabledVisitorOfKind<CttDeleteDocumentReferences>(pVisitor))
    {
        pVisitor->OnEntry();
        if (!RemoveDocumentReference(*pReferences))
            return 1;
        return CTreeEntry::AcceptToTop(pVisitor);
    }
    if (auto* pDragDrop = EnabledVisitorOfKind<CttDragDropAllowed>(pVisitor))
    {
        pVisitor->OnEntry();
        // The nearest folder decides with its own flag, whatever the folders above allow.
        pDragDrop->SetResult(m_AllowDocumentsMoveFromThisFolder_DragDrop);
        return 1;
    }
    if (auto* pInside = EnabledVisitorOfKind<CttIstInnerhalbOrdner>(pVisitor))
    {
        pVisitor->OnEntry();
        // Reaching any folder on the way up is already the whole answer.
        pInside->SetResult(1);
        return 1;
    }
    if (auto* pMove = EnabledVisitorOfKind<CttMoveMarkedDocuments>(pVisitor))
    {
        pVisitor->OnEntry();
        MoveMarkedHere(*pMove);
        return 1;
    }
    if (auto* pRules = EnabledVisitorOfKind<CttNewDocumentRules>(pVisitor))
    {
        // A folder without m_Erfassen_mit___ passes the question up without an OnEntry call. With
        // the flag unset here and set in the parent, the parent's two settings are the ones
        // delivered; if no folder has it set, no folder sets Found.
        if (!m_Erfassen_mit___)
            return CTreeEntry::AcceptToTop(pVisitor);
        pVisitor->OnEntry();
        pRules->Found = 1;
        pRules->InsertAtTop = m_oben_einfugen;
        pRules->TakeScanDate = m_Scan_Datum_ubernehmen;
        return 1;
    }
    if (EnabledVisitorOfKind<CttOpenExplorer>(pVisitor) != nullptr)
    {
        pVisitor->OnEntry();
        OpenInExplorer();
        return 1;
    }
    // This notice stops at the nearest folder. The CttWriteInf row further down makes the same
    // NotifyChanged call but carries on upwards.
    if (EnabledVisitorOfKind<CttOrdnerChanged>(pVisitor) != nullptr)
    {
        pVisitor->OnEntry();
        NotifyChanged(nullptr);
        return 1;
    }
    if (auto* pInfo = EnabledVisitorOfKind<CttOrdnerinfo>(pVisitor))
    {
        pVisitor->OnEntry();
        if (!AppendFolderInfo(*pInfo))
            return 1;
        return CTreeEntry::AcceptToTop(pVisitor);
    }
    if (auto* pNames = EnabledVisitorOfKind<CttOrdnername>(pVisitor))
    {
        pVisitor->OnEntry();
        if (!AppendFolderName(*pNames))
            return 1;
        return CTreeEntry::AcceptToTop(pVisitor);
    }
    if (EnabledVisitorOfKind<CttUpdateMap>(pVisitor) != nullptr)
    {
        pVisitor->OnEntry();
        RebuildDocumentCache();
        return 1;
    }
    if (auto* pInsert = EnabledVisitorOfKind<CInsertNewFile>(pVisitor))
    {
        pVisitor->OnEntry();
        InsertNewFile(*pInsert);
        return 1;
    }
    if (auto* pCreate = EnabledVisitorOfKind<CttCreateNewDocumentFromFilename>(pVisitor))
    {
        pVisitor->OnEntry();
        CreateDocumentFromFile(*pCreate);
        return 1;
    }
    if (auto* pSameLevel = EnabledVisitorOfKind<CttNewOrdnerOnSameLevel>(pVisitor))
    {
        pVisitor->OnEntry();
        // Here a non-zero result ends the walk, the reverse of the Append rows above: the folder
        // has been dealt with, and zero lets the next level try.
        if (CreateFolderOnSameLevel(*pSameLevel))
            return 1;
        return CTreeEntry::AcceptToTop(pVisitor);
    }
    if (auto* pCanInsert = EnabledVisitorOfKind<CCanInsertNewFile>(pVisitor))
    {
        pVisitor->OnEntry();
        pCanInsert->SetAllowed(1);
        return 1;
    }
    if (EnabledVisitorOfKind<CttWriteInf>(pVisitor) != nullptr)
    {
        // Every folder above hears of the change too.
        NotifyChanged(nullptr);
        return CTreeEntry::AcceptToTop(pVisitor);
    }
    if (auto* pNextName = EnabledVisitorOfKind<CGetNextFilename>(pVisitor))
    {
        pVisitor->OnEntry();
        GetNextFilename(*pNextName);
        return 1;
    }
    return CTreeEntry::AcceptToTop(pVisitor);
}
