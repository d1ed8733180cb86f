/*
 * Stores the enabled and check states a handler sets, each with a flag that tells a set value from
 * the starting one.
 */
#include "model/ui/CmdUISimulation.h"

void CCmdUISimulation::Enable(BOOL bOn)
{
    m_bEnabled = bOn;
    m_bEnableCalled = TRUE;
}

void CCmdUISimulation::SetCheck(int nCheck)
{
    m_bCheckCalled = TRUE;
    m_nCheckState = nCheck;
}

void CCmdUISimulation::SetRadio(BOOL bOn)
{
    // Goes through SetCheck, so a radio mark also counts as a check call.
    SetCheck(bOn ? 1 : 0);
}

void CCmdUISimulation::SetText(LPCTSTR) {}
