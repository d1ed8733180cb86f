// OrvaTwain32: chooses a scanner or scans with it in a process of its own, for the main
// program, and answers through its exit code, the info file, page files and page lines.
#include "bridge/BridgeInfoFile.h"
#include "bridge/BridgeOptions.h"
#include "bridge/BridgeRun.h"
#include "bridge/BridgeStopWatch.h"
#include "bridge/ui/BridgeDialogs.h"
#include "bridge/ui/BridgeEventLoop.h"

#include <wx/app.h>
#include <wx/init.h>

namespace
{
class CBridgeApp final : public wxApp
{
public:
    // The bridge reads its own command line; the toolkit's is not parsed.
    bool OnInit() override { return true; }
};
} // namespace

wxIMPLEMENT_APP_NO_MAIN(CBridgeApp);

int main(int argc, char** argv)
{
    InstallBridgeTerminationHandler();
    const BridgeOptions options = ParseBridgeOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.select && !options.acquire)
        return AnswerInvalidCall(options);

    // The toolkit sees no option of ours.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(toolkitArgc, toolkitArgv) || !wxTheApp->CallOnInit())
    {
        WriteBridgeInfoFile(options.info, "Bridge-Fenster konnte nicht erstellt werden.");
        return 1;
    }
    RegisterBridgeDialogs();
    int exitCode = 1;
    {
        CBridgeEventLoop loop;
        exitCode = RunBridge(options, loop);
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return exitCode;
}
