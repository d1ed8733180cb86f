#include "support/record_processing/ArchiveWithImports.h"

#include "platform/Archive.h"

IMPLEMENT_SERIAL(CArchiveWithImports, CVerzeichnis, 1)

CArchiveWithImports::~CArchiveWithImports()
{
    DeleteChildEntries(m_pImports);
    delete m_pImports;
}

void CArchiveWithImports::Serialize(CArchive& ar)
{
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
    return CVerzeichnis::Accept(pVisitor);
}
