#pragma once
// The print route of reports: the default printer without a dialog, and the print
// preview. The print data of the default printer comes from the application, which
// installs where it keeps it; without any the toolkit's defaults are used.

#include <functional>

class CBericht;
class wxPrintData;
class wxWindow;

// Null when the application knows no default printer.
using ReportPrintDataSource = std::function<const wxPrintData*()>;
void SetReportPrintDataSource(ReportPrintDataSource source);

// "kein Drucker gefunden" when the toolkit finds no printer; a job the user or the
// printer cancels shows nothing.
void PrintReport(wxWindow* pParent, CBericht& report);
// The report in the toolkit's preview frame, which keeps the other windows disabled
// while it is open; "kein Drucker gefunden" when no preview can be made.
void PreviewReport(wxWindow* pParent, CBericht& report);
