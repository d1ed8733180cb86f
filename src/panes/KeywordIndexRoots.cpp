/*
 * Finds the start record afresh at each call and keeps nothing.
 */
#include "panes/KeywordIndexRoots.h"

#include "model/ActiveTreeLookups.h"
#include "project/ORVA_Dokument.h"
#include "project/Projekt.h"
#include "shell/MarkedRecord.h"

CTreeEntry* KeywordIndexRootOfActiveProject()
{
    // A null document and one of another class both come out of the cast as null.
    auto* pProject = dynamic_cast<CORVA_Dokument*>(GetActiveTreeDocument());
    return pProject != nullptr ? pProject->GetProjekt() : nullptr;
}

CTreeEntry* KeywordIndexRootBelowMarked()
{
    return GetMarkedRecord();
}
