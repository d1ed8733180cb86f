#pragma once
// An archive of the project that also keeps import definitions, as the component that
// places the imported records may keep them: one more list behind the archive's image,
// bound to the document and walked by the visitors with the archive.

#include "project/Verzeichnis.h"

class CArchiveWithImports : public CVerzeichnis
{
    DECLARE_SERIAL(CArchiveWithImports)
public:
    ~CArchiveWithImports() override;
    void Serialize(CArchive& ar) override;
    void SetDocument(CObject* pDocument) override;
    int Accept(CSpider* pVisitor) override;

    CObArray* m_pImports = nullptr;
};
