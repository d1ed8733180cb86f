#pragma once
// The reports' part of the program's registrations: the preview's form in the form
// factory under "CBericht_Vorschau_Dialog", the previews' print command sent to the
// main window, and where the default printer's print data comes from.

#include "reports/ui/ReportPrinting.h"

void RegisterReportForms(ReportPrintDataSource printData);
