// Stands in for the program's start in the start-up tests: sets the switches from the
// command line ("-LOG"), then runs the step before the main window and exits 0 when it
// worked. "find" prints the standard file's path instead; "reset" resets to that file
// and prints the message.

#include "foundation/system/program/StartFlags.h"
#include "foundation/text/program/CommandLine.h"
#include "platform/AppProfile.h"
#include "shell/AppStartup.h"
#include "shell/SettingsStore.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<CString> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(FromUTF8(argv[i]));
    SetProgramCommandLine(arguments);
    InitStartFlags();

    static const int application = 0;
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "find")
    {
        std::cout << ToUTF8(FindStdConfigFile());
        return 0;
    }
    if (mode == "reset")
    {
        SetStartupApplication(&application, HKEY{GetAppProfileKeyPath()});
        CString message;
        const bool reset = ResetToStdConfig(&message);
        std::cout << ToUTF8(message);
        return reset ? 0 : 1;
    }
    return RunBeforeMainWindow(&application) ? 0 : 1;
}
