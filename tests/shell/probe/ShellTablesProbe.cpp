// Prints the shell's program-wide values as this process finds them on entering main,
// then again after the start-up step: one "name=value" line each.

#include "shell/AppStartup.h"
#include "shell/HelpTopic.h"
#include "shell/MainOp.h"
#include "shell/ProjectTreeWidth.h"
#include "shell/RecordClipboardFormats.h"
#include "shell/RegisteredMessages.h"

#include <cstdio>

namespace
{
void PrintNumbers()
{
    for (const RegisteredMessage& message : RegisteredMessageTable())
        std::printf("%s=%u\n", ToUTF8(message.name).c_str(), *message.pNumber);
    for (const RecordClipboardFormat& format : RecordClipboardFormatTable())
        std::printf("%s=%u\n", ToUTF8(format.name).c_str(), static_cast<unsigned>(*format.pNumber));
}
} // namespace

int main()
{
    std::printf("HelpTopic=%s\n", ToUTF8(GetHelpTopic()).c_str());
    std::printf("ProjectTreeWidth=%d\n", g_nProjectTreeWidth);
    std::printf("RefillReconcileSwitch=%d\n", g_MainOp.RefillReconcileSwitch);
    PrintNumbers();
    RegisterStartupResources(nullptr);
    std::printf("-- after start-up\n");
    PrintNumbers();
    return 0;
}
