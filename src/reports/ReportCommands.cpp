#include "reports/ReportCommands.h"

#include <utility>

namespace
{
ReportCommandSender& Sender()
{
    static ReportCommandSender sender;
    return sender;
}
} // namespace

void SetReportCommandSender(ReportCommandSender sender)
{
    Sender() = std::move(sender);
}

void SendReportCommand(UINT nCommandId)
{
    // A copy: the command may install another sender.
    const ReportCommandSender sender = Sender();
    if (sender)
        sender(nCommandId);
}
