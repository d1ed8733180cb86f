#pragma once
// The form that prints a report: the print commands (57607 and 57608) print it on the
// default printer without a dialog, the preview command (57609) shows it in the print
// preview. The report preview's form builds on it and gives it its record's report.

#include "model/ui/TreeFormView.h"

class CBericht;
class CDC;

class CBericht_Form : public CTreeFormView
{
public:
    explicit CBericht_Form(UINT nIDTemplate = 0);

    // Not owned; null until a form sets it.
    virtual CBericht* GetReport() const { return m_pReport; }
    virtual void SetReport(CBericht* pReport) { m_pReport = pReport; }

    // Page 1 of the report in hundredths of a millimetre on a printing context, the
    // virtual size following what the pass reached; a screen context draws nothing.
    virtual void OnDraw(CDC* pDC);

private:
    void OnPrintCommand(wxCommandEvent& event);
    void OnPrintPreviewCommand(wxCommandEvent& event);

    CBericht* m_pReport = nullptr;
};
