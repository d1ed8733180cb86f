/*
 * Extends an archive record by a second child list, and builds and saves a project around it. Each
 * override runs the base class's work and then or before that its own pass over m_pImports, so the
 * list takes part in storing, document binding, visits and the tree.
 */
#include "support/record_processing/ArchiveWithImports.h"

#include "model/ObjectFactory.h"
#include "platform/Archive.h"
#include "project/ORVA_Dokument.h"
#include "project/Projekt.h"

IMPLEMENT_SERIAL(CArchiveWithImports, CVerzeichnis, 1)

CArchiveWithImports::~CArchiveWithImports()
{
    DeleteChildEntries(m_pImports);
    delete m_pImports;
}

void CArchiveWithImports::Serialize(CArchive& ar)
{
    // The base part comes first in both directions; reading must follow the order of writing.
    CVerzeichnis::Serialize(ar);
    if (ar.IsStoring())
        WriteChildArray(ar, m_pImports, 1);
    else
        ReadChildArray(ar, m_pImports, 1);
}

void CArchiveWithImports::SetDocument(CObject* pDocument)
{
    CVerzeichnis::SetDocument(pDocument);
    SetDocumentOfChildren(m_pImports, pDocument);
}

int CArchiveWithImports::Accept(CSpider* pVisitor)
{
    AcceptEachChild(m_pImports, pVisitor);
    // The imports are visited before this, and only the base's result is returned.
    return CVerzeichnis::Accept(pVisitor);
}

void CArchiveWithImports::InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand)
{
    CVerzeichnis::InsertChildItems(pTree, hItem, expand);
    InsertItemsOfArray(m_pImports, pTree, hItem, expand);
}

bool SaveProjectWithImport(const CString& path, CTreeEntry* pDefinition)
{
    EnsureClassesRegistered({RUNTIME_CLASS(CArchiveWithImports)});
    CORVA_Dokument document;
    auto* pArchive = new CArchiveWithImports; // the project's
    pArchive->SetBezeichnung(L"Import");
    CTreeEntry::AttachAsChild(pArchive, *document.GetProjekt()->GetVerzeichnisseMember(), document.GetProjekt(), 0);
    CTreeEntry::AttachAsChild(pDefinition, pArchive->m_pImports, pArchive, 0);
    // Bound after both attachments, so that the document can reach the imports too.
    document.GetProjekt()->SetDocument(&document);
    return document.OnSaveDocument(path) != FALSE;
}
