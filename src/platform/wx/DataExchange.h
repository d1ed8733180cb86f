#pragma once
// The exchange of a window's member fields with its controls. DoDataExchange runs one
// exchange helper per control; UpdateData runs it in one direction and stops at the
// first helper that fails.

#include "platform/WinTypes.h"

class wxWindow;

class CDataExchange
{
public:
    CDataExchange(wxWindow* pDlgWnd, BOOL bSaveAndValidate);

    // The dialog's control with the id, remembered as the one a failure puts the focus
    // on; null when the dialog has no such control.
    wxWindow* PrepareCtrl(int nIDC);
    // The same for an edit, whose text a failure selects.
    wxWindow* PrepareEditCtrl(int nIDC);
    // Puts the focus on the control prepared last and ends the exchange; the helper has
    // told the user why before.
    [[noreturn]] void Fail();

    // TRUE: from the controls to the members (saving), FALSE: to the controls.
    BOOL m_bSaveAndValidate;
    wxWindow* m_pDlgWnd;

private:
    wxWindow* m_pLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;
};

// A window that moves its member fields to and from its controls.
class CDataExchangeWindow
{
public:
    virtual ~CDataExchangeWindow() = default;

    // TRUE when every helper passed. While it runs the window is the one whose exchange
    // runs (GetDataExchangeWindow).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

protected:
    explicit CDataExchangeWindow(wxWindow* pSelf) : m_pSelf(pSelf) {}

    // Exchanges nothing in the base.
    virtual void DoDataExchange(CDataExchange* pDX);
    // After an exchange in which every helper passed, in either direction; nothing in
    // the base.
    virtual void AfterDataExchange(BOOL /*bSaveAndValidate*/) {}

private:
    wxWindow* m_pSelf;
};

// The window whose exchange runs at the moment, null when none runs. A form ignores
// change notices while its own exchange runs, since it caused them.
wxWindow* GetDataExchangeWindow();
