/*
 * Writes the review fields of one document inside a single modify scope, which stays open until
 * the function returns. A null record or one of another class is turned away before the scope
 * opens.
 */
#include "panes/ReviewMarks.h"

#include "documents/Dokumentendatei.h"
#include "model/TreeModifyScope.h"

bool ApplyReviewMark(CTreeEntry* pRecord, ReviewMark mark, const CString& editor)
{
    if (pRecord == nullptr || !pRecord->IsKindOf(RUNTIME_CLASS(CDokumentendatei)))
        return false;
    auto* pDocument = static_cast<CDokumentendatei*>(pRecord);
    CTreeModifyScope edit(pDocument);
    // Each case writes all three flags, so nothing of an earlier mark survives: a checked document
    // marked for deletion goes from "uberpruft" 1, "Loschen" 0 to 0 and 1.
    switch (mark)
    {
    case ReviewMark::Checked:
        pDocument->SetUberpruft(1);
        pDocument->SetNochMalUberprufen(0);
        pDocument->SetUberpruftVon(editor);
        pDocument->SetLoschen(0);
        break;
    case ReviewMark::CheckAgain:
        pDocument->SetUberpruft(0);
        pDocument->SetNochMalUberprufen(1);
        pDocument->SetUberpruftVon(editor);
        pDocument->SetLoschen(0);
        break;
    case ReviewMark::ToDelete:
        pDocument->SetLoschen(1);
        pDocument->SetUberpruft(0);
        pDocument->SetNochMalUberprufen(0);
        break;
    }
    return true;
}
