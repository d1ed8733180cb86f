#pragma once
// The tree messages of report previews and the requests they answer. No record of the
// program answers the two up-walks: the component outside the program that fills
// reports does, while they travel from the preview to the root; it also sends the two
// requests, which no part of the program sends.

#include "model/VisitorTypes.h"
#include "platform/CString.h"

class CBericht;

// Sent up the tree on every refresh of a preview with its emptied report and its name;
// the filling component adds the report's entries while it handles it.
class CSetup_Bericht : public CToTop
{
    DECLARE_VISITOR_TYPE()
    // The preview's report, not owned.
    virtual CBericht* GetReport();
    virtual void SetReport(CBericht* pReport);
    virtual CString GetText();
    virtual void SetText(const CString& text);

private:
    CBericht* m_pReport = nullptr;
    CString m_Text;
};

// Sent up the tree, empty, when a preview could not become the marked record for a
// request; the text the component leaves in it goes into the error window.
class CBerichtsErrorText : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetText();
    virtual void SetText(const CString& text);

private:
    CString m_Text;
};

// The preview prints its report.
class CPrint_Bericht : public CSpider
{
    DECLARE_VISITOR_TYPE()
};

// The preview writes its report's text into the file.
class CSave_Bericht : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetFileName();
    virtual void SetFileName(const CString& fileName);

private:
    CString m_FileName;
};
