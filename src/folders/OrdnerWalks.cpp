// The folder's answers to walks down and up the tree.

#include "folders/FolderVisitors.h"
#include "folders/Ordner.h"

#include "model/UpWalkVisitors.h"
#include "project/ProjectVisitors.h"

int COrdner::Accept(CSpider* pVisitor)
{
    if (!DispatchVisitor(pVisitor))
        return 0;
    // A failed write leaves modified set for the next walk.
    if (EnabledVisitorOfKind<CspWriteInf>(pVisitor) != nullptr && m_modified)
        EnsureDirectoryAndSaveInf();
    AcceptEachChild(m_pMappen, pVisitor);
    AcceptEachChild(m_pOrdner, pVisitor);
    AcceptEachChild(m_pDokumente, pVisitor);
    return CTreeEntry::Accept(pVisitor);
}

int COrdner::AcceptToTop(CToTop* pVisitor)
{
    if (auto* pInside = EnabledVisitorOfKind<CttIstInnerhalbOrdner>(pVisitor))
    {
        pVisitor->OnEntry();
        pInside->SetResult(1);
        return 1;
    }
    if (EnabledVisitorOfKind<CttWriteInf>(pVisitor) != nullptr)
    {
        // Every folder above hears of the change too.
        NotifyChanged(nullptr);
        return CTreeEntry::AcceptToTop(pVisitor);
    }
    if (auto* pPath = EnabledVisitorOfKind<CttPfadstring>(pVisitor))
    {
        pVisitor->OnEntry();
        if (!AppendPfadstring(*pPath))
            return 1;
        return CTreeEntry::AcceptToTop(pVisitor);
    }
    return CTreeEntry::AcceptToTop(pVisitor);
}
