/*
 * Recalculates the form it was given, if there is one, and marks itself done either way.
 */
#include "model/ui/JobRecalculateTreeFormView.h"

#include "model/ui/TreeFormView.h"

void CJobRecalculateTreeFormView::Run()
{
    if (m_pForm)
        m_pForm->Recalculate();
    m_bDone = TRUE;
}
