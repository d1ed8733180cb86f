// The start tests' own main: the program's application object becomes the toolkit's
// application before the toolkit starts, as wxIMPLEMENT_APP does in the program. Each
// test then runs the start itself; listing the tests starts no toolkit.

#include "app/ui/MainApp.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    wxApp::SetInstance(new CmainApp); // the toolkit deletes it in wxEntryCleanup
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv))
        return 1;
    {
        wxLogNull quiet;
        wxInitAllImageHandlers();
    }
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
