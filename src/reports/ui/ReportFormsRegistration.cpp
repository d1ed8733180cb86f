#include "reports/ui/ReportFormsRegistration.h"

#include "model/ui/TreeFormFactory.h"
#include "reports/ReportCommands.h"
#include "reports/ui/Bericht_Vorschau_Dialog.h"
#include "ui/dialogs/WindowCommands.h"

#include <wx/app.h>

#include <utility>

void RegisterReportForms(ReportPrintDataSource printData)
{
    RegisterTreeForm<CBericht_Vorschau_Dialog>(L"CBericht_Vorschau_Dialog");
    // The main window hands the command to the active project window, which offers it
    // to its tree and then to the shown form.
    SetReportCommandSender(
        [](UINT nCommandId)
        { SendCommand(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, nCommandId); });
    SetReportPrintDataSource(std::move(printData));
}
