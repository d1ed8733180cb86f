#pragma once
// A command-state probe: handed to a command's update handler outside a menu, it keeps
// what the handler set, so the caller can read whether the command is enabled.

#include "platform/CmdUI.h"

class CCmdUISimulation : public CCmdUI
{
public:
    // Probes start with the check state -1, enabled and the further value -1.
    CCmdUISimulation(int nCheckState = -1, BOOL bEnabled = TRUE, int nFurtherValue = -1)
        : m_nCheckState(nCheckState), m_bEnabled(bEnabled), m_nFurtherValue(nFurtherValue)
    {
    }

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    // A radio mark is the check state 1 or 0.
    void SetRadio(BOOL bOn = TRUE) override;
    // A probe shows no text.
    void SetText(LPCTSTR lpszText) override;

    virtual BOOL GetCheckCalled() const { return m_bCheckCalled; }
    virtual void SetCheckCalled(BOOL bCalled) { m_bCheckCalled = bCalled; }
    virtual int GetCheckState() const { return m_nCheckState; }
    virtual void SetCheckState(int nState) { m_nCheckState = nState; }
    virtual BOOL GetEnableCalled() const { return m_bEnableCalled; }
    virtual void SetEnableCalled(BOOL bCalled) { m_bEnableCalled = bCalled; }
    virtual BOOL GetEnabled() const { return m_bEnabled; }
    virtual void SetEnabled(BOOL bEnabled) { m_bEnabled = bEnabled; }
    virtual int GetFurtherValue() const { return m_nFurtherValue; }
    virtual void SetFurtherValue(int nValue) { m_nFurtherValue = nValue; }

private:
    BOOL m_bCheckCalled = FALSE;
    int m_nCheckState;
    BOOL m_bEnableCalled = FALSE;
    BOOL m_bEnabled;
    int m_nFurtherValue;
};
