// The marks a walk sets or clears on documents: the selection mark, the review marks,
// and a binder entry for each marked document.

#include "documents/Dokumentendatei.h"

#include "folders/Mappeneintrag.h"
#include "model/DocumentVisitors.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/TreeModifyScope.h"
#include "options/Options.h"

#include <memory>

int CDokumentendatei::Unmark(CSpider& /*visitor*/, int& next)
{
    {
        CTreeModifyScope scope(this);
        m_markiert = 0;
    }
    // The mark is not part of the record's image, so the scope never sees it change;
    // the views must hear of it all the same.
    NotifyViewsModified(this);
    next = 1;
    return 1;
}

int CDokumentendatei::MarkReviewed(CSpider& /*visitor*/, int& next)
{
    CTreeModifyScope scope(this);
    m_uberpruft = 1;
    SetRareText(&DokumentendateiRareParts::Uberpruft_von, g_Options.GetBearbeiter());
    m_noch_mal_uberprufen = 0;
    next = 1;
    return 1;
}

int CDokumentendatei::MarkForReview(CSpider& /*visitor*/, int& next)
{
    CTreeModifyScope scope(this);
    m_uberpruft = 0;
    SetRareText(&DokumentendateiRareParts::Uberpruft_von, CString());
    m_noch_mal_uberprufen = 1;
    next = 1;
    return 1;
}

int CDokumentendatei::CreateBinderEntryIfMarked(CSpider& visitor, int& next)
{
    next = 1;
    if (m_markiert == 0)
        return 1;
    auto& takeOver = static_cast<CspCreateMappeItemFromMarkedDocument&>(visitor);
    CTreeEntry* pBinder = takeOver.GetBinder();
    auto pEntry = std::make_unique<CMappeneintrag>();
    pEntry->SetDocument(pBinder != nullptr ? FindTreeDocument(pBinder) : nullptr);
    pEntry->SetBezeichnung(m_Bezeichnung);
    pEntry->SetDateiname(GetFilePath());
    if (pBinder != nullptr && takeOver.BinderEntries != nullptr)
    {
        CMappeneintrag* pPlaced = pEntry.release(); // the binder's list owns it now
        CTreeEntry::AttachAsChild(pPlaced, takeOver.BinderEntries, pBinder, 1);
        pPlaced->OnInserted();
        pPlaced->SetNew(1);
    }
    {
        CTreeModifyScope scope(this);
        m_markiert = 0;
    }
    if (CTreeDocument* pDocument = FindTreeDocument(this))
        pDocument->SetModifiedFlag(TRUE);
    return 1;
}
