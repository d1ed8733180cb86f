/*
 * Runs a window's data exchange and turns a failure into a FALSE result. UpdateData hands
 * DoDataExchange a CDataExchange, which remembers the control each helper prepares. Fail throws
 * through the helper and DoDataExchange up to UpdateData, so later helpers don't run, while fields
 * exchanged before it keep their new values.
 */
#include "platform/wx/DataExchange.h"

#include "platform/Exceptions.h"

#include <wx/textctrl.h>
#include <wx/window.h>

namespace
{
// Thrown by Fail and caught by UpdateData: the user has been told already.
struct ExchangeFailed
{
};

// Read and set on the user-interface thread only.
wxWindow* g_pExchangeWindow = nullptr;

// Restores the previous window on leaving, also through an exception, so exchanges can nest: if
// A's exchange updates B, the window is B meanwhile, then A again.
class ExchangeWindowScope
{
public:
    explicit ExchangeWindowScope(wxWindow* pWnd) : m_pPrevious(g_pExchangeWindow)
    {
        g_pExchangeWindow = pWnd;
    }
    ~ExchangeWindowScope() { g_pExchangeWindow = m_pPrevious; }
    ExchangeWindowScope(const ExchangeWindowScope&) = delete;
    ExchangeWindowScope& operator=(const ExchangeWindowScope&) = delete;

private:
    wxWindow* m_pPrevious;
};
} // namespace

CDataExchange::CDataExchange(wxWindow* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

wxWindow* CDataExchange::PrepareCtrl(int nIDC)
{
    wxWindow* pControl = m_pDlgWnd ? m_pDlgWnd->FindWindow(nIDC) : nullptr;
    // FindWindow can also return the window it is called on, when that has the id itself; this is
    // not one of its controls.
    if (pControl == m_pDlgWnd)
        pControl = nullptr;
    if (pControl)
    {
        m_pLastControl = pControl;
        // Clears what an earlier edit left; PrepareEditCtrl sets the flag again after this call.
        m_bEditLastControl = FALSE;
    }
    return pControl;
}

wxWindow* CDataExchange::PrepareEditCtrl(int nIDC)
{
    wxWindow* pControl = PrepareCtrl(nIDC);
    if (pControl)
        m_bEditLastControl = TRUE;
    return pControl;
}

void CDataExchange::Fail()
{
    // The focus moves only while saving, when it is the user's input that was refused.
    if (m_bSaveAndValidate && m_pLastControl)
    {
        m_pLastControl->SetFocus();
        if (m_bEditLastControl)
            if (auto* pEntry = dynamic_cast<wxTextEntry*>(m_pLastControl))
                pEntry->SelectAll();
    }
    throw ExchangeFailed();
}

BOOL CDataExchangeWindow::UpdateData(BOOL bSaveAndValidate)
{
    // Stands outside the try block, so the window also counts as exchanging while an error is
    // reported below.
    ExchangeWindowScope scope(m_pSelf);
    CDataExchange dx(m_pSelf, bSaveAndValidate);
    try
    {
        DoDataExchange(&dx);
        AfterDataExchange(bSaveAndValidate);
        return TRUE;
    }
    catch (const ExchangeFailed&)
    {
        return FALSE;
    }
    catch (CException* e)
    {
        e->ReportError();
        // These exceptions are thrown as pointers, so the catcher has to release them.
        e->Delete();
        return FALSE;
    }
}

void CDataExchangeWindow::DoDataExchange(CDataExchange*) {}

wxWindow* GetDataExchangeWindow()
{
    return g_pExchangeWindow;
}
