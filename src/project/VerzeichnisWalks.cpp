// The archive's answers to walks down and up the tree.

#include "project/Verzeichnis.h"

#include "foundation/system/paths/PathJoining.h"
#include "foundation/text/patterns/TextMatching.h"
#include "model/DocumentVisitors.h"
#include "model/TreeStructureVisitors.h"
#include "model/UpWalkVisitors.h"
#include "options/Options.h"
#include "project/FolderListRows.h"
#include "project/ProjectVisitors.h"

int CVerzeichnis::Accept(CSpider* pVisitor)
{
    if (!DispatchVisitor(pVisitor))
        return 0;
    if (EnabledVisitorOfKind<CCheckChildren>(pVisitor) != nullptr && m_sofort_auf_Dokumente_untersuchen)
        ReconcileWithDirectory(1);
    if (auto* pFolderSearch = EnabledVisitorOfKind<CspUpdateSearchInfoFolder>(pVisitor))
        AddToFolderList(*pFolderSearch);
    AcceptChildren(pVisitor);
    return CTreeEntry::Accept(pVisitor);
}

int CVerzeichnis::AcceptChildren(CSpider* pVisitor)
{
    AcceptEachChild(m_pMappen, pVisitor);
    AcceptEachChild(m_pOrdner, pVisitor);
    // The check of a project opened concerns its folders; the archive's own documents, a
    // hundred thousand in a large project, do not answer it.
    if (VisitorOfKind<CCheckChildren>(pVisitor) == nullptr)
        AcceptEachChild(m_pDokumente, pVisitor);
    return 1;
}

int CVerzeichnis::AcceptToTop(CToTop* pVisitor)
{
    if (auto* pCanInsert = EnabledVisitorOfKind<CCanInsertNewFile>(pVisitor))
    {
        pVisitor->OnEntry();
        pCanInsert->SetAllowed(m_Verzeichnis.IsEmpty() ? 0 : 1);
        return 1;
    }
    if (auto* pNextName = EnabledVisitorOfKind<CGetNextFilename>(pVisitor))
    {
        pVisitor->OnEntry();
        GetNextFilename(*pNextName);
        return 1;
    }
    if (auto* pCreate = EnabledVisitorOfKind<CttCreateNewDocumentFromFilename>(pVisitor))
    {
        pVisitor->OnEntry();
        CreateDocumentFromFile(*pCreate);
        return 1;
    }
    if (auto* pInfo = EnabledVisitorOfKind<CttOrdnerinfo>(pVisitor))
    {
        pVisitor->OnEntry();
        AppendFolderInfo(*pInfo);
        return 1;
    }
    if (auto* pNames = EnabledVisitorOfKind<CttOrdnername>(pVisitor))
    {
        pVisitor->OnEntry();
        AppendFolderName(*pNames);
        return 1;
    }
    if (auto* pPath = EnabledVisitorOfKind<CttPfadstring>(pVisitor))
    {
        pVisitor->OnEntry();
        AppendPfadstring(*pPath);
        return 1;
    }
    if (auto* pInside = EnabledVisitorOfKind<CttIstInnerhalbOrdner>(pVisitor))
    {
        // An archive counts as a folder.
        pVisitor->OnEntry();
        pInside->SetResult(1);
        return 1;
    }
    return CTreeEntry::AcceptToTop(pVisitor);
}

namespace
{
// The archive is the top of every name chain, so its name comes first; an archive
// without a name adds nothing, so that no chain begins with the separator.
CString PrependName(const CString& name, const CString& chain)
{
    if (name.IsEmpty() || chain.IsEmpty())
        return name.IsEmpty() ? chain : name;
    return name + L", " + chain;
}
} // namespace

void CVerzeichnis::AppendFolderInfo(CttOrdnerinfo& visitor)
{
    visitor.SetInfo(PrependName(m_Bezeichnung, visitor.GetInfo()));
}

void CVerzeichnis::AppendFolderName(CttOrdnername& visitor)
{
    visitor.SetNames(PrependName(m_Bezeichnung, visitor.GetNames()));
}

void CVerzeichnis::AppendPfadstring(CttPfadstring& visitor)
{
    const CString path = m_Verzeichnis + L"/" + visitor.GetPath();
    // An absolute path stays; a relative one lies below the documents directory.
    visitor.SetPath(BuildFilename(g_Options.GetDokumentenverzeichnis(), path));
}

void CVerzeichnis::AddToFolderList(CspUpdateSearchInfoFolder& visitor)
{
    CttOrdnername names;
    AcceptToTop(&names);
    if (ContainsNoCase(names.GetNames(), visitor.GetFilter()))
        AddFolderListRow(this, names.GetNames());
}
