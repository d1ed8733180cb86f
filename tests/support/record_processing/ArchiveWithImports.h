#pragma once
// An archive of the project that also keeps import definitions, as the component that
// places the imported records may keep them: one more list behind the archive's image,
// bound to the document, walked by the visitors with the archive and shown in the tree
// below the archive's own entries.

#include "project/Verzeichnis.h"

class CArchiveWithImports : public CVerzeichnis
{
    DECLARE_SERIAL(CArchiveWithImports)
public:
    ~CArchiveWithImports() override;
    void Serialize(CArchive& ar) override;
    void SetDocument(CObject* pDocument) override;
    int Accept(CSpider* pVisitor) override;
    void InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand) override;

    CObArray* m_pImports = nullptr;
};

// Saves a new project at the path whose one archive, named "Import", holds the
// definition, which the project then owns; false when it could not be saved.
bool SaveProjectWithImport(const CString& path, CTreeEntry* pDefinition);
