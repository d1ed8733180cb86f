// The document's answers to walks down the tree: the file-name map of a folder's
// rebuild; the follow-ups, then the follow pages, are visited after the record.

#include "documents/Dokumentendatei.h"

#include "model/DocumentVisitors.h"

namespace
{
// The first record of a name keeps it; later ones, also those whose names differ only
// in case, become duplicates.
void EnterInFileMap(CDokumentendatei& record, CspSetupDokumentendateiCache& visitor)
{
    if (visitor.FileMap == nullptr)
        return;
    CString key = record.GetDateiname();
    key.MakeUpper();
    CObject* pHolder = nullptr;
    if (visitor.FileMap->Lookup(key, pHolder))
        visitor.Duplicates.Add(&record);
    else
        visitor.FileMap->SetAt(key, &record);
}
} // namespace

int CDokumentendatei::Accept(CSpider* pVisitor)
{
    if (!DispatchVisitor(pVisitor))
        return 0;
    if (auto* pCache = EnabledVisitorOfKind<CspSetupDokumentendateiCache>(pVisitor))
        EnterInFileMap(*this, *pCache);
    AcceptEachChild(m_pWiedervorlagen, pVisitor);
    AcceptEachChild(m_pFolgeseiten, pVisitor);
    return CTreeEntry::Accept(pVisitor);
}

int CDokumentendatei::AcceptChildren(CSpider* pVisitor)
{
    AcceptEachChild(m_pWiedervorlagen, pVisitor);
    AcceptEachChild(m_pFolgeseiten, pVisitor);
    if (pVisitor != nullptr)
        pVisitor->OnEntry();
    return 1;
}
